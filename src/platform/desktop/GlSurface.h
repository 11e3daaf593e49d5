#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace fc::desktop {

struct WindowOptions {
    std::string title;
    /// In the desktop's units, which a high-dpi screen multiplies.
    int width = 1280;
    int height = 720;
    /// Draws into memory, with no display.
    bool offscreen = false;
};

/// An SDL window with its GL ES 3 context.
class GlSurface {
public:
    /// Throws DesktopError when there is no display or no GL ES 3.
    explicit GlSurface(const WindowOptions& options);

    SDL_Window* window() const { return window_.get(); }
    void makeCurrent() const;
    bool offscreen() const { return offscreen_; }

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool offscreen_;
};

} // namespace fc::desktop
