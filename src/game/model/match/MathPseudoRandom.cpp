#include "game/model/match/MathPseudoRandom.h"

#include "platform/runtime/Numbers.h"

#include <cstdlib>
#include <random>

namespace fc::game {

const double MathPseudoRandom::values[period] = {
#include "game/model/match/RandomTable.inc"
};

void MathPseudoRandom::setRandomSeed(double seed)
{
    cursor_ = std::abs(toInt32(seed) % period);
}

void MathPseudoRandom::randomize()
{
    // Not the loop's random source: the server's threads have no loop.
    cursor_ = static_cast<int>(std::random_device()() % period);
}

} // namespace fc::game
