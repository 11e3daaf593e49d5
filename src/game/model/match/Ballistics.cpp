#include "game/model/match/Ballistics.h"

namespace fc::game {

using portable::square;

double ballistics::angle(double distance, double speed, double altitude, Arc arc, double gravity)
{
    const double speed2 = square(speed);
    if (altitude == 0) {
        const double low = portable::asin(distance * gravity / speed2) / 2;
        return arc == Arc::Low ? low : portable::pi / 2 - low;
    }
    const double root = std::sqrt(square(speed2) - gravity * (gravity * square(distance) - 2 * altitude * speed2));
    return portable::atan((arc == Arc::Low ? speed2 - root : speed2 + root) / (gravity * distance));
}

double ballistics::optimalAngle(double speed, double altitude, double gravity)
{
    if (altitude == 0)
        return flatOptimalAngle;
    const double drop = 2 * gravity * altitude;
    return portable::acos(std::sqrt((drop + square(speed)) / (drop + 2 * square(speed))));
}

double ballistics::speed(double distance, double angle, double altitude, double gravity)
{
    if (altitude == 0)
        return std::sqrt(distance * gravity / portable::sin(2 * angle));
    return std::sqrt(square(distance) * gravity / (1 + portable::cos(2 * angle)) /
                     (altitude + distance * portable::tan(angle)));
}

Ballistics::Ballistics(double speed, double angle, double altitude, double gravity)
    : speed_(speed),
      angle_(angle),
      altitude_(altitude),
      gravity_(gravity),
      forwardSpeed_(speed * portable::cos(angle)),
      upwardSpeed_(speed * portable::sin(angle))
{
    if (altitude == 0) {
        distance_ = square(speed) * portable::sin(2 * angle) / gravity;
        duration_ = 2 * upwardSpeed_ / gravity;
    } else {
        const double speedLost = upwardSpeed_ + landingDownwardSpeed();
        distance_ = forwardSpeed_ / gravity * speedLost;
        duration_ = speedLost / gravity;
    }
}

double Ballistics::duration(double speed, double angle, double altitude, double gravity)
{
    // The same operations as the constructor's, so that a pass that is only timed lasts what it will when launched.
    const double upwardSpeed = speed * portable::sin(angle);
    if (altitude == 0)
        return 2 * upwardSpeed / gravity;
    return (upwardSpeed + landingDownwardSpeed(upwardSpeed, altitude, gravity)) / gravity;
}

double Ballistics::impactAngle() const
{
    return portable::atan(landingDownwardSpeed() / forwardSpeed_);
}

double Ballistics::tangent(double time) const
{
    return portable::atan(portable::tan(angle_) - gravity_ * x(time) / square(forwardSpeed_));
}

double Ballistics::landingDownwardSpeed() const
{
    return landingDownwardSpeed(upwardSpeed_, altitude_, gravity_);
}

double Ballistics::landingDownwardSpeed(double upwardSpeed, double altitude, double gravity)
{
    return std::sqrt(square(upwardSpeed) + 2 * gravity * altitude);
}

} // namespace fc::game
