/*
 * Defines each family of curves by its accelerating form alone and derives the other two from it
 * by mirroring. All are stateless functions of progress, and the back and elastic ones leave the
 * range from 0 to 1 on their way.
 */
#include "platform/runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace fc::inline runtime::Ease {

namespace {

constexpr double overshoot = 1.70158;
constexpr double elasticPeriod = 0.3;

double reversed(EaseFunction in, double t)
{
    // Turns the curve half round: for quadIn at 0.25 it gives 1 - 0.75² = 0.4375.
    return 1 - in(1 - t);
}

double bothWays(EaseFunction in, double t)
{
    // Each half is the curve at half size, and they meet at 0.5: quadIn gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t)
{
    return t;
}

double quadIn(double t)
{
    return t * t;
}

double quadOut(double t)
{
    return reversed(quadIn, t);
}

double quadInOut(double t)
{
    return bothWays(quadIn, t);
}

double cubicIn(double t)
{
    return t * t * t;
}

double cubicOut(double t)
{
    return reversed(cubicIn, t);
}

double cubicInOut(double t)
{
    return bothWays(cubicIn, t);
}

double quartIn(double t)
{
    return t * t * t * t;
}

double quartOut(double t)
{
    return reversed(quartIn, t);
}

double quartInOut(double t)
{
    return bothWays(quartIn, t);
}

double sineIn(double t)
{
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double sineOut(double t)
{
    return reversed(sineIn, t);
}

double sineInOut(double t)
{
    return bothWays(sineIn, t);
}

double backIn(double t)
{
    // Dips below 0 before it rises, to about -0.088 at 0.5, so whatever consumes the ratio must
    // cope with values outside the range.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double backOut(double t)
{
    return reversed(backIn, t);
}

double backInOut(double t)
{
    return bothWays(backIn, t);
}

double elasticIn(double t)
{
    // Without the case for 0 the formula would start at about -0.0005.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / elasticPeriod);
}

double elasticOut(double t)
{
    return reversed(elasticIn, t);
}

double elasticInOut(double t)
{
    return bothWays(elasticIn, t);
}

} // namespace fc::inline runtime::Ease
