/*
 * Shows one text in a pill as wide as the text needs, and hides it after a time, on a click or on
 * whichever comes first. show() measures the text before it slides the pill in, since the position
 * depends on the size.
 */
#include "display/Banner.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/scene/text/TextField.h"

namespace fc::display {

Banner::Banner(Position position, int margin) : position_(position), margin_(margin)
{
    name = "banner";
    pill_ = panel().add<Shape>();
    label_ = panel().addChild(makeLabel(textFormat(u(16), scene::white, true)));
    label_->setWidth(maxWidth_);
    // The label lies over the pill, and touches have to reach the pill, which has the click
    // handler.
    label_->setTouchable(false);
}

Promise<> Banner::show(const std::string& text, double seconds, bool clickToHide)
{
    label_->setText(text);
    redraw();
    slideIn();

    // Zero hides it at the next chance; only a negative time sets no timer.
    if (seconds >= 0)
        Loop::current().after(this, seconds * 1000, [this] { hide(); });
    if (seconds < 0 || clickToHide) {
        pill_->setUseHandCursor(true);
        onClick(*pill_, [this] { hide(); });
    }
    return gone();
}

void Banner::redraw()
{
    const double textWidth = std::min<double>(maxWidth_, label_->textWidth());
    size_ = {std::ceil(textWidth) + 2 * paddingH_, std::ceil(label_->textHeight()) + 2 * paddingV_};
    pill_->clear();
    pill_->drawRect({0, 0, size_.x, size_.y}, {scene::black, 0.6}, std::min(size_.x, size_.y) / 2);
    // The label keeps its full width and is centred on the pill: 400 on a pill of 160 starts at
    // -120.
    label_->setPosition(half(size_.x - maxWidth_), paddingV_);
    reposition();
}

void Banner::reposition()
{
    const Rect area = stageArea();
    const double room = area.height - size_.y;
    const double y = position_ == Position::top ? margin_ : position_ == Position::middle ? half(room) : room - margin_;
    placePanel(Point(half(area.width - size_.x), y));
}

} // namespace fc::display
