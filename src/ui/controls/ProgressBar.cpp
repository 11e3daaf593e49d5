/*
 * Reveals a bar through a mask on its container, whose width follows the progress while the bar
 * keeps its full size.
 */
#include "ui/controls/ProgressBar.h"

#include "platform/scene/Quad.h"

namespace fc::ui {

void ProgressBar::addBar(std::shared_ptr<DisplayObject> newBar)
{
    // The bar doubles as the base's foreground, so the base class resizes it too.
    foreground = bar = clip_->addChild(std::move(newBar));
    update();
}

void ProgressBar::update()
{
    clip_->setVisible(progress() > 0);
    if (!bar || progress() >= 1)
        return clip_->setMask(nullptr);
    if (!clip_->mask())
        clip_->setMask(std::make_shared<scene::Quad>(1, 1));
    DisplayObject& mask = *clip_->mask();
    mask.setPosition(spacingBar.marginL, spacingBar.marginT);
    // With w() at 110 and horizontal margins of 10 in total, half the progress uncovers 50.
    mask.setWidth(filledWidth());
    mask.setHeight(h() - spacingBar.marginV());
}

void ProgressBar::updateWidth()
{
    Progress::updateWidth();
    if (!bar)
        return;
    // The base has just given the bar the full width as its foreground, so the margins must be
    // applied after that call.
    bar->setX(spacingBar.marginL);
    bar->setWidth(w() - spacingBar.marginH());
}

void ProgressBar::updateHeight()
{
    Progress::updateHeight();
    if (!bar)
        return;
    bar->setY(spacingBar.marginT);
    bar->setHeight(h() - spacingBar.marginV());
}

} // namespace fc::ui
