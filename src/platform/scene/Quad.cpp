/*
 * Keeps a rectangle's unscaled size, from which both its bounds and its fill are taken, starting
 * at the local origin.
 */
#include "platform/scene/Quad.h"

#include "platform/scene/render/Painter.h"

namespace fc::scene {

Quad::Quad(double width, double height, Color color) : size_{width, height}
{
    setColor(color);
}

void Quad::setWidth(double width)
{
    // Only a positive width is adopted, and each side is judged by itself.
    if (size_.x == 0 && width > 0)
        size_.x = width;
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height)
{
    if (size_.y == 0 && height > 0)
        size_.y = height;
    DisplayObject::setHeight(height);
}

Rect Quad::getBounds(const DisplayObject* space) const
{
    return boundsOf({0, 0, size_.x, size_.y}, space);
}

void Quad::paint(Painter& painter)
{
    painter.fill({0, 0, size_.x, size_.y});
}

} // namespace fc::scene
