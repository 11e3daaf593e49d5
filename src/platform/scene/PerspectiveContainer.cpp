/*
 * Builds the container's placement in space, or leaves it to the base class while nothing is
 * tilted.
 */
#include "platform/scene/PerspectiveContainer.h"

namespace fc::scene {

Transform PerspectiveContainer::transform() const
{
    if (!isTilted())
        return DisplayContainer::transform();

    // Moves the pivot to the origin, so the turns go about it. Depth scales by the geometric mean:
    // 2 and 8 give 4.
    const Transform scaled{.xAxis = {scaleX(), 0, 0},
                           .yAxis = {0, scaleY(), 0},
                           .zAxis = {0, 0, std::sqrt(std::abs(scaleX() * scaleY()))},
                           .origin = {-pivotX() * scaleX(), -pivotY() * scaleY(), 0}};
    Transform placed = Transform::placing(position(), rotation());
    placed.origin.z = z_;
    return placed * Transform::turnedAboutY(rotationY_) * Transform::turnedAboutX(rotationX_) * scaled;
}

} // namespace fc::scene
