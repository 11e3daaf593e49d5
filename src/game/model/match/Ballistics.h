#pragma once

#include "game/model/match/PortableMath.h"

namespace fc::game {

/// One launch without air resistance, in one vertical plane, and the flight that follows from it. Metres, seconds and
/// radians; `altitude` is the height of the launch above the plane of the landing. What cannot be reached is NaN.
class Ballistics {
public:
    static constexpr double DEFAULT_GRAVITY = 9.80665;
    static constexpr double OPTIMAL_ANGLE = portable::pi / 4;
    /// What a NaN gravity stands for, here and in the free functions. A launch keeps the gravity it was set with.
    /// The match's ball does not read it: it flies with the pitch's own gravity.
    static inline double GRAVITY = DEFAULT_GRAVITY;

    explicit Ballistics(double speed = notANumber, double angle = OPTIMAL_ANGLE, double altitude = 0,
                        double gravity = notANumber);

    /// Starts another launch and forgets what was worked out for the former one.
    Ballistics& set(double speed = notANumber, double angle = OPTIMAL_ANGLE, double altitude = 0,
                    double gravity = notANumber);

    double speed() const { return speed_; }
    double angle() const { return angle_; }
    double altitude() const { return altitude_; }
    double gravity() const { return gravity_; }

    /// Worked out on the first read and kept; a 0 or NaN is worked out again at every read.
    double distance() const;
    double duration() const;
    /// The angle of descent at the landing, positive below the horizontal.
    double impactAngle() const;

    double x(double time) const;
    double y(double time) const;
    /// The direction of the path, negative while it descends.
    double tangent(double time) const;

private:
    double speed_ = notANumber;
    double angle_ = OPTIMAL_ANGLE;
    double altitude_ = 0;
    double gravity_ = DEFAULT_GRAVITY;
    double forwardSpeed_ = notANumber;
    double upwardSpeed_ = notANumber;
    mutable double distance_ = notANumber;
    mutable double duration_ = notANumber;
    mutable double impactAngle_ = notANumber;
};

/// The launch problems, solved without a launch. A NaN gravity is the current `Ballistics::GRAVITY`.
namespace ballistics {

double distance(double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
                double gravity = notANumber);
/// A distance within reach has two solutions: the direct one, and with `mortar` the lob.
double angle(double distance, double speed, double altitude = 0, double gravity = notANumber, bool mortar = false);
double optimalAngle(double speed, double altitude = 0, double gravity = notANumber);
double speed(double distance, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
             double gravity = notANumber);
double duration(double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
                double gravity = notANumber);
double x(double time, double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
         double gravity = notANumber);
double y(double time, double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
         double gravity = notANumber);
double tangent(double time, double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
               double gravity = notANumber);
double impactAngle(double speed, double angle = Ballistics::OPTIMAL_ANGLE, double altitude = 0,
                   double gravity = notANumber);

} // namespace ballistics

} // namespace fc::game
