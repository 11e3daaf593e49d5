/*
 * Places each visible child after the one before it, then sizes the target and aligns the row as a
 * whole.
 */
#include "ui/layouts/LayoutHorizontal.h"

#include "platform/scene/DisplayContainer.h"

namespace fc::ui {

void LayoutHorizontal::place(bool resize)
{
    const Children children = visibleChildren();
    const int rowHeight = toInt32(resize ? extentY(children) : getHeight(target_));
    int x = 0;
    for (auto* child : children) {
        child->setPosition(x, alignedOffset(verticalAlign, rowHeight - getHeight(*child)));
        // Widths of 30 and 50 with a gap of 5 put the children at 0, 35 and 90.
        x = toInt32(x + getWidth(*child) + gap);
    }
    // Sizing comes first because the shift takes its spare room from the target's width.
    Layout::place(resize);
    if (horizontalAlign != HAlign::left)
        shift(children, horizontalAlign, getWidth(target_) - extentX(children));
}

} // namespace fc::ui
