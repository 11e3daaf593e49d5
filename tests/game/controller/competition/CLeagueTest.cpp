/*
 * Plays league matches, challenges and friendlies through a scripted club and checks attempts,
 * points, premium currency and the requests sent. Each test sets liveScore or the answer to a
 * purchase question first, then plays, then compares the model with the counters of the script.
 * The junior team stands for a team in a league, the first team for one without.
 */
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;

struct ClubLeague : testing::Test, ScriptedClub {
    ClubLeague() { start(); }

    Team& team() { return *me().juniorTeam; }
    League& league() { return *team().league; }
    int points() { return league().getLeagueTeam(team().teamId)->points; }
    auto played() { return std::ranges::count_if(league().matchs, &Match::completed); }
};

TEST_F(ClubLeague, ALiveDrawUsesAnAttemptAndAWinPlaysTheMatchday)
{
    const double attempts = team().juniorMatchCount();
    liveScore = {1, 1};
    playNext(juniorTeam());
    EXPECT_EQ(team().juniorMatchCount(), attempts - 1);
    EXPECT_TRUE(team().lostLastLeagueMatch);
    EXPECT_EQ(points(), 0);
    // The drawn fixture stays open, so the win below is played for the same matchday.
    EXPECT_EQ(played(), 0);

    liveScore = {2, 1};
    playNext(juniorTeam());
    EXPECT_EQ(sent("POST /league/matchs"), 2) << "the win, then the bots' results together";
    // Restarting first makes the points and results below come from what was reported, not from
    // what the client still held.
    restart();
    EXPECT_EQ(points(), 3);
    // Each team plays once per matchday, so ten teams would make five completed matches.
    EXPECT_EQ(played(), std::ssize(league().teams) / 2);
}

TEST_F(ClubLeague, WithoutAttemptsTheWaitMustBePaid)
{
    grant({.premium = 100});
    liveScore = {0, 1};
    // The count is copied once, because each defeat lowers it; comparing with the live count would
    // end the loop too early.
    for (double left = team().juniorMatchCount(); left > 0; --left)
        playNext(juniorTeam());
    const double premium = city().premium();
    const int starts = sent("POST /league/matchs/start");

    confirms = false;
    playNext(juniorTeam());
    EXPECT_EQ(sent("POST /league/matchs/start"), starts);
    confirms = true;
    playNext(juniorTeam());
    // One question was declined and one accepted, and only the accepted price leaves the premium
    // balance.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(city().premium(), premium - asked.back());
}

TEST_F(ClubLeague, ATeamOutsideAnyLeagueHasNoFixtureToPlay)
{
    ASSERT_EQ(me().team->league, nullptr) << "the first team joins a league on the player's word";
    EXPECT_FALSE(playNext(firstTeam()));
    EXPECT_EQ(sent("POST /league/matchs/start"), 0);
    EXPECT_TRUE(playNext(juniorTeam()));
}

TEST_F(ClubLeague, AChallengeIsReportedAndAFriendlyIsNot)
{
    CMatches& matches = *firstTeam().cmatches;
    const Ladder ladder = await(matches.getChallenges()).value();
    ASSERT_EQ(ladder.top3.size(), 3u);
    EXPECT_TRUE(ladder.top3.front()->testMatchReward);
    const int challenges = me().team->testMatchCount;

    EXPECT_EQ(outcome(matches.playFriendly(ladder.top3.front())), "");
    EXPECT_EQ(outcome(matches.playChallenge(ladder.opponents.front())), "");
    // Two matches were played since the count was read, but only the challenge uses one up.
    EXPECT_EQ(me().team->testMatchCount, challenges - 1);
}

} // namespace fc::test
