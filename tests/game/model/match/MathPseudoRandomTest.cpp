/*
 * Checks the fixed table of pseudo-random values, the way a seed becomes a cursor into it, and the
 * scaling of draws to a range. A draw moves the cursor on and reads the entry there, so equal
 * seeds repeat the same sequence.
 */
#include "game/model/match/MathPseudoRandom.h"

#include "platform/runtime/Numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace fc::game {
namespace {

TEST(MathPseudoRandom, TheTableIsDistinctAndEven)
{
    const auto table = MathPseudoRandom::table();
    const std::set<double> sorted(table.begin(), table.end());
    EXPECT_EQ(sorted.size(), table.size());
    EXPECT_EQ(*sorted.begin(), 0.0001392611302435398);
    EXPECT_EQ(*sorted.rbegin(), 0.9999055708758533);

    std::array<int, 10> tenths{};
    for (const double value : table)
        ++tenths.at(static_cast<std::size_t>(value * 10));
    for (const int count : tenths)
        EXPECT_TRUE(count >= 468 && count <= 527) << count;
}

TEST(MathPseudoRandom, ASeedIsCutAndWrappedIntoTheTable)
{
    // The fraction and the sign are dropped and the rest is taken modulo 5000. Larger seeds first
    // wrap to 32 bits: 3e9 becomes -1294967296, which leaves 2296.
    const std::pair<double, int> cases[] = {{0.3, 0},           {12.7, 12},  {4999, 4999},
                                            {5000, 0},          {-9.5, 9},   {2147483647, 3647},
                                            {2147483648, 3648}, {3e9, 2296}, {notANumber, 0}};
    for (const auto& [seed, cursor] : cases) {
        MathPseudoRandom random(seed);
        EXPECT_EQ(random.randomSeed(), cursor) << seed;
        EXPECT_EQ(random.pseudoRandom(), MathPseudoRandom::table()[(cursor + 1) % 5000]) << seed;
    }
}

TEST(MathPseudoRandom, ScalesItsDraws)
{
    MathPseudoRandom random;
    EXPECT_NEAR(random.pseudoRandomNumber(-1, 1), -0.0692, 1e-4);
    std::set<int> seen;
    for (int i = 0; i < MathPseudoRandom::period; ++i)
        seen.insert(random.pseudoRandomInt(-1, 2));
    // Both ends belong to the range, and one full period is enough to meet each number.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

} // namespace
} // namespace fc::game
