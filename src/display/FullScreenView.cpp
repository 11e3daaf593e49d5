/*
 * Covers the stage with a tinted background, a white title bar and a close square, and lays them
 * out anew in reposition(). The square and the Back key both call close(), so a subclass that
 * overrides it changes both.
 */
#include "display/FullScreenView.h"

#include "platform/scene/text/TextField.h"

namespace fc::display {

FullScreenView::FullScreenView(const std::string& title, double overlayAlpha) : overlayAlpha_(overlayAlpha)
{
    background_ = add<Shape>();
    labelTitle_ = addChild(makeLabel(textFormat(u(18), scene::black, true, scene::HAlign::left), title));

    close_ = add<Shape>();
    close_->name = "close";
    close_->setUseHandCursor(true);
    close_->drawRect(Rect(0, 0, closeSize_, closeSize_), {0xFF0000}, u(10) / 2.0);
    close_->drawCross(Rect(0, 0, closeSize_, closeSize_).inflated(-u(9), -u(9)), n(3), {scene::white});
    onClick(*close_, [this] { close(); });
    takeBackKey([this] { close(); });
}

void FullScreenView::reposition()
{
    const Rect area = stageArea();
    background_->clear();
    background_->drawRect(area, {scene::black, overlayAlpha_});
    // Drawn after the tint, so that the bar covers it.
    background_->drawRect(Rect(0, 0, area.width, headerHeight), {scene::white});

    close_->setPosition(area.width - headerPadding_ - closeSize_, headerPadding_);
    // The three paddings lie left of the title, between title and square, and right of the square.
    labelTitle_->setWidth(area.width - 3 * headerPadding_ - closeSize_);
    labelTitle_->setPosition(headerPadding_, std::max(0.0, std::floor((headerHeight - labelTitle_->textHeight()) / 2)));
}

} // namespace fc::display
