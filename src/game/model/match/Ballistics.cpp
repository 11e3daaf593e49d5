/*
 * Solves the flight of a projectile in closed form, from the forward and upward components of its
 * speed. The free functions answer one question from raw arguments, while a Ballistics object
 * keeps the components and works out distance, duration and impact angle when first asked. Both go
 * through the same helpers, and both replace a NaN gravity before they calculate.
 */
#include "game/model/match/Ballistics.h"

namespace fc::game {
namespace {

using portable::square;

double gravityOrCurrent(double gravity)
{
    return std::isnan(gravity) ? Ballistics::GRAVITY : gravity;
}

// The free functions and the launch share these, on the two components of the speed, so that a pass that is only
// timed or measured lasts and goes what it will when launched, to the last bit. A launch keeps the components rather
// than working out the sine and the cosine again for every point of its flight.

double landingDownwardSpeed(double upwardSpeed, double altitude, double gravity)
{
    // Energy gives the speed at the landing: 3 m/s upward from 2 m under a gravity of 10 gives
    // sqrt(9 + 40) = 7. From below the landing plane the root is NaN when the top of the arc does
    // not reach that plane.
    return std::sqrt(square(upwardSpeed) + 2 * gravity * altitude);
}

double distanceOf(double speed, double angle, double forwardSpeed, double upwardSpeed, double altitude, double gravity)
{
    if (altitude == 0)
        return square(speed) * portable::sin(2 * angle) / gravity;
    return forwardSpeed / gravity * (upwardSpeed + landingDownwardSpeed(upwardSpeed, altitude, gravity));
}

double durationOf(double upwardSpeed, double altitude, double gravity)
{
    if (altitude == 0)
        return 2 * upwardSpeed / gravity;
    // Time to lose the upward speed plus time to gain the landing speed: (3 + 7) / 10 = 1 s in the
    // example above.
    return (upwardSpeed + landingDownwardSpeed(upwardSpeed, altitude, gravity)) / gravity;
}

double impactAngleOf(double forwardSpeed, double upwardSpeed, double altitude, double gravity)
{
    // At altitude 0 the downward speed equals the upward one, so a rising launch lands at the
    // angle it left with.
    return portable::atan(landingDownwardSpeed(upwardSpeed, altitude, gravity) / forwardSpeed);
}

double yOf(double time, double upwardSpeed, double altitude, double gravity)
{
    // Measured from the landing plane: 0 at the landing and negative after it, which is how the
    // ball notices that it must bounce.
    return altitude + upwardSpeed * time - gravity * time * time / 2;
}

double tangentOf(double time, double angle, double forwardSpeed, double gravity)
{
    // The slope falls steadily with the distance covered. Launched at 45 degrees with 5 m/s
    // forward and a gravity of 10, it is 1 - 10 * 2.5 / 25 = 0 after 0.5 s, the top of the arc.
    return portable::atan2(portable::tan(angle) - gravity * (forwardSpeed * time) / square(forwardSpeed), 1);
}

} // namespace

double ballistics::distance(double speed, double angle, double altitude, double gravity)
{
    return distanceOf(speed, angle, speed * portable::cos(angle), speed * portable::sin(angle), altitude,
                      gravityOrCurrent(gravity));
}

double ballistics::angle(double distance, double speed, double altitude, double gravity, bool mortar)
{
    gravity = gravityOrCurrent(gravity);
    const double speed2 = square(speed);
    if (altitude == 0) {
        // For 5 m at 10 m/s and a gravity of 10 the ratio is 0.5, so the direct angle is 15
        // degrees and the lob 75. A ratio above 1 is out of reach and gives NaN.
        const double low = portable::asin(distance * gravity / speed2) / 2;
        return mortar ? portable::pi / 2 - low : low;
    }
    // The root is NaN when the target is out of reach. For 10 m at 10 m/s from 5 m up, with a
    // gravity of 10, it is 100: the direct angle is then 0, a level launch, and the lob is
    // atan(2).
    const double root = std::sqrt(square(speed2) - gravity * (gravity * square(distance) - 2 * altitude * speed2));
    return portable::atan((mortar ? speed2 + root : speed2 - root) / (gravity * distance));
}

double ballistics::optimalAngle(double speed, double altitude, double gravity)
{
    if (altitude == 0)
        return Ballistics::OPTIMAL_ANGLE;
    const double drop = 2 * gravityOrCurrent(gravity) * altitude;
    // The higher the launch, the flatter the best angle: 10 m/s from 5 m up with a gravity of 10
    // gives acos(sqrt(200 / 300)), about 35 degrees.
    return portable::acos(std::sqrt((drop + square(speed)) / (drop + 2 * square(speed))));
}

double ballistics::speed(double distance, double angle, double altitude, double gravity)
{
    gravity = gravityOrCurrent(gravity);
    if (altitude == 0)
        return std::sqrt(distance * gravity / portable::sin(2 * angle));
    return std::sqrt(square(distance) * gravity / (1 + portable::cos(2 * angle)) /
                     (altitude + distance * portable::tan(angle)));
}

double ballistics::duration(double speed, double angle, double altitude, double gravity)
{
    return durationOf(speed * portable::sin(angle), altitude, gravityOrCurrent(gravity));
}

double ballistics::x(double time, double speed, double angle, double /*altitude*/, double /*gravity*/)
{
    return speed * portable::cos(angle) * time;
}

double ballistics::y(double time, double speed, double angle, double altitude, double gravity)
{
    return yOf(time, speed * portable::sin(angle), altitude, gravityOrCurrent(gravity));
}

double ballistics::tangent(double time, double speed, double angle, double /*altitude*/, double gravity)
{
    return tangentOf(time, angle, speed * portable::cos(angle), gravityOrCurrent(gravity));
}

double ballistics::impactAngle(double speed, double angle, double altitude, double gravity)
{
    return impactAngleOf(speed * portable::cos(angle), speed * portable::sin(angle), altitude,
                         gravityOrCurrent(gravity));
}

Ballistics::Ballistics(double speed, double angle, double altitude, double gravity)
{
    set(speed, angle, altitude, gravity);
}

Ballistics& Ballistics::set(double speed, double angle, double altitude, double gravity)
{
    speed_ = speed;
    angle_ = angle;
    altitude_ = altitude;
    gravity_ = gravityOrCurrent(gravity);
    forwardSpeed_ = speed * portable::cos(angle);
    upwardSpeed_ = speed * portable::sin(angle);
    // NaN marks these three as not worked out yet. Without the reset, the getters would go on
    // returning the results of the former launch.
    distance_ = notANumber;
    duration_ = notANumber;
    impactAngle_ = notANumber;
    return *this;
}

double Ballistics::distance() const
{
    // A const read that writes the mutable cache, so threads that share one launch must not read
    // it at the same time without a lock.
    if (!isSet(distance_))
        distance_ = distanceOf(speed_, angle_, forwardSpeed_, upwardSpeed_, altitude_, gravity_);
    return distance_;
}

double Ballistics::duration() const
{
    if (!isSet(duration_))
        duration_ = durationOf(upwardSpeed_, altitude_, gravity_);
    return duration_;
}

double Ballistics::impactAngle() const
{
    if (!isSet(impactAngle_))
        impactAngle_ = impactAngleOf(forwardSpeed_, upwardSpeed_, altitude_, gravity_);
    return impactAngle_;
}

double Ballistics::x(double time) const
{
    return forwardSpeed_ * time;
}

double Ballistics::y(double time) const
{
    return yOf(time, upwardSpeed_, altitude_, gravity_);
}

double Ballistics::tangent(double time) const
{
    return tangentOf(time, angle_, forwardSpeed_, gravity_);
}

} // namespace fc::game
