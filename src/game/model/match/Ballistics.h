#pragma once

#include "game/model/match/PortableMath.h"

namespace fc::game {

/// Flight without air resistance, in one vertical plane. Metres, seconds and radians; `altitude` is the height of the
/// launch above the plane of the landing. What cannot be reached is NaN.
namespace ballistics {

inline constexpr double earthGravity = 9.80665;
inline constexpr double flatOptimalAngle = portable::pi / 4;

/// A distance within reach has two solutions: the direct one and the lob.
enum class Arc { Low, Mortar };

double angle(double distance, double speed, double altitude = 0, Arc arc = Arc::Low, double gravity = earthGravity);
double optimalAngle(double speed, double altitude = 0, double gravity = earthGravity);
double speed(double distance, double angle = flatOptimalAngle, double altitude = 0, double gravity = earthGravity);

} // namespace ballistics

/// One launch, and the flight that follows from it.
class Ballistics {
public:
    explicit Ballistics(double speed = notANumber, double angle = ballistics::flatOptimalAngle, double altitude = 0,
                        double gravity = ballistics::earthGravity);

    double speed() const { return speed_; }
    double angle() const { return angle_; }
    double altitude() const { return altitude_; }
    double gravity() const { return gravity_; }

    /// duration() of such a launch, without the rest of the flight.
    static double duration(double speed, double angle, double altitude = 0, double gravity = ballistics::earthGravity);

    double distance() const { return distance_; }
    double duration() const { return duration_; }
    /// The angle of descent at the landing, positive below the horizontal.
    double impactAngle() const;

    double x(double time) const { return forwardSpeed_ * time; }
    double y(double time) const { return altitude_ + upwardSpeed_ * time - gravity_ * time * time / 2; }
    /// The direction of the path, negative while it descends.
    double tangent(double time) const;

private:
    double landingDownwardSpeed() const;
    static double landingDownwardSpeed(double upwardSpeed, double altitude, double gravity);

    double speed_;
    double angle_;
    double altitude_;
    double gravity_;
    double forwardSpeed_;
    double upwardSpeed_;
    double distance_;
    double duration_;
};

} // namespace fc::game
