#pragma once

#include "platform/runtime/Geometry.h"

#include <numbers>

namespace fc::inline foundation::MathUtils {

inline constexpr double PI = std::numbers::pi;
inline constexpr double PI_2 = PI / 2;

/// These draw from the current loop's unseeded source, so the rules of a match never use them.
double random();
double randomNumber(double low, double high);
/// Both ends are included.
int randomInt(int low, int high);
int randomSign();

constexpr double toDegrees(double radians)
{
    return 180 * (radians / PI);
}
constexpr double toRadians(double degrees)
{
    return PI * (degrees / 180);
}

inline double distance(double x1, double y1, double x2, double y2)
{
    return Point{x2 - x1, y2 - y1}.length();
}
constexpr bool distanceInRange(double x1, double y1, double x2, double y2, double range)
{
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) <= range * range;
}
/// From (x, y) to the endless line through the two points, and to the segment between them.
double distanceToLine(double x, double y, double x1, double y1, double x2, double y2);
double distanceToSegment(double x, double y, double x1, double y1, double x2, double y2);
Point nearestPointOnSegment(double x, double y, double x1, double y1, double x2, double y2);

/// This uses the C library, whose last digit differs between machines.
inline double angle(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}
/// Between -PI and PI.
double normalizeAngle(double angle);
double angularDistance(double a, double b);

/// By squaring, so the same on every machine.
double pow(double base, unsigned exponent);
inline double log10(double value)
{
    return std::log(value) * std::numbers::log10e;
}
inline double log2(double value)
{
    return std::log(value) * std::numbers::log2e;
}

// Callers rely on what these do with NaN: min and max give the second argument, and its sign is 1.
constexpr bool isNaN(double value)
{
    return value != value;
}
constexpr double clamp(double value, double low, double high)
{
    return value < low ? low : value > high ? high : value;
}
constexpr double min(double a, double b)
{
    return a <= b ? a : b;
}
constexpr double max(double a, double b)
{
    return a >= b ? a : b;
}
constexpr double abs(double value)
{
    return value < 0 ? -value : value;
}
constexpr int signOf(double value)
{
    return value == 0 ? 0 : value < 0 ? -1 : 1;
}

} // namespace fc::inline foundation::MathUtils
