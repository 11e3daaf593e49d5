#include "support/game/Monkey.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace fc::game {
namespace {

enum class Club { newcomer, tutorial, late };

/// MONKEY_EVENTS and MONKEY_SEEDS stretch a run: `MONKEY_EVENTS=100000 MONKEY_SEEDS=10 game-tests
/// --gtest_filter='*Monkey*'` plays ten seeds from each of these with a hundred thousand events each, and
/// MONKEY_FIRST_RUN skips that many seeds, for runs side by side.
int fromEnvironment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

struct MonkeyJourney : testing::TestWithParam<std::tuple<Club, unsigned>>, test::Monkey {
    void open(Club club)
    {
        if (club == Club::late)
            startLateClub();
        else
            start({.tutorial = club == Club::tutorial});
    }
};

TEST_P(MonkeyJourney, TheGameSurvivesRandomPlay)
{
    const auto [club, seed] = GetParam();
    open(club);
    const int events = fromEnvironment("MONKEY_EVENTS", 300);
    const int seeds = fromEnvironment("MONKEY_SEEDS", 1);
    // Runs side by side take different seeds with it.
    const int first = fromEnvironment("MONKEY_FIRST_RUN", 0);
    int played = 0;
    for (int run = first; run < first + seeds && !HasFailure(); ++run)
        played += play(seed + 1000 * run, events);
    RecordProperty("events", played);
    std::printf("The monkey played %d events\n", played);
}

/// Named so that a filter picks a club: `--gtest_filter='*Monkey*/late1'`.
std::string nameOf(const testing::TestParamInfo<MonkeyJourney::ParamType>& info)
{
    constexpr std::array names{"newcomer", "tutorial", "late"};
    const auto [club, seed] = info.param;
    return names[static_cast<int>(club)] + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney,
                         testing::Combine(testing::Values(Club::newcomer, Club::tutorial, Club::late),
                                          testing::Values(1u, 2u)),
                         nameOf);

} // namespace
} // namespace fc::game
