#pragma once

#include "ui/Align.h"

namespace fc::scene {
class DisplayObject;
}

namespace fc::ui {

/// The paddings, margins, gap and alignment that a theme hands to a view, and the arithmetic of placing one object
/// next to another. Sizes are those of Container::getWidth() and getHeight().
struct Spacing {
    int paddingT = 0;
    int paddingB = 0;
    int paddingL = 0;
    int paddingR = 0;
    int marginT = 0;
    int marginB = 0;
    int marginL = 0;
    int marginR = 0;
    int gap = 0;
    HAlign horizontalAlign = HAlign::left;
    VAlign verticalAlign = VAlign::top;

    int padding() const { return paddingL; }
    void setPadding(int padding) { paddingT = paddingB = paddingL = paddingR = padding; }
    int paddingH() const { return paddingL + paddingR; }
    int paddingV() const { return paddingT + paddingB; }

    int margin() const { return marginL; }
    void setMargin(int margin) { marginT = marginB = marginL = marginR = margin; }
    int marginH() const { return marginL + marginR; }
    int marginV() const { return marginT + marginB; }

    int spacingL() const { return marginL + paddingL; }
    int spacingR() const { return marginR + paddingR; }
    int spacingT() const { return marginT + paddingT; }
    int spacingB() const { return marginB + paddingB; }
    int spacingH() const { return spacingL() + spacingR(); }
    int spacingV() const { return spacingT() + spacingB(); }

    /// The y just under the reference. Unlike left() and right(), this and above() take the pivot unscaled.
    static double below(const scene::DisplayObject& reference, int gap = 0);
    /// The y of the reference's top edge less the gap; the caller still subtracts its own height.
    static double above(const scene::DisplayObject& reference, int gap = 0);
    static double left(const scene::DisplayObject& reference, int gap = 0);
    static double right(const scene::DisplayObject& reference, int gap = 0);
    /// The x that centres the target within the reference.
    static double center(const scene::DisplayObject& reference, const scene::DisplayObject& target);

    /// The size of each of `count` equal items that fill `size` with `gap` between them.
    static double getEqualSize(double size, int gap, int count) { return (size - (count - 1) * gap) / count; }
    /// Scales the object to fit the box, keeping its proportions. A height of 0 makes the box square.
    static void scaleInBounds(scene::DisplayObject& object, double maxWidth, double maxHeight = 0);
};

} // namespace fc::ui
