/*
 * Follows a match from its record through line-up, player moves and ball flight, mostly on a
 * ready-made TestMatch whose two teams are already lined up. Frames are stepped by hand with
 * enterFrame in seconds, so the expected positions can be worked out from speed and time. Most
 * checks place the players first, as searches and moves start from where they stand.
 */
#include "foundation/meta/JsonTable.h"
#include "game/model/team/Team.h"
#include "support/rules/TestMatch.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using test::TestMatch;
constexpr double degree = portable::pi / 180;

TEST(Match, TakesItsDurationInSecondsOrMillisecondsOrFromTheTables)
{
    // Up to 1000 the number is taken as seconds, while 1500 is read as milliseconds and becomes
    // 1.5. Zero means not given and takes 180. The time scale follows the converted value: 5400 /
    // 60 = 90 for a match of a minute.
    const std::pair<double, double> cases[] = {{60, 60}, {1000, 1000}, {1500, 1.5}, {0, 180}};
    for (const auto& [given, seconds] : cases) {
        const TestMatch match({.duration = given});
        EXPECT_EQ(match.duration, seconds);
        EXPECT_EQ(match.timeScale, 5400 / seconds);
    }
}

TEST(Match, TravelsAsARecord)
{
    Match match;
    JSONUtils::fromJSON(match, Record{{"matchId", 7},
                                      {"domTeamId", "1"},
                                      {"extTeamId", "2"},
                                      {"startTime", -5},
                                      {"scoreDom", nullptr},
                                      {"seed", 12},
                                      {"duration", 60}});
    EXPECT_TRUE(match.requiresSimulation());
    EXPECT_EQ(match.duration, 60);

    match.scores = {2, 1};
    // The running scores reach scoreDom and scoreExt here. Until then the match counts as
    // unplayed, as its null score says.
    match.complete();
    EXPECT_FALSE(match.requiresSimulation());
    // The numeric id comes back as text, type and step appear with their defaults, and the
    // duration that was read is not written.
    EXPECT_EQ(JSONUtils::toJSON(match), Value(Record{{"matchId", "7"},
                                                     {"type", 0},
                                                     {"step", 0},
                                                     {"startTime", -5},
                                                     {"domTeamId", "1"},
                                                     {"extTeamId", "2"},
                                                     {"scoreDom", 2},
                                                     {"scoreExt", 1},
                                                     {"seed", 12}}));

    UniqueReference ids;
    // Teams can be looked up by teamId from here on. Only team 2 is asked for through get, so team
    // 1 stays unknown and dom gives null, and won is then false in spite of the 2-1.
    ids.enrol<Team>("teamId");
    const auto away = ids.get<Team>("2");
    EXPECT_EQ(match.ext(&ids), away);
    EXPECT_EQ(match.dom(&ids), nullptr);
    EXPECT_FALSE(match.won(&ids));
}

TEST(Match, LinesUpTheFirstElevenInFreeSlotsAndMirrorsTheAwaySide)
{
    TestMatch match;
    const auto home = match.dom();
    home->players.push_back(std::make_shared<Player>());
    // Position 2 is now claimed twice and 40 lies beyond the eleven. Both players must land in a
    // slot left free, which here is the one of their own index.
    home->players[3]->position = 2;
    home->players[5]->position = 40;
    match.init(home, match.ext());
    // Changed after init on purpose: the side keeps the 0.5 it took then, so a later edit of the
    // team does not reach a match under way.
    home->strategy->passSpeed = 1;

    ASSERT_EQ(match.players.size(), 22u);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(match.home(i).position, i);
    EXPECT_EQ(match.away(0).point(), (Point{96, 33.5}));
    EXPECT_EQ(match.ball.player, &match.home(0));
    EXPECT_EQ(match.side(true).strategy.passSpeed, 0.5);

    // A missing team gives an empty side, and with no home player to kick off the ball has no
    // holder.
    match.init(nullptr, home);
    EXPECT_TRUE(match.side(true).players.empty());
    EXPECT_EQ(match.ball.player, nullptr);
}

TEST(MatchTeam, FindsPlayersWithinStrictBounds)
{
    TestMatch match;
    MatchTeam& side = match.side(true);
    const Point spot{70, 10};
    // Player 4 stands on the spot itself, while 6 and 7 are both exactly 1 away on either side.
    match.home(4).place(spot);
    match.home(6).place({71, 10});
    match.home(7).place({69, 10});

    EXPECT_EQ(side.getClosestPlayer(spot), &match.home(4));
    // The bounds are strict: min 0 shuts out player 4 at distance 0, and max 1 shuts out the two
    // at distance 1. Of those two equals the first in the list is returned.
    EXPECT_EQ(side.getClosestPlayer(spot, {.min = 0}), &match.home(6));
    EXPECT_EQ(side.getClosestPlayer(spot, {.min = 0, .max = 1}), nullptr);
    EXPECT_EQ(side.getPlayersInRange(spot, {.max = 2}).size(), 3u);
    EXPECT_EQ(side.getPlayersSortedByDistance(spot).back(), &match.home(0));
}

TEST(MatchPlayer, CutsAndStretchesItsMoves)
{
    TestMatch match;
    MatchPlayer& player = match.home(1);
    player.place({10, 10});
    player.move({20, 10}, {});
    // Ten units in 2 seconds is a speed of 5, so a frame of 0.015 moves him by 0.075.
    EXPECT_EQ(player.time, 2);
    player.enterFrame(0.015);
    EXPECT_DOUBLE_EQ(player.x, 10.075);

    player.place({10, 10});
    player.move({20, 10}, {.time = 0.2});
    // A time shorter than the way needs brings the target nearer: 0.2 s at speed 5 ends at 11.
    EXPECT_DOUBLE_EQ(player.xf, 11);
    player.keepRunning(0.4).stop();
    // Running on for 0.4 s moves the target to 10 + 5 × 0.4 = 12. The stop that follows neither
    // pulls it back nor ends the run.
    EXPECT_DOUBLE_EQ(player.xf, 12);
    EXPECT_EQ(player.state, State::run);
}

TEST(MatchPlayer, StaysForcedThroughItsFollowUps)
{
    TestMatch match;
    MatchPlayer& player = match.home(1);
    // A follow-up without a state keeps the present one, so he lies a while longer before he
    // stands.
    player.fall().then(std::nullopt, 1).then(State::stand, 1);
    for (const State expected : {State::fall, State::stand}) {
        player.enterFrame(1);
        // Asked for while he is forced and therefore ignored, which is why he is still at his
        // kickoff position at the end.
        player.move(pitch::center, {});
        EXPECT_EQ(player.state, expected);
    }
    player.enterFrame(1);
    EXPECT_FALSE(player.forceMove);
    EXPECT_EQ(player.point(), player.kickoffPosition);
}

TEST(Ball, FliesAsItWasAimed)
{
    // The second case is out of reach, as speed 10 carries 10.2 at most, so the ball goes off at
    // 30 degrees and drops at 8.83. The third passes a height of 2 at distance 30 and comes down
    // only at 37.68, and its duration is that of the whole flight.
    const struct {
        double speed, distance, height, degrees, landing, seconds;
    } cases[] = {{15, 20, 0, 30.33, 20, 1.545}, {10, 20, 0, 30, 8.83, 1.020}, {25, 30, 2, 18.12, 37.68, 1.586}};
    for (const auto& [speed, distance, height, degrees, landing, seconds] : cases) {
        Ball ball;
        ball.launch(speed, {0, distance}, height);
        EXPECT_NEAR(ball.trajectory.angle() / degree, degrees, 0.005);
        EXPECT_NEAR(ball.yf, landing, 0.005);
        EXPECT_NEAR(ball.duration(speed, {0, distance}, height), seconds, 0.0005);
        EXPECT_EQ(ball.predictHeight(10), 0);

        while (ball.bounces == 0)
            ball.enterFrame(0.015);
        // The bounce is noticed at the end of a frame, so the ball may be off by what it covers in
        // one.
        EXPECT_NEAR(ball.y, landing, speed * 0.015);
        // A bounce leaves about 0.7 of the speed, for instance 10.5 out of 15.
        EXPECT_NEAR(ball.trajectory.speed(), speed * 0.7, 0.1);
    }
}

TEST(Ball, CannotBePassedWithoutAHolder)
{
    TestMatch match;
    match.ball.pass(25, {80, 33.5});
    // The first pass took the ball from its holder, so this one has nobody to play it and must
    // leave target, power and last player alone.
    match.ball.pass(10, {0, 0});
    EXPECT_EQ(match.ball.lastPlayer, &match.home(0));
    EXPECT_NEAR(match.ball.xf, 80, 1e-9);
    EXPECT_EQ(match.ball.power, 0.5);
}

} // namespace
} // namespace fc::game
