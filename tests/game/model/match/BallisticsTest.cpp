#include "game/model/match/Ballistics.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using ballistics::Arc;
constexpr double degree = portable::pi / 180;

TEST(Ballistics, SolvesLaunches)
{
    EXPECT_NEAR(Ballistics(25).distance(), 63.732, 1e-3);
    EXPECT_NEAR(Ballistics(25).duration(), 3.605, 1e-3);
    EXPECT_NEAR(ballistics::angle(20, 15) / degree, 30.33, 0.01);
    EXPECT_NEAR(ballistics::angle(20, 15, 0, Arc::Mortar) / degree, 59.67, 0.01);
    EXPECT_NEAR(ballistics::angle(20, 15, 2) / degree, 22.23, 0.01);
    EXPECT_NEAR(ballistics::angle(20, 15, 2, Arc::Mortar) / degree, 62.06, 0.01);
    EXPECT_NEAR(ballistics::optimalAngle(15, 2) / degree, 42.70, 0.01);
    EXPECT_TRUE(std::isnan(ballistics::angle(23, 15)));
}

TEST(Ballistics, AFlightLandsWhereItWasAimed)
{
    constexpr double moonGravity = 1.62;
    for (const double altitude : {0.0, 2.0, -1.0}) {
        const double angle = ballistics::angle(20, 6, altitude, Arc::Mortar, moonGravity);
        const Ballistics flight(6, angle, altitude, moonGravity);
        EXPECT_NEAR(flight.distance(), 20, 1e-9);
        EXPECT_EQ(Ballistics::duration(6, angle, altitude, moonGravity),
                  flight.duration()); // Timing a pass launches it.
        EXPECT_NEAR(flight.x(flight.duration()), 20, 1e-9);
        EXPECT_NEAR(flight.y(flight.duration()), 0, 1e-9);
        EXPECT_NEAR(flight.tangent(flight.duration()), -flight.impactAngle(), 1e-9);
        EXPECT_NEAR(ballistics::speed(20, angle, altitude, moonGravity), 6, 1e-9);
    }
}

} // namespace
} // namespace fc::game
