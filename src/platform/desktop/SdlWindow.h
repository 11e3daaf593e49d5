#pragma once

#include "platform/desktop/GlSurface.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"

union SDL_Event;
struct SDL_Cursor;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace fc::desktop {

/// The real window. It feeds the current loop, which must outlive it, and wakes it for input. SIGTERM and SIGINT close
/// it as its button does.
class SdlWindow final : public Window, private Loop::Source, private Loop::Sleeper {
public:
    /// Throws DesktopError.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;

    GlSurface& surface() { return surface_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    Screen screen() const override;
    bool active() const override { return active_; }
    bool fullscreen() const override;
    void setFullscreen(bool fullscreen) override;
    void setCursor(Cursor cursor) override;
    void setTextInputArea(std::optional<Rect> area) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;

private:
    bool openInBrowser(const std::string& address) override;
    void poll() override;
    bool busy() const override { return false; }
    void sleep(double milliseconds) override;
    void wake() override;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setActive(bool active);
    void measure();
    Point toPixels(int x, int y) const { return {x * pixelsPerUnit_, y * pixelsPerUnit_}; }

    GlSurface surface_;
    Loop& loop_ = Loop::current();
    std::array<SDL_Cursor*, 3> cursors_{};
    /// SDL's ids of the fingers that are down, by our own less one.
    std::vector<std::optional<std::int64_t>> fingers_;
    Point mouse_;
    int width_ = 0;
    int height_ = 0;
    double pixelsPerUnit_ = 1;
    bool active_ = true;
};

} // namespace fc::desktop
