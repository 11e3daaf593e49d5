#pragma once

#include "game/data/PriceCurve.h"

namespace fc::game {

/// The premium price of not waiting. Times are milliseconds.
class DataTimeSelling {
public:
    DataTimeSelling(PriceCurve building, PriceCurve match, double timeSpeed)
        : building_(building), match_(match), timeSpeed_(timeSpeed)
    {}

    double building(double time) const;
    double match(double time) const;
    /// The time below which the price is at most `premium`.
    double reverseBuilding(double premium) const;
    double reverseMatch(double premium) const;

private:
    PriceCurve building_;
    PriceCurve match_;
    double timeSpeed_;
};

} // namespace fc::game
