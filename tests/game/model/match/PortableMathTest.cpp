/*
 * Measures the portable trigonometric functions against the long double ones of the C library,
 * then checks exact zeros, undefined input and the turn between two angles. The error is counted
 * in steps between neighbouring doubles, so one limit serves for large and small results alike.
 */
#include "game/model/match/PortableMath.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

double unitsInTheLastPlace(double value, long double exact)
{
    // The step is taken at the size of the exact result. For an exact 0 it is the smallest double
    // there is, so even a tiny error there counts as a huge one.
    const double size = std::abs(static_cast<double>(exact));
    return static_cast<double>(std::abs(value - exact) / (std::nextafter(size, infinity) - size));
}

TEST(PortableMath, StaysWithinAFewUnitsInTheLastPlace)
{
    // The ranges go up to the limits of the functions: 1 for asin and acos with both ends
    // included, and 1.57 for tan, just short of its pole.
    const struct {
        const char* name;
        double (*function)(double);
        long double (*exact)(long double);
        double range;
    } cases[] = {{"sin", portable::sin, sinl, 13},   {"cos", portable::cos, cosl, 13},
                 {"tan", portable::tan, tanl, 1.57}, {"asin", portable::asin, asinl, 1},
                 {"acos", portable::acos, acosl, 1}, {"atan", portable::atan, atanl, 20}};
    for (const auto& [name, function, exact, range] : cases)
        for (int i = -5000; i <= 5000; ++i) {
            const double value = range * i / 5000;
            ASSERT_LE(unitsInTheLastPlace(function(value), exact(value)), 4) << name << " " << value;
        }
    // These pairs reach the four quadrants, both axes and the origin, where atan2 has to choose
    // its branch by sign.
    for (const double y : {-30.5, -1e-9, 0.0, 2.0})
        for (const double x : {-7.25, 0.0, 1e-9, 2.0})
            EXPECT_LE(unitsInTheLastPlace(portable::atan2(y, x), atan2l(y, x)), 4) << y << " " << x;
}

TEST(PortableMath, IsExactAtZeroAndNotANumberOutOfRange)
{
    // The last entry subtracts 1, so cos(0) can be held to exactly 1 along with the zeros.
    for (const double zero : {portable::sin(0), portable::asin(0), portable::atan(0), portable::atan2(0, 0),
                              portable::acos(1), portable::cos(0) - 1})
        EXPECT_EQ(zero, 0);
    for (const double undefined : {portable::asin(1.001), portable::acos(-1.001), portable::sin(infinity),
                                   portable::cos(notANumber), portable::atan2(0, notANumber)})
        EXPECT_TRUE(std::isnan(undefined));
    EXPECT_EQ(portable::atan(-infinity), -portable::pi / 2);
}

TEST(PortableMath, MeasuresTheShorterTurn)
{
    // The plain difference is 2 pi - 0.2, and going the other way round leaves 0.2. For 3 and -3
    // it is 6, against about 0.283.
    EXPECT_NEAR(portable::angularDistance(0.1, 2 * portable::pi - 0.1), 0.2, 1e-12);
    EXPECT_NEAR(portable::angularDistance(3, -3), 2 * portable::pi - 6, 1e-12);
}

} // namespace
} // namespace fc::game
