#pragma once

#include "foundation/meta/JsonFwd.h"
#include "game/data/DataStrategy.h"

#include <string>

namespace fc::game {

/// A team's tactics.
struct Strategy {
    std::string name = "default";
    /// The team plays with this one.
    bool enabled = true;
    std::string formation{DataStrategy::defaultFormation};
    /// Sliders from 0 to 1.
    double passSpeed = 0.5;
    double dribbleRate = 0.5;
    double kickDistance = 0.5;
    double markingRange = 0.5;

    /// The sliders in the units of the pitch.
    double getPassSpeed() const { return between(DataStrategy::minPassSpeed, DataStrategy::maxPassSpeed, passSpeed); }
    double getDribbleRate() const { return dribbleRate; }
    double getKickDistance() const
    {
        return between(DataStrategy::minKickDistance, DataStrategy::maxKickDistance, kickDistance);
    }
    double getMarkingRange() const
    {
        return between(DataStrategy::minMarkingRange, DataStrategy::maxMarkingRange, markingRange);
    }
    double getMarkingRangeSquare() const { return getMarkingRange() * getMarkingRange(); }
    const Formation& positions() const { return DataStrategy::positions(formation); }

    /// The same tactics under the default name.
    Strategy clone() const;

    static const JsonTable<Strategy>& jsonTable();

private:
    static double between(double low, double high, double slider) { return low + (high - low) * slider; }
};

} // namespace fc::game
