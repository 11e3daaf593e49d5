#pragma once

#include <cmath>

namespace fc::game {

/// A price in premium that grows more slowly than the amount bought. Nothing is rounded here.
struct PriceCurve {
    double base = 0;
    double rate = 0;
    double pow = 0;

    double price(double amount, double speed = 1) const { return base + std::pow(amount * rate * speed, pow); }
    /// The amount that costs this much more than the base.
    double amountAboveBase(double premium) const { return std::pow(premium, 1 / pow) / rate; }
};

} // namespace fc::game
