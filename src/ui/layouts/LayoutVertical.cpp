/*
 * Places each visible child below the one before it, then sizes the target and aligns the column
 * as a whole.
 */
#include "ui/layouts/LayoutVertical.h"

#include "platform/scene/DisplayContainer.h"

namespace fc::ui {

void LayoutVertical::place(bool resize)
{
    const Children children = visibleChildren();
    const int columnWidth = toInt32(resize ? extentX(children) : getWidth(target_));
    int y = 0;
    for (auto* child : children) {
        child->setPosition(alignedOffset(horizontalAlign, columnWidth - getWidth(*child)), y);
        // Heights of 20 and 40 with a gap of 5 put the children at 0, 25 and 70.
        y = toInt32(y + getHeight(*child) + gap);
    }
    // Sizing comes first because the shift takes its spare room from the target's height.
    Layout::place(resize);
    if (verticalAlign != VAlign::top)
        shift(children, verticalAlign, getHeight(target_) - extentY(children));
}

} // namespace fc::ui
