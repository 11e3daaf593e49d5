/*
 * Prices a wait in whole premium units, rounded down, and inverts that price.
 */
#include "game/data/DataTimeSelling.h"

#include "platform/runtime/Numbers.h"

namespace fc::game {
namespace {

// Prices round down, so a premium of 5 covers any raw price under 6: hence the 1. The clamp keeps
// a negative number out of the fractional power.
double timeBoughtBy(const PriceCurve& curve, double premium)
{
    return curve.amountAboveBase(maxOrNaN(premium + 1 - curve.base, 0));
}

} // namespace

double DataTimeSelling::building(double time) const
{
    return maxOrNaN(0, std::floor(building_.price(time, timeSpeed_)));
}

double DataTimeSelling::match(double time) const
{
    return maxOrNaN(0, std::floor(match_.price(time)));
}

double DataTimeSelling::reverseBuilding(double premium) const
{
    return timeBoughtBy(building_, toInt32(premium)) / timeSpeed_;
}

double DataTimeSelling::reverseMatch(double premium) const
{
    return timeBoughtBy(match_, premium);
}

} // namespace fc::game
