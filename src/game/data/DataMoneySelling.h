#pragma once

#include "game/data/PriceCurve.h"
#include "game/model/city/Currency.h"

namespace fc::game {

/// The premium price of the other currencies.
class DataMoneySelling {
public:
    struct Purchase {
        double price = 0;
        double amount = 0;
    };

    DataMoneySelling(PriceCurve money, PriceCurve heals, PriceCurve training, PriceCurve recruiter)
        : curves_{PriceCurve{.base = 0, .rate = 1, .pow = 1}, money, heals, training, recruiter}
    {}

    double price(Currency::Kind kind, double amount) const;
    /// The units that this much premium buys.
    double reverse(Currency::Kind kind, double premium) const;
    /// A price rounds up, so it may buy more than what is missing. It never buys less.
    Purchase purchase(Currency::Kind kind, double missing) const;

private:
    std::array<PriceCurve, Currency::kinds.size()> curves_;
};

} // namespace fc::game
