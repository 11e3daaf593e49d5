#pragma once

#include <span>

namespace fc::game {

/// Reproducible random numbers: a cursor over one fixed table, so a seed gives the same values on every device.
class MathPseudoRandom {
public:
    static constexpr int period = 5000;

    /// Distinct values, spread evenly and strictly between 0 and 1.
    static std::span<const double, period> table() { return values; }

    explicit MathPseudoRandom(double seed = 0) { setRandomSeed(seed); }

    /// The index of the last value read.
    int randomSeed() const { return cursor_; }
    void setRandomSeed(double seed);
    /// Seeds from the ordinary random source.
    void randomize();
    int drawCount() const { return drawCount_; }

    double pseudoRandom()
    {
        ++drawCount_;
        if (++cursor_ == period)
            cursor_ = 0;
        return values[cursor_];
    }

    /// Strictly between the bounds.
    double pseudoRandomNumber(double low = 0, double high = 1) { return pseudoRandom() * (high - low) + low; }
    /// Both bounds included.
    int pseudoRandomInt(int low = 0, int high = 1) { return static_cast<int>(pseudoRandom() * (1 + high - low)) + low; }

private:
    static const double values[period];

    int cursor_ = 0;
    int drawCount_ = 0;
};

} // namespace fc::game
