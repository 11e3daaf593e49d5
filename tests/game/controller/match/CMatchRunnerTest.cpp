/*
 * Runs whole matches through CMatchRunner and checks that they are reproducible, end correctly and
 * stay sound under odd input. A match takes its course from its seed and setup, so fixed seeds
 * give fixed scores, draw counts and hashes. Runs go straight to the end, to a given time or step
 * by step, and init returns a match to its start for a second run.
 */
#include "game/controller/match/CMatchRunner.h"

#include "game/model/team/Team.h"
#include "support/rules/TestMatch.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using test::MatchSetup;
using test::TestMatch;

/// A user who mashes the controls, and also touches beside the pitch.
void mash(Input& input, MathPseudoRandom& random)
{
    // A draw of 0 releases the stick and any higher one is capped to a full push. The angle is a
    // multiple of 45 degrees, so a draw of 3 points it to 135.
    input.direction =
        heading(random.pseudoRandomInt(0, 7) * portable::pi / 4) * std::min(random.pseudoRandomInt(0, 3), 1);
    input.pass = random.pseudoRandom() < 0.3;
    if (input.pass && random.pseudoRandom() < 0.2)
        input.point = {random.pseudoRandomNumber(-10, 110), random.pseudoRandomNumber(-10, 77)};
}

/// Fails when a position is undefined, or when the ball stays out of play for longer than a goal's celebration.
testing::AssertionResult playsSoundly(Match& match)
{
    CMatchRunner runner(match);
    // The user has a generator of his own, so his draws do not use up those of the match, and a
    // reported seed is enough to repeat the same input.
    MathPseudoRandom user(match.seed + 1000);
    double lastInPlay = 0;
    while (!match.over()) {
        for (MatchTeam& side : match.teams)
            if (side.input)
                mash(*side.input, user);
        runner.runTo(match.time + 0.5);

        // One undefined or infinite term makes the whole sum non-finite, so a single test at the
        // end covers every coordinate.
        double sum = match.ball.x + match.ball.y + match.ball.z;
        for (const MatchPlayer& player : match.players)
            sum += player.x + player.y;
        if (pitch::field.contains(match.ball.point()))
            lastInPlay = match.time;
        // A ball last seen in play at 20 s fails the run at the first check past 30 s.
        if (!std::isfinite(sum) || match.time - lastInPlay > 10)
            return testing::AssertionFailure() << "seed " << match.seed << " at " << match.time << " s";
    }
    return testing::AssertionSuccess();
}

// Stored matches are replayed from their seeds. A change that moves one of these rows rewrites their results.
TEST(CMatchRunner, ReplaysBitForBit)
{
    const struct {
        MatchSetup setup;
        std::array<int, 2> scores;
        int draws;
        std::uint64_t hash;
    } replays[] = {
        {{.seed = 1}, {0, 1}, 71058, 0x3a3c6c82e2b556b8},
        {{.seed = 2024, .duration = 180}, {1, 2}, 128671, 0xe146e242b5d6152a},
        {{.seed = 4999, .duration = 180, .homeRating = 12, .awayRating = 10}, {4, 1}, 100102, 0xe6363dbadb80f664},
        {{.seed = 1234567.8, .homeTactics = {.formation = "3-4-3"}, .awayTactics = {.formation = "5-4-1"}},
         {0, 1},
         67167,
         0x6130f7a0400410b4},
        {{.seed = 77, .duration = 900, .homeTactics = {.formation = "4-4-2", .passSpeed = 1, .dribbleRate = 0}},
         {7, 9},
         564057,
         0x8fae87515eaa9418},
    };
    for (const auto& [setup, scores, draws, hash] : replays) {
        SCOPED_TRACE(setup.seed);
        TestMatch match(setup);
        CMatchRunner runner(match);
        runner.runTo();
        // Scores may agree by chance. The draw count reveals an added or dropped random call, and
        // the hash a drift in the state that it covers.
        EXPECT_EQ(match.scores, scores);
        EXPECT_EQ(runner.drawCount(), draws);
        EXPECT_EQ(match.hash(), hash);
    }

    // The ball flies with the pitch's own gravity, whatever the class-wide setting of the launches says meanwhile.
    Ballistics::GRAVITY = 1.62;
    TestMatch match(replays[0].setup);
    CMatchRunner(match).runTo();
    // Put back before anything else runs, since later tests in the same process share this
    // setting.
    Ballistics::GRAVITY = Ballistics::DEFAULT_GRAVITY;
    EXPECT_EQ(match.hash(), replays[0].hash);
}

TEST(CMatchRunner, AWatchedRerunIsTheSameMatch)
{
    TestMatch match;
    CMatchRunner(match).runTo();
    const std::uint64_t unwatched = match.hash();

    // Starts the same two teams again from the kick-off. The hash has to be read before this, and
    // it must come out equal although sounds and comments are now recorded: recording may neither
    // draw random numbers nor touch hashed state.
    match.init(match.dom(), match.ext());
    match.enableSounds(true);
    match.enableComments(true);
    CMatchRunner(match).runTo();
    EXPECT_EQ(match.hash(), unwatched);
    EXPECT_GE(std::ranges::count(*match.sounds, SoundEvent::end), 1);
}

TEST(CMatchRunner, WhistlesOnStep101AndDrawsNothingBeforeStep135)
{
    TestMatch match;
    match.enableSounds(true);
    CMatchRunner runner(match);
    for (int step = 1; step <= 135; ++step) {
        runner.step();
        // The expected list is empty up to step 100 and holds exactly one start sound from step
        // 101 on, so a second whistle fails too.
        ASSERT_EQ(*match.sounds, std::vector(step >= 101 ? 1 : 0, SoundEvent::start)) << step;
        ASSERT_EQ(runner.drawCount() > 0, step == 135) << step;
    }
}

TEST(CMatchRunner, ATieThatMustBeBrokenGetsExtraTimeAndThenIsDrawnByLot)
{
    // The lot is worth three goals to its winner; one seed favours the home side and the other the
    // away side.
    for (const auto& [seed, scores] : {std::pair{5000.0, std::array{3, 0}}, {5.0, {0, 3}}}) {
        TestMatch match({.seed = seed, .duration = 1}); // It ends within the kick-off, so the lot is the first draw.
        match.noDraw = true;
        CMatchRunner(match).runTo();
        // Extra time adds half of the duration, 1 + 0.5; the tolerance leaves room for the length
        // of a step.
        EXPECT_NEAR(match.time, 1.5, 0.02);
        EXPECT_EQ(match.scores, scores);

        // Without the reset of the duration, a second run of this match would start with the extra
        // time already included.
        match.init(match.dom(), match.ext());
        EXPECT_EQ(match.duration, 1);
    }
}

TEST(CMatchRunner, AnOffsideReceiverConcedesAFreeKick)
{
    TestMatch match;
    match.enableComments(true);
    Input& input = match.side(true).input.emplace();
    CMatchRunner runner(match);
    runner.runTo(2.1);

    for (const auto& [index, x] : {std::pair{5, 80.0}, {9, 90.0}}) {
        match.home(index).place({x, 2});
        match.home(index).stop();
    }
    match.ball.player = &match.home(5);
    // The point is where home 9 stands, 10 m ahead of the holder at 80, so the pass is meant for
    // him. The assignment goes through the reference into the side's own input.
    input = {.direction = {0, 1}, .point = {90, 2}, .pass = true};
    runner.runTo(3.5);

    ASSERT_EQ(match.comments->size(), 1u);
    EXPECT_EQ(match.comments->front().type, Comment::Type::offside);
    EXPECT_TRUE(match.side(false).attack());
}

TEST(CMatchRunner, SurvivesEveryFormationAndAnyInput)
{
    double seed = 0;
    for (const std::string_view formation : DataStrategy::formations)
        for (int round = 0; round < 6; ++round) {
            TestMatch match({.seed = ++seed, .homeTactics = {.formation = std::string(formation)}});
            // Rounds 0 and 3 have no user, 1 and 4 one at home, 2 and 5 one away, so each
            // formation meets every case twice.
            if (round % 3 != 0)
                match.side(round % 3 == 1).input.emplace();
            EXPECT_TRUE(playsSoundly(match));
        }
}

TEST(CMatchRunner, SurvivesShortSides)
{
    for (const std::size_t players : {0, 1, 2, 7}) {
        TestMatch match;
        match.ext()->players.resize(players);
        // Needed after the resize, so that the match starts from the shortened squad. The user on
        // that side then has few players to steer, or none at all.
        match.init(match.dom(), match.ext());
        match.side(false).input.emplace();
        EXPECT_TRUE(playsSoundly(match)) << players;
    }
}

TEST(CMatchRunner, TheStrongerSideWins)
{
    int wins = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        // Index of the stronger side: odd seeds favour the away side and even ones the home side,
        // ten matches each, so an advantage of playing at home cannot decide the test.
        const int stronger = seed % 2;
        TestMatch match({.seed = 100.0 * seed,
                         .duration = 180,
                         .homeRating = stronger == 0 ? 120 : 100,
                         .awayRating = stronger == 1 ? 120 : 100});
        CMatchRunner(match).runTo();
        // A draw counts as no win for the stronger side.
        wins += match.scores.at(stronger) > match.scores.at(1 - stronger);
    }
    EXPECT_GE(wins, 17);
}

TEST(CMatchRunner, EachTacticChangesResults)
{
    const auto results = [](const Strategy& tactics) {
        std::vector<std::array<int, 2>> scores;
        for (double seed = 1; seed <= 6; ++seed) {
            TestMatch match({.seed = seed, .homeTactics = tactics});
            CMatchRunner(match).runTo();
            scores.push_back(match.scores);
        }
        return scores;
    };
    // The same six seeds are played with every tactic, and a single differing score among the six
    // is enough to tell two tactics apart.
    const auto usual = results({});
    EXPECT_NE(results({.passSpeed = 1}), usual);
    EXPECT_NE(results({.dribbleRate = 0}), usual);
    EXPECT_NE(results({.kickDistance = 1}), usual);
    EXPECT_NE(results({.markingRange = 1}), usual);
}

} // namespace
} // namespace fc::game
