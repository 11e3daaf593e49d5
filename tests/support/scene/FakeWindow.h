/*
 * Stands in for a real window with plain values that a test sets and reads back. The setters of
 * the Window interface just store what they are given, while resize() and setActive() also
 * dispatch the matching signal, so listeners react as they would to a platform event.
 */
#pragma once

#include "platform/runtime/Window.h"

#include <vector>

namespace fc::test {

/// A window that is nothing but its state.
class FakeWindow final : public Window {
public:
    FakeWindow(int width, int height) : width_(width), height_(height) {}

    Screen screenFacts;
    Cursor cursor = Cursor::arrow;
    std::optional<Rect> textInputArea;
    std::vector<std::string> openedUrls;

    void resize(int width, int height)
    {
        // Both sizes are stored before the signal goes out, so a listener that asks for width() or
        // height() already reads the new ones.
        width_ = width;
        height_ = height;
        signalResized.dispatch();
    }

    /// Minimises or restores the window.
    void setActive(bool active)
    {
        active_ = active;
        (active ? signalActivated : signalDeactivated).dispatch();
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    Screen screen() const override { return screenFacts; }
    bool active() const override { return active_; }
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    void setCursor(Cursor shown) override { cursor = shown; }
    void setTextInputArea(std::optional<Rect> area) override { textInputArea = area; }
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

private:
    bool openInBrowser(const std::string& address) override
    {
        // The address is recorded instead of opened, and the answer is success whatever it says.
        openedUrls.push_back(address);
        return true;
    }

    int width_;
    int height_;
    bool active_ = true;
    bool fullscreen_ = false;
    std::string clipboard_;
};

} // namespace fc::test
