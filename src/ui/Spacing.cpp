/*
 * Works out where one object goes beside another, and how far one may grow within a box. The
 * placing methods read only the reference and return a coordinate, which the caller applies;
 * scaleInBounds() alone changes its object.
 */
#include "ui/Spacing.h"

#include "ui/containers/Container.h"

namespace fc::ui {

double Spacing::below(const scene::DisplayObject& reference, int gap)
{
    return reference.y() + Container::getHeight(reference) - reference.pivotY() + gap;
}

double Spacing::above(const scene::DisplayObject& reference, int gap)
{
    return reference.y() - reference.pivotY() - gap;
}

double Spacing::left(const scene::DisplayObject& reference, int gap)
{
    return reference.x() - reference.pivotX() * reference.scaleX() - gap;
}

double Spacing::right(const scene::DisplayObject& reference, int gap)
{
    return left(reference) + Container::getWidth(reference) + gap;
}

double Spacing::center(const scene::DisplayObject& reference, const scene::DisplayObject& target)
{
    return half(Container::getWidth(reference) - Container::getWidth(target));
}

void Spacing::scaleInBounds(scene::DisplayObject& object, double maxWidth, double maxHeight)
{
    const double boxWidth = toInt32(maxWidth);
    const double boxHeight = toInt32(maxHeight) == 0 ? boxWidth : toInt32(maxHeight);
    // Width and height are read at scale 1. A 200 by 50 object in a box of 100 by 0 gets min(100 /
    // 200, 100 / 50) = 0.5.
    object.setScale(1);
    const double scale = std::min(boxWidth / object.width(), boxHeight / object.height());
    if (std::isfinite(scale))
        object.setScale(scale);
}

} // namespace fc::ui
