#include "game/model/match/PortableMath.h"

#include <array>

namespace fc::game::portable {
namespace {

constexpr double largestAngle = 1e6;

// A quarter turn as a sum. The first two terms have 30 bits, so that their whole multiples are exact.
constexpr std::array quarterTurn{1.570796325802803, 9.920935791635221e-10, 5.170182981794105e-19};

constexpr std::array arctangentOfEighths{0.0,
                                         0.12435499454676144,
                                         0.24497866312686414,
                                         0.35877067027057225,
                                         0.4636476090008061,
                                         0.5585993153435624,
                                         0.6435011087932844,
                                         0.7188299996216245,
                                         0.7853981633974483};

using Series = std::array<double, 8>;

/// The coefficients -1/n!, +1/(n+2)!, ... of the sine's series (n = 3) and of the cosine's (n = 2).
constexpr Series inverseFactorials(int n)
{
    Series series{};
    double factorial = n * (n - 1);
    for (double& coefficient : series) {
        factorial = -factorial;
        coefficient = 1 / factorial;
        factorial *= (n + 1) * (n + 2);
        n += 2;
    }
    return series;
}

constexpr Series sineSeries = inverseFactorials(3);
constexpr Series cosineSeries = inverseFactorials(2);
constexpr Series arctangentSeries{-1.0 / 3, 1.0 / 5, -1.0 / 7, 1.0 / 9, -1.0 / 11, 1.0 / 13, -1.0 / 15, 1.0 / 17};

/// series[0] * z + series[1] * z^2 + ...
double sum(const Series& series, double z)
{
    double total = 0;
    for (auto coefficient = series.rbegin(); coefficient != series.rend(); ++coefficient)
        total = (total + *coefficient) * z;
    return total;
}

/// The sine of the angle turned on by a number of quarter turns.
double turnedSine(double angle, int quarters)
{
    if (!(std::abs(angle) <= largestAngle))
        return notANumber;

    const int whole = static_cast<int>(angle * (2 / pi) + (angle < 0 ? -0.5 : 0.5));
    double rest = angle;
    for (const double term : quarterTurn)
        rest -= whole * term;

    const int quadrant = (whole + quarters) & 3;
    const double z = rest * rest;
    const double value = quadrant % 2 == 0 ? rest + rest * sum(sineSeries, z) : 1 + sum(cosineSeries, z);
    return quadrant < 2 ? value : -value;
}

/// For values from 0 to 1. The series converges fast only near 0, so it starts from the nearest eighth.
double smallArctangent(double value)
{
    const auto eighths =
        static_cast<std::size_t>(value * 8 + 0.5); // NOLINT(bugprone-incorrect-roundings): not negative
    const double nearest = static_cast<double>(eighths) / 8;
    const double rest = (value - nearest) / (1 + value * nearest);
    return arctangentOfEighths[eighths] + (rest + rest * sum(arctangentSeries, rest * rest));
}

/// The other leg of a right triangle whose hypotenuse is 1.
double otherLeg(double leg)
{
    return std::sqrt((1 - leg) * (1 + leg));
}

double normalizeAngle(double angle)
{
    const double rest = std::fmod(angle, 2 * pi); // A remainder is exact, hence the same everywhere.
    if (rest > pi)
        return rest - 2 * pi;
    return rest < -pi ? rest + 2 * pi : rest;
}

} // namespace

double sin(double angle)
{
    return turnedSine(angle, 0);
}

double cos(double angle)
{
    return turnedSine(angle, 1);
}

double tan(double angle)
{
    return sin(angle) / cos(angle);
}

double asin(double value)
{
    return atan2(value, otherLeg(value));
}

double acos(double value)
{
    return atan2(otherLeg(value), value);
}

double atan(double value)
{
    if (std::isnan(value))
        return notANumber;
    const double size = std::abs(value);
    return std::copysign(size > 1 ? pi / 2 - smallArctangent(1 / size) : smallArctangent(size), value);
}

double atan2(double y, double x)
{
    if (std::isnan(x))
        return notANumber;
    const double fromAxis = y == 0 ? 0 : atan(std::abs(y / x));
    return std::copysign(std::signbit(x) ? pi - fromAxis : fromAxis, y);
}

double angularDistance(double first, double second)
{
    const double turn = std::abs(normalizeAngle(first) - normalizeAngle(second));
    return turn > pi ? 2 * pi - turn : turn;
}

} // namespace fc::game::portable
