#pragma once

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <numbers>

/// The match engine's mathematics.
///
/// Only seeds and scores travel between devices, so a match must replay bit for bit everywhere. The C library's
/// trigonometry differs in the last place from one processor to the next; these functions use only the operations
/// that IEEE 754 rounds exactly. They are accurate to a few units in the last place, and NaN outside their domain.
namespace fc::game::portable {

inline constexpr double pi = std::numbers::pi;

/// The domain of these three is a million radians either way.
double sin(double angle);
double cos(double angle);
double tan(double angle);

double asin(double value);
double acos(double value);
double atan(double value);
double atan2(double y, double x);

/// The smaller of the two turns from one direction to the other, from 0 to pi.
double angularDistance(double first, double second);

/// NaN stays NaN.
inline double clamp(double value, double low, double high)
{
    return minOrNaN(maxOrNaN(value, low), high);
}

constexpr double square(double value)
{
    return value * value;
}

} // namespace fc::game::portable
