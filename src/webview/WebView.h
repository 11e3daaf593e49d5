#pragma once

#include "display/Shape.h"
#include "display/UIContainer.h"

namespace fc::extensions {
class NativeWebView;
}

namespace fc::display {

/// A browser panel: a frame with the page's title and a close button, around the platform's own web view.
class WebView : public UIContainer {
public:
    /// Without a viewport size, the web area follows the stage.
    explicit WebView(std::unique_ptr<extensions::NativeWebView> nativeWebView, std::optional<Point> viewport = {});
    ~WebView() override;

    void load(const std::string& url);
    void close();
    void reposition() override;
    void dispose() override;

    Signal<> signalClosed;

private:
    /// The frame grows only on very dense screens.
    static int scaled(int size);
    void buildCloseButton();
    void drawFrame(const Rect& frame);

    const int headerSize_ = scaled(60);
    const int closeSize_ = scaled(60);
    const int padding_ = scaled(10);

    std::unique_ptr<extensions::NativeWebView> nativeWebView_;
    std::optional<Point> viewport_;
    std::shared_ptr<Shape> frame_;
    std::shared_ptr<scene::TextField> title_;
    std::shared_ptr<scene::TextField> notice_;
    std::shared_ptr<Shape> closeButton_;
};

} // namespace fc::display
