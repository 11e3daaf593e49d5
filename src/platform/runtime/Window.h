#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Signal.h"

#include <optional>

namespace fc::inline runtime {

enum class Cursor { arrow, hand, text };

struct Screen {
    int width = 1920;
    int height = 1080;
    double dpi = 96;
};

/// The application's window and the few services of the desktop around it. It outlives reboots.
class Window {
public:
    /// Becomes the current window until it is destroyed.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    static Window& current();

    /// The drawing area, in device pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Screen screen() const = 0;
    /// False while the window is minimised. Losing the focus does not count.
    virtual bool active() const = 0;

    virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual void setCursor(Cursor cursor) = 0;

    /// Asks for TextInput, with the place where an input method should show its candidates. Nothing ends it.
    virtual void setTextInputArea(std::optional<Rect> area) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// Shows a page in the player's browser. Gives false for an address that is not http or https.
    bool openUrl(const std::string& address);
    /// Ends the application as its close button does: signalClosing, then the loop quits.
    void close();

    Signal<> signalResized;
    Signal<> signalActivated;
    Signal<> signalDeactivated;
    /// What was drawn has been lost and must be drawn again.
    Signal<> signalExposed;
    Signal<> signalClosing;
    Signal<const WindowInput&> signalInput;

protected:
    virtual bool openInBrowser(const std::string& address) = 0;

private:
    Window* outer_;
};

} // namespace fc::inline runtime
