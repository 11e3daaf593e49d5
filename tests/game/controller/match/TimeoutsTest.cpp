/*
 * Clears and refills a timer list from inside one of its own callbacks: the cleared b never runs,
 * c still runs within the same advance, and d follows one advance later.
 */
#include "game/controller/match/Timeouts.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

TEST(Timeouts, CallbacksAddAndClearDuringTheWalk)
{
    Timeouts timeouts;
    std::string calls;
    timeouts.add(1, [&] {
        timeouts.clear();
        for (int i = 0; i < 100; ++i)
            timeouts.add(5, {});
        timeouts.add(1, [&] { calls += "c"; });
        timeouts.add(2, [&] { calls += "d"; });
        calls += "a";
    });
    timeouts.add(1, [&] { calls += "b"; });

    timeouts.advance(1);
    EXPECT_EQ(calls, "ac");
    timeouts.advance(1);
    EXPECT_EQ(calls, "acd");
}

} // namespace
} // namespace fc::game
