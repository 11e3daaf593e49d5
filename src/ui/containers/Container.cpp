/*
 * Sizes a display object by its kind, found with a pointer cast that gives null on a mismatch: a
 * Container through its granted w and h, another object through its measured width and height.
 */
#include "ui/containers/Container.h"

namespace fc::ui {

Rect Container::localToGlobalBounds(const Rect& rect) const
{
    const Point topLeft = localToGlobal({rect.x, rect.y});
    const Point bottomRight = localToGlobal({rect.right(), rect.bottom()});
    return Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

double Container::getWidth(const scene::DisplayObject& object)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    return container ? container->w() : object.width();
}

double Container::getHeight(const scene::DisplayObject& object)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    return container ? container->h() : object.height();
}

// The call is virtual, so a Scroller passed here also resizes its mask and bars, whereas a plain
// object is stretched.
void Container::setWidth(scene::DisplayObject& object, double width)
{
    if (auto* container = dynamic_cast<Container*>(&object))
        container->setW(width);
    else
        object.setWidth(width);
}

void Container::setHeight(scene::DisplayObject& object, double height)
{
    if (auto* container = dynamic_cast<Container*>(&object))
        container->setH(height);
    else
        object.setHeight(height);
}

} // namespace fc::ui
