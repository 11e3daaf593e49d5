/*
 * Holds a progress and lays out the parts that show it. A new progress or size ends in update(),
 * which subclasses override to draw; a resize fits the parts first, so update() already finds them
 * at their new size.
 */
#include "ui/controls/Progress.h"

namespace fc::ui {

void Progress::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = std::move(newBackground);
    // Index 0 puts the background behind the other parts, even when it is added last.
    addChildAt(background, 0);
}

void Progress::addForeground(std::shared_ptr<DisplayObject> newForeground)
{
    foreground = addChild(std::move(newForeground));
    update();
}

void Progress::addLabel(std::shared_ptr<Text> newLabel)
{
    label = addChild(std::move(newLabel));
}

void Progress::setProgress(double progress)
{
    if (progress != progress_ && step > 0 && step <= max) {
        // Turns the step into a share of the range: from 0 to 10 with a step of 2, unit is 0.2, so
        // 0.33 becomes 1.65 units, rounds to 2 and gives 0.4.
        const double unit = step / (max - min);
        progress = roundHalfUp(progress / unit) * unit;
    }
    // Snapping can overshoot 1, so the limits come after it. NaN fails the comparison and becomes
    // 0.
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    update();
}

void Progress::setW(double w)
{
    Container::setW(w);
    updateWidth();
    update();
}

void Progress::setH(double h)
{
    Container::setH(h);
    updateHeight();
    update();
}

void Progress::updateWidth()
{
    for (const auto& part : {background, foreground})
        if (part)
            part->setWidth(w());
    if (label) {
        label->setX(spacing.paddingL);
        label->setWidth(w() - spacing.paddingH());
    }
}

void Progress::updateHeight()
{
    for (const auto& part : {background, foreground})
        if (part)
            part->setHeight(h());
    if (label)
        label->setY(half(h() - label->height()));
}

} // namespace fc::ui
