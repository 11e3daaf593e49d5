/*
 * Lays an icon and a text side by side, but only when the result is needed. Setters merely mark
 * the layout stale; drawing, bounds, hit tests and textRight() call reposition(), which does the
 * work once and clears the mark. The measured size comes straight from the parts, so w() and h()
 * need no layout first.
 */
#include "ui/text/IconLabel.h"

#include "ui/display/Image.h"

#include <utility>

namespace fc::ui {

namespace {

int widthOf(const scene::DisplayObject* part)
{
    return part ? toInt32(part->width()) : 0;
}

int heightOf(const scene::DisplayObject* part)
{
    return part ? toInt32(part->height()) : 0;
}

} // namespace

void IconLabel::addLabel(std::shared_ptr<Text> newLabel)
{
    label = addChild(std::move(newLabel));
    invalidate();
}

void IconLabel::addIcon(std::shared_ptr<DisplayObject> newIcon)
{
    icon = addChild(std::move(newIcon));
    invalidate();
}

Image* IconLabel::iconImage() const
{
    return dynamic_cast<Image*>(icon.get());
}

void IconLabel::setText(std::string text)
{
    // Without a label the text is dropped, not kept for a later one, so addLabel() comes first.
    if (label)
        label->setText(std::move(text));
    invalidate();
}

void IconLabel::setHorizontalAlign(HAlign align)
{
    horizontalAlign_ = align;
    invalidate();
}

void IconLabel::setIconAlign(HAlign side)
{
    if (side == HAlign::center)
        return;
    iconAlign_ = side;
    invalidate();
}

double IconLabel::w() const
{
    return fixedWidth_ ? Container::w() : partsWidth();
}

double IconLabel::h() const
{
    return fixedHeight_ ? Container::h() : std::max(heightOf(icon.get()), heightOf(label.get()));
}

void IconLabel::setW(double w)
{
    Container::setW(w);
    fixedWidth_ = true;
    invalidate();
}

void IconLabel::setH(double h)
{
    Container::setH(h);
    fixedHeight_ = true;
    invalidate();
}

double IconLabel::textRight() const
{
    // The label's x is out of date while the layout is stale, so the parts are placed before it is
    // read.
    reposition();
    return label ? label->x() + label->textBounds().right() : 0;
}

Rect IconLabel::getBounds(const DisplayObject* space) const
{
    reposition();
    return Container::getBounds(space);
}

scene::DisplayObject* IconLabel::hitTest(Point local)
{
    reposition();
    return Container::hitTest(local);
}

double IconLabel::partsWidth() const
{
    // The gap counts only between two parts: an icon of 20, a label of 50 and a gap of 4 make 74,
    // and the label alone makes 50.
    return widthOf(icon.get()) + widthOf(label.get()) + (icon && label ? gap : 0);
}

void IconLabel::reposition() const
{
    // The mark is cleared before the work, so a call that comes back here during the layout
    // returns at once.
    if (!std::exchange(stale_, false))
        return;
    if (label) {
        // In a fixed width, a label that does not size itself gets what the icon leaves: 100 with
        // an icon of 20 and a gap of 4 gives it 76.
        label->format().horizontalAlign = horizontalAlign_;
        if (fixedWidth_ && !label->autoSizeH())
            label->setWidth(icon ? w() - icon->width() - gap : w());
    }

    // The array runs from left to right, so swapping it is all that an icon on the right takes.
    std::array<DisplayObject*, 2> parts{icon.get(), label.get()};
    if (iconAlign_ == HAlign::right)
        std::swap(parts[0], parts[1]);
    // A measured width leaves no room to spare, so the alignment then moves nothing.
    double x = alignedOffset(horizontalAlign_, w() - partsWidth());
    const int boxHeight = toInt32(h());
    for (auto* part : parts) {
        if (!part)
            continue;
        // Starting from x = 0, an icon of 20 and a gap of 4 put the label at 24. A missing part is
        // skipped above and so adds no gap.
        part->setPosition(x, half(boxHeight - heightOf(part)));
        x += widthOf(part) + gap;
    }
}

} // namespace fc::ui
