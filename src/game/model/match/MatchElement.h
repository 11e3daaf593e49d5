#pragma once

#include "game/model/match/PortableMath.h"
#include "platform/runtime/Geometry.h"

namespace fc::game {

/// Something that moves on the pitch. Distances ignore the height.
struct MatchElement {
    double x = 0;
    double y = 0;
    double z = 0;
    /// The position at the start of the current step.
    double lastX = 0;
    double lastY = 0;
    double lastZ = 0;
    /// The end of a player's move, or the landing point of the ball's flight.
    double xf = 0;
    double yf = 0;

    Point point() const { return {x, y}; }
    Point lastPoint() const { return {lastX, lastY}; }
    Point target() const { return {xf, yf}; }

    /// Changes neither the height, nor the last position, nor the target.
    void place(Point point)
    {
        x = point.x;
        y = point.y;
    }

    double getDistanceSquare(Point to) const { return portable::square(to.x - x) + portable::square(to.y - y); }
    double getDistance(Point to) const { return std::sqrt(getDistanceSquare(to)); }
    double getAngle(Point to) const { return portable::atan2(to.y - y, to.x - x); }

protected:
    void setTarget(Point point)
    {
        xf = point.x;
        yf = point.y;
    }

    void rememberPosition()
    {
        lastX = x;
        lastY = y;
        lastZ = z;
    }
};

/// The vector of length 1 that points along the angle.
inline Point heading(double angle)
{
    return {portable::cos(angle), portable::sin(angle)};
}

} // namespace fc::game
