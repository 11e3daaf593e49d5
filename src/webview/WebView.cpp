/*
 * Builds a panel around a native web view and lays both out together. The constructor makes the
 * parts and connects the native view's signals to the title and the log; reposition() works out
 * all places from the stage and hands the web area to the native view. dispose() frees the native
 * view, so load() and reposition() belong before it.
 */
#include "webview/WebView.h"

#include "foundation/log/Log.h"
#include "platform/extensions/NativeWebView.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Window.h"
#include "platform/scene/text/TextField.h"

namespace fc::display {

namespace {

Log& logger = Log::named("webview.WebView");

constexpr scene::Color textColor = 0x444444;

} // namespace

WebView::WebView(std::unique_ptr<extensions::NativeWebView> nativeWebView, std::optional<Point> viewport)
    : nativeWebView_(std::move(nativeWebView)), viewport_(viewport)
{
    name = "webView";
    frame_ = add<Shape>();
    auto format = textFormat(scaled(18), textColor, true, scene::HAlign::left);
    format.font = "Arial";
    format.verticalAlign = scene::VAlign::center;
    title_ = add<scene::TextField>(0, headerSize_, "", format);
    notice_ = addChild(makeLabel(textFormat(u(20), textColor, false), nativeWebView_->notice()));
    buildCloseButton();

    const auto showTitle = [this](const std::string& text) { title_->setText(text); };
    nativeWebView_->signalLocationChanged.add(this, showTitle);
    nativeWebView_->signalLoaded.add(this, showTitle);
    nativeWebView_->signalError.add(this, [](const std::string& text, int id) { logger.error("onError", text, id); });
}

// The header only declares NativeWebView, and unique_ptr needs the whole type to delete it, so the
// destructor is defined here.
WebView::~WebView() = default;

int WebView::scaled(int size)
{
    constexpr double denseDpi = 300;
    // Up to 300 dpi a size stays as it is; at 450 dpi, 60 becomes 90.
    return toInt32(size * std::max(denseDpi, Window::current().screen().dpi) / denseDpi);
}

void WebView::buildCloseButton()
{
    const int thickness = scaled(7);
    const Rect square(0, 0, closeSize_, closeSize_);
    closeButton_ = add<Shape>();
    closeButton_->name = "close";
    closeButton_->setUseHandCursor(true);
    closeButton_->drawRect(square, {0xDD2222}, thickness / 2.0);
    // The cross is inset by twice its own thickness, so it scales along with the button.
    closeButton_->drawCross(square.inflated(-2 * thickness, -2 * thickness), thickness, {scene::white});
    onClick(*closeButton_, [this] { close(); });
}

void WebView::load(const std::string& url)
{
    // The address serves as the title until the native view signals a text of its own.
    title_->setText(url);
    nativeWebView_->load(url);
}

void WebView::close()
{
    // The native view is gone before the listeners hear of the closing.
    dispose();
    signalClosed.dispatch();
}

void WebView::dispose()
{
    UIContainer::dispose();
    nativeWebView_.reset();
}

void WebView::reposition()
{
    bringToFront();
    const Rect area = stageArea();
    // On a stage of 1000 by 800, with a padding of 10 and a header of 60, the web area is 920 by
    // 650 and the frame 940 by 730. Of the two paddings in the frame's height, one lies above the
    // header and one below it.
    const Point viewport =
        viewport_.value_or(Point{area.width - 8 * padding_, area.height - 9 * padding_ - headerSize_});
    const double width = toInt32(viewport.x + 2 * padding_);
    const double height = toInt32(viewport.y + 2 * padding_ + headerSize_);
    const Rect frame(half(area.width - width), half(area.height - height), width, height);
    drawFrame(frame);

    const double headerY = frame.y + padding_;
    title_->setPosition(frame.x + padding_, headerY);
    // Leaves two paddings before the close button: in a frame 940 wide the title runs from 10 to
    // 850 and the button starts at 870.
    title_->setWidth(frame.width - 4 * padding_ - closeSize_);
    closeButton_->setPosition(frame.right() - closeSize_ - padding_, headerY + half(headerSize_ - closeSize_));

    const Rect port{frame.x + padding_, headerY + headerSize_ + padding_, viewport.x, viewport.y};
    nativeWebView_->setViewPort(port);
    notice_->setWidth(port.width);
    notice_->setPosition(port.x, port.y + half(port.height - notice_->textHeight() - headerSize_));
}

void WebView::drawFrame(const Rect& frame)
{
    constexpr double outline = 6;
    // Each reposition() draws the frame anew, and without this the former outlines would stay.
    frame_->clear();
    frame_->drawRect(stageArea(), {scene::black, 0.7});
    frame_->drawRect(frame.inflated(outline, outline), {0x222222}, (padding_ + outline) / 2);
    frame_->drawRect(frame, {scene::white}, (padding_ - outline) / 2);
}

} // namespace fc::display
