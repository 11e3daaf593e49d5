/*
 * Draws random numbers and works out distances, angles and powers, the larger functions resting on
 * the smaller: distanceToSegment() measures to the point that nearestPointOnSegment() finds.
 */
#include "foundation/utils/MathUtils.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

namespace fc::inline foundation::MathUtils {

double random()
{
    return Loop::current().random();
}

double randomNumber(double low, double high)
{
    return random() * (high - low) + low;
}

int randomInt(int low, int high)
{
    // The double 1.0 keeps a wide range from overflowing int. From 1 to 6, a draw of 0.99 gives
    // floor(5.94) + 1 = 6.
    return toInt32(std::floor(random() * (1.0 + high - low)) + low);
}

int randomSign()
{
    return random() < 0.5 ? -1 : 1;
}

double distanceToLine(double x, double y, double x1, double y1, double x2, double y2)
{
    const double a = y2 - y1;
    const double b = x1 - x2;
    const double c = x1 * (y1 - y2) + y1 * (x2 - x1);
    return abs(a * x + b * y + c) / std::sqrt(a * a + b * b);
}

Point nearestPointOnSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double squaredLength = dx * dx + dy * dy;
    // The share of the way along the segment: for (3, 4) and (0, 0) to (10, 0) it is 30 / 100 =
    // 0.3, so (3, 0) is nearest. A segment of no length takes 0 instead of dividing by it.
    const double t = squaredLength == 0 ? 0 : ((x - x1) * dx + (y - y1) * dy) / squaredLength;
    return t <= 0 ? Point{x1, y1} : t >= 1 ? Point{x2, y2} : Point{x1 + t * dx, y1 + t * dy};
}

double distanceToSegment(double x, double y, double x1, double y1, double x2, double y2)
{
    const Point nearest = nearestPointOnSegment(x, y, x1, y1, x2, y2);
    return distance(x, y, nearest.x, nearest.y);
}

double normalizeAngle(double angle)
{
    angle = std::fmod(angle, 2 * PI);
    // fmod() leaves less than a full turn either way, so one step is enough.
    return angle > PI ? angle - 2 * PI : angle < -PI ? angle + 2 * PI : angle;
}

double angularDistance(double a, double b)
{
    // 170 and -170 degrees are 340 apart by subtraction, but 20 the short way round.
    const double apart = abs(normalizeAngle(a) - normalizeAngle(b));
    return apart > PI ? 2 * PI - apart : apart;
}

double pow(double base, unsigned exponent)
{
    if (exponent < 2)
        return exponent == 0 ? 1 : base;
    const double squared = pow(base * base, exponent / 2);
    return exponent % 2 == 1 ? base * squared : squared;
}

} // namespace fc::inline foundation::MathUtils
