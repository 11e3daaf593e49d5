/*
 * Compares launches with known figures, flies them to their landing point, and holds the free
 * functions against the Ballistics object, which must agree to the last bit. Both take an absent
 * gravity from one mutable static, so the test that changes it has to put it back for the others.
 * Angles are in radians throughout and are divided by degree where the expected figure is in
 * degrees.
 */
#include "game/model/match/Ballistics.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

// Names the last argument of angle, which picks the higher of the two arcs that reach the same
// target.
constexpr bool mortar = true;
constexpr double degree = portable::pi / 180;

TEST(Ballistics, SolvesLaunches)
{
    // With a speed alone the launch is at 45 degrees from the ground, where the distance is speed²
    // / gravity: 625 / 9.80665 = 63.732.
    EXPECT_NEAR(Ballistics(25).distance(), 63.732, 1e-3);
    EXPECT_NEAR(Ballistics(25).duration(), 3.605, 1e-3);
    EXPECT_NEAR(ballistics::angle(20, 15) / degree, 30.33, 0.01);
    // On level ground the two solutions add up to 90 degrees, 30.33 + 59.67. From a height of 2
    // they no longer do: 22.23 + 62.06 = 84.29.
    EXPECT_NEAR(ballistics::angle(20, 15, 0, notANumber, mortar) / degree, 59.67, 0.01);
    EXPECT_NEAR(ballistics::angle(20, 15, 2) / degree, 22.23, 0.01);
    EXPECT_NEAR(ballistics::angle(20, 15, 2, notANumber, mortar) / degree, 62.06, 0.01);
    // Starting above the landing level lowers the best angle below 45 degrees.
    EXPECT_NEAR(ballistics::optimalAngle(15, 2) / degree, 42.70, 0.01);
    EXPECT_EQ(ballistics::optimalAngle(15), Ballistics::OPTIMAL_ANGLE);
    // At speed 15 the reach is 225 / 9.80665 = 22.94, so 23 has no solution and gives NaN instead
    // of a nearest try.
    EXPECT_TRUE(std::isnan(ballistics::angle(23, 15)));
    EXPECT_EQ(ballistics::angle(0, 15), 0);
}

TEST(Ballistics, AFlightLandsWhereItWasAimed)
{
    constexpr double moonGravity = 1.62;
    // A negative altitude starts the ball below the level where it lands. Speed 6 still carries 20
    // there, as the weak gravity allows about 21.
    for (const double altitude : {0.0, 2.0, -1.0}) {
        const double angle = ballistics::angle(20, 6, altitude, moonGravity, mortar);
        const Ballistics flight(6, angle, altitude, moonGravity);
        EXPECT_NEAR(flight.distance(), 20, 1e-9);
        EXPECT_NEAR(flight.x(flight.duration()), 20, 1e-9);
        EXPECT_NEAR(flight.y(flight.duration()), 0, 1e-9);
        // The tangent is negative on the way down, while impactAngle is given as a positive angle,
        // hence the sign.
        EXPECT_NEAR(flight.tangent(flight.duration()), -flight.impactAngle(), 1e-9);
        EXPECT_NEAR(flight.tangent(0), angle, 1e-9);
        EXPECT_NEAR(ballistics::speed(20, angle, altitude, moonGravity), 6, 1e-9);

        // Timing or measuring a pass launches it: the free functions give the launch's own bits.
        const double time = flight.duration() / 3;
        EXPECT_EQ(ballistics::distance(6, angle, altitude, moonGravity), flight.distance());
        EXPECT_EQ(ballistics::duration(6, angle, altitude, moonGravity), flight.duration());
        EXPECT_EQ(ballistics::impactAngle(6, angle, altitude, moonGravity), flight.impactAngle());
        EXPECT_EQ(ballistics::x(time, 6, angle, altitude, moonGravity), flight.x(time));
        EXPECT_EQ(ballistics::y(time, 6, angle, altitude, moonGravity), flight.y(time));
        EXPECT_EQ(ballistics::tangent(time, 6, angle, altitude, moonGravity), flight.tangent(time));
    }
}

TEST(Ballistics, SettingALaunchForgetsTheFormerFlight)
{
    Ballistics flight(25);
    // Distance and impact angle are asked for before set, so that any result kept from this flight
    // would show up in the checks after it.
    EXPECT_NEAR(flight.distance(), 63.732, 1e-3);
    EXPECT_NEAR(flight.impactAngle(), Ballistics::OPTIMAL_ANGLE, 1e-12);
    EXPECT_EQ(&flight.set(15, 30 * degree, 2), &flight);
    EXPECT_EQ(flight.speed(), 15);
    EXPECT_EQ(flight.altitude(), 2);
    EXPECT_EQ(flight.distance(), ballistics::distance(15, 30 * degree, 2));
    EXPECT_EQ(flight.duration(), ballistics::duration(15, 30 * degree, 2));
    EXPECT_EQ(flight.impactAngle(), ballistics::impactAngle(15, 30 * degree, 2));

    // A ball at rest goes nowhere, however often it is asked.
    flight.set(0);
    EXPECT_EQ(flight.distance(), 0);
    EXPECT_EQ(flight.distance(), 0);
    // A flight never given a speed has no distance, NaN, unlike a launch at speed 0, whose
    // distance is 0.
    EXPECT_TRUE(std::isnan(Ballistics().distance()));
}

TEST(Ballistics, ANaNGravityIsTheCurrentOne)
{
    const Ballistics before(25);
    Ballistics::GRAVITY = 1.62;
    const Ballistics after(25);
    const double freeDistance = ballistics::distance(25);
    const double freeAngle = ballistics::angle(20, 15);
    // Put back before the checks, since the value is shared by the whole process. What depends on
    // it has been computed by now, except for the two objects, which must have kept their own
    // gravity.
    Ballistics::GRAVITY = Ballistics::DEFAULT_GRAVITY;

    EXPECT_EQ(before.gravity(), Ballistics::DEFAULT_GRAVITY);
    EXPECT_NEAR(before.distance(), 63.732, 1e-3);
    EXPECT_EQ(after.gravity(), 1.62);
    EXPECT_NEAR(after.distance(), 625 / 1.62, 1e-9);
    EXPECT_NEAR(freeDistance, 625 / 1.62, 1e-9);
    // Solves sin(2 × angle) = distance × gravity / speed², here 32.4 / 225 = 0.144.
    EXPECT_NEAR(freeAngle, portable::asin(20 * 1.62 / 225) / 2, 1e-12);
    EXPECT_EQ(ballistics::distance(25), before.distance());
}

} // namespace
} // namespace fc::game
