/*
 * Runs one seeded match in several ways, at once, frame by frame, sought to another time or
 * concluded early, and compares how the runs end. The fixture supplies a local session and makes
 * the matches, and a run hands back a pending result that the tests await or query with
 * resolved(). Further cases cover pausing, stalls and a forfeit.
 */
#include "game/controller/play/CMatchMaker.h"
#include "game/model/match/Match.h"
#include "support/game/Journey.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;

struct MatchDriver : testing::Test, Journey {
    MatchDriver() { start({.local = true}); }

    CMatchMaker& driver() { return *cmain().cmatchmaker; }

    // Gives a new match on each call, since a run changes the match it is given. The seed is
    // fixed, so that the endings can be compared exactly.
    std::shared_ptr<Match> fixture()
    {
        auto match = driver().createMatch(me().team, me().juniorTeam);
        match->seed = 4711;
        match->duration = 40;
        match->init(match->dom(), match->ext());
        return match;
    }

    static auto ending(const Match& match)
    {
        return std::tuple(match.scoreDom, match.scoreExt, match.time, match.ball.x, match.ball.y);
    }
};

TEST_F(MatchDriver, OneSeedGivesOneMatchHoweverItIsRun)
{
    const auto caughtUp = await(driver().bruteforce(fixture())).value();
    ASSERT_TRUE(caughtUp->completed());
    EXPECT_EQ(ending(*await(driver().simulate(fixture())).value()), ending(*caughtUp));
    EXPECT_EQ(ending(*await(driver().play(fixture(), 4)).value()), ending(*caughtUp));

    const auto sought = fixture();
    const auto watched = driver().play(sought, 4);
    advance(5000);
    // Five seconds at speed 4 bring the time to about 20, so this seeks back to about 10, and the
    // ending must still come out the same.
    driver().runTo(sought, sought->time - 10);
    EXPECT_NEAR(sought->time, 10, 0.2);
    EXPECT_EQ(ending(*await(watched).value()), ending(*caughtUp));

    // Where no frame is to come, the rest is played at once, and the runs of the match end with it.
    const auto concluded = fixture();
    const auto live = driver().play(concluded);
    advance(2000);
    const auto rest = driver().simulate(concluded);
    driver().conclude(concluded);
    EXPECT_TRUE(live.resolved());
    EXPECT_EQ(ending(*concluded), ending(*caughtUp));
    // conclude has settled live by now, while rest is given two frames to follow.
    frames(2);
    EXPECT_TRUE(rest.resolved());
    EXPECT_EQ(ending(*concluded), ending(*caughtUp));
}

TEST_F(MatchDriver, AWatchedMatchPausesAndCanBeFinishedAtOnce)
{
    const auto match = fixture();
    const auto watched = driver().play(match);
    advance(1000);
    EXPECT_NEAR(match->time, 1, 0.05);
    jump(5000);
    EXPECT_LT(match->time, 1.1) << "a stall is not made up for";

    match->paused = true;
    const double pausedAt = match->time;
    advance(1000);
    EXPECT_EQ(match->time, pausedAt);

    const auto finished = driver().simulate(match);
    frames(5);
    EXPECT_TRUE(watched.resolved());
    EXPECT_TRUE(finished.resolved());
}

TEST_F(MatchDriver, TenPlayersForfeit)
{
    // With one player short of eleven the match is settled 0-3 without being played, hence the
    // time of 0.
    me().team->players.resize(10);
    const auto match = await(driver().play(fixture())).value();
    EXPECT_EQ(match->scoreDom, 0);
    EXPECT_EQ(match->scoreExt, 3);
    EXPECT_EQ(match->time, 0);
}

} // namespace fc::test
