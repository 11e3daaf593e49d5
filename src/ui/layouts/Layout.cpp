/*
 * Supplies what the concrete layouts share: the choice of children, their measurement, the sizing
 * of the target and the shift that aligns them. A subclass's place() takes visibleChildren(),
 * positions them, calls the base place() to size the target if asked, and then uses shift() on the
 * spare room. The children come from the target or from the explicit list, depending on
 * `automatic`, which is read anew at every access.
 */
#include "ui/layouts/Layout.h"

#include "ui/containers/Container.h"

namespace fc::ui {

using scene::DisplayObject;

Layout::Layout(scene::DisplayContainer& target, int gap, HAlign horizontalAlign, VAlign verticalAlign)
    : gap(gap), horizontalAlign(horizontalAlign), verticalAlign(verticalAlign), target_(target)
{}

void Layout::add(std::shared_ptr<DisplayObject> child)
{
    explicitChildren_.push_back(std::move(child));
}

void Layout::remove(const DisplayObject& child)
{
    std::erase_if(explicitChildren_, [&](const auto& other) { return other.get() == &child; });
}

int Layout::getTotalChildren() const
{
    return static_cast<int>(children().size());
}

DisplayObject& Layout::getChildAt(int index) const
{
    // at() throws std::out_of_range for a bad index instead of reading past the end.
    return *children().at(index);
}

double Layout::childrenWidth() const
{
    return extentX(visibleChildren());
}

double Layout::childrenHeight() const
{
    return extentY(visibleChildren());
}

void Layout::place(bool resize)
{
    if (!resize)
        return;
    // The extents are read from the children's current positions, so a subclass has to position
    // them before it calls this.
    Container::setWidth(target_, childrenWidth());
    Container::setHeight(target_, childrenHeight());
}

Layout::Children Layout::visibleChildren() const
{
    Children visible;
    // The result holds plain pointers that own nothing; it is good only while the children stay in
    // their list.
    forEachChild([&](DisplayObject& child) {
        if (child.visible())
            visible.push_back(&child);
    });
    return visible;
}

double Layout::getWidth(const DisplayObject& object)
{
    const double width = Container::getWidth(object);
    // The mask's far edge caps the width: a mask at x 10 that is 100 wide limits an object of 300
    // to 110.
    return object.mask() ? std::min(width, object.mask()->x() + object.mask()->width()) : width;
}

double Layout::getHeight(const DisplayObject& object)
{
    const double height = Container::getHeight(object);
    return object.mask() ? std::min(height, object.mask()->y() + object.mask()->height()) : height;
}

double Layout::extentX(const Children& children)
{
    // Starting both edges at 0 keeps the origin in the extent: a child from 20 to 50 measures 50,
    // and one from -10 to 50 measures 60. An empty list gives 0.
    double left = 0;
    double right = 0;
    for (const auto* child : children) {
        left = std::min(left, child->x());
        right = std::max(right, child->x() + getWidth(*child));
    }
    return right - left;
}

double Layout::extentY(const Children& children)
{
    double top = 0;
    double bottom = 0;
    for (const auto* child : children) {
        top = std::min(top, child->y());
        bottom = std::max(bottom, child->y() + getHeight(*child));
    }
    return bottom - top;
}

void Layout::shift(const Children& children, HAlign align, double room)
{
    // Every child moves by the same amount, so the gaps between them are kept.
    for (auto* child : children)
        child->setX(child->x() + toInt32(alignedOffset(align, room)));
}

void Layout::shift(const Children& children, VAlign align, double room)
{
    for (auto* child : children)
        child->setY(child->y() + toInt32(alignedOffset(align, room)));
}

const std::vector<std::shared_ptr<DisplayObject>>& Layout::children() const
{
    return automatic ? target_.children() : explicitChildren_;
}

} // namespace fc::ui
