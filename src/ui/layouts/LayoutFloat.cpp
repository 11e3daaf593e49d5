/*
 * Fills lines from left to right, wraps at the target's width, and then aligns each line on its
 * own.
 */
#include "ui/layouts/LayoutFloat.h"

#include "platform/scene/DisplayContainer.h"

namespace fc::ui {

void LayoutFloat::place(bool resize)
{
    const Children children = visibleChildren();
    const int limit = toInt32(getWidth(target_));
    std::vector<Children> lines(1);
    int x = 0;
    int y = 0;
    for (auto* child : children) {
        const int width = toInt32(getWidth(*child));
        // An empty line never wraps, so a child wider than the limit still gets a line to itself.
        // With a limit of 100, a gap of 10 and children 40 wide, two stand at 0 and 50 and the
        // third wraps.
        if (x + width > limit && !lines.back().empty()) {
            lines.emplace_back();
            x = 0;
            // The child that opens a line sets the advance, which suits children of one height.
            y += toInt32(getHeight(*child)) + gap;
        }
        child->setPosition(x, y);
        lines.back().push_back(child);
        x += width + gap;
    }
    Layout::place(resize);
    if (horizontalAlign == HAlign::left)
        return;
    // Read after the resize above, so that the lines align within the new width.
    const double width = getWidth(target_);
    for (const Children& line : lines)
        shift(line, horizontalAlign, width - extentX(line));
}

} // namespace fc::ui
