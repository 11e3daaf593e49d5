/*
 * Stages single situations and calls the rules of the match directly: offside, passes, duels,
 * shots, restarts and the user's controls. The tests share a fixture with one match, its ball and
 * one run. Its helpers place players, give one the ball or send it off the pitch, and `wait`
 * advances time, which kicks and restarts need because they act after a delay. Home attacks
 * towards x = 100 on a pitch 67 wide, and run.init() separates situations within a test.
 */
#include "game/controller/match/BallOut.h"
#include "game/controller/match/Duels.h"
#include "game/controller/match/Kicks.h"
#include "game/controller/match/ManualControl.h"
#include "game/controller/match/Movement.h"
#include "game/controller/match/PassSearch.h"
#include "support/rules/TestMatch.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

/// Staged situations. Everybody else stands at his kick-off position.
class MatchRules : public testing::Test {
protected:
    MatchRules()
    {
        match.enableSounds(true);
        match.enableComments(true);
        // Offside is judged against the last defender, so both sides need one before any rule is
        // called.
        for (MatchTeam& side : match.teams)
            side.updateLastDefender();
    }

    static MatchPlayer& put(MatchPlayer& player, Point point)
    {
        player.place(point);
        // Placing alone would leave him his earlier movement. The returned reference lets callers
        // set an attribute in the same expression.
        return player.stop();
    }

    MatchPlayer& hold(MatchPlayer& player, Point point)
    {
        ball.place(point);
        // Possession is assigned outright, without an interception, so no duel is fought and no
        // random number drawn.
        ball.player = &player;
        return put(player, point);
    }

    /// Lets the moves and the delayed calls go on, with nobody deciding anything but the keeper.
    void wait(double seconds)
    {
        // Time passes in whole steps, so a wait may run over by part of one: wait(1) takes 67
        // steps, or 1.005 s.
        for (; seconds > 0; seconds -= 0.015) {
            run.timeouts.advance(0.015);
            match.enterFrame(0.015);
            if (!pitch::field.contains(ball.point()))
                handleBallOutside(run);
            // While play is paused, as after a goal, the keeper must not react to the ball.
            if (run.pauseTime == 0)
                duels::checkGoalJump(run);
        }
    }

    /// The ball, last played by that player, leaves the pitch between the two points.
    void leave(MatchPlayer& player, Point from, Point to, double height = 1)
    {
        hold(player, from);
        // Passing from the holder makes him the last player, by whom the restart is judged. The
        // aim extends the short step twentyfold: from x = 99.9 to 100.1 it lies at 103.9.
        ball.pass(20, from + (to - from) * 20);
        // No frame has run in between, so both ends of the step over the line are set by hand.
        ball.lastX = from.x;
        ball.lastY = from.y;
        ball.place(to);
        ball.z = ball.lastZ = height;
        handleBallOutside(run);
    }

    // Declared before the ball reference and the run, which are initialised from it.
    test::TestMatch match;
    Ball& ball = match.ball;
    MatchRun run{match};
};

TEST_F(MatchRules, OffsideIsBeyondTheLastDefenderAndNotBehindTheBall)
{
    // Distances run along the attack. Level with the defender at 85 he is onside, at 86 offside,
    // even when level with the ball; a ball at 87 puts him onside again. The last two rows show
    // that x = 50 already counts as the rivals' half, while 49 does not.
    const struct {
        double x, ballX, defenderX;
        bool ownBall, offside;
    } cases[] = {{86, 60, 85, true, true},  {85, 60, 85, true, false},  {86, 86, 85, true, true},
                 {86, 87, 85, true, false}, {86, 60, 85, false, false}, {50, 30, 40, true, true},
                 {49, 30, 40, true, false}};
    for (const bool dom : {true, false})
        for (const auto& [x, ballX, defenderX, ownBall, offside] : cases) {
            // Mirrors the table for the away side, where 86 becomes 14.
            const auto at = [dom](double along) { return Point{dom ? along : 100 - along, 20}; };
            MatchTeam& side = match.side(dom);
            hold(match.side(dom == ownBall).players[5], at(ballX));
            side.opponent().lastDefender = &put(side.opponent().players[1], at(defenderX));
            EXPECT_EQ(movement::isOffSide(put(side.players[9], at(x)), ball), offside) << dom << " " << x;
        }
}

TEST_F(MatchRules, TheNextDefenderIsRatherAheadThanBehind)
{
    const MatchPlayer& holder = hold(match.home(9), {30, 5});
    put(match.away(0), {31, 5});
    put(match.away(1), {28, 5});
    put(match.away(2), {37, 5});
    // The rival 7 m ahead is preferred to the one 2 m behind. Naming him as the second argument
    // leaves him out, and the one behind follows. Away 0 is nearest of all, yet is returned by
    // neither call.
    EXPECT_EQ(movement::getNextDefender(holder), &match.away(2));
    EXPECT_EQ(movement::getNextDefender(holder, &match.away(2)), &match.away(1));
}

TEST_F(MatchRules, APassGoesIntoTheRunOfTheFurthestFreeMate)
{
    hold(match.home(1), {15, 5});
    // Parks the other mates in a far corner, so that only the two placed next can receive the
    // pass.
    for (int i = 2; i < 11; ++i)
        put(match.home(i), {5, 60});
    put(match.home(2), {25, 5});
    put(match.home(3), {15, 15});
    EXPECT_GT(findPassTarget(ball).value().x, 25);

    // Stands in the run of mate 2, so the pass turns to mate 3 at the side. Once he has fallen as
    // well, the result is empty.
    put(match.away(1), {28, 5});
    EXPECT_GT(findPassTarget(ball).value().y, 15);
    match.home(3).fall();
    EXPECT_FALSE(findPassTarget(ball));
}

TEST_F(MatchRules, APassIsSafeFromARivalWhoIsAnyLaterThanTheMateByMoreThanTheMargin)
{
    // A pass out of reach falls 20 m from the holder and some 9.5 m short of the mate, who needs longer to get there
    // than the ball does. A rival straight across is as late as the mate when he stands 3 m further away.
    hold(match.home(1), {40, 20});
    for (int i = 2; i < 11; ++i)
        put(match.home(i), {5, 60});
    for (int i = 0; i < 11; ++i)
        put(match.away(i), {99, 66});
    const MatchPlayer& mate = put(match.home(2), {69.05, 20});
    const Point landing = findPassTarget(ball).value();

    // Times to the landing point are distance / (speed factor x 5), at the sprint's factor.
    constexpr double sprint = 1.2 * 5;
    constexpr double margin = 0.5;
    const double mateTime = mate.getDistance(landing) / sprint;
    MatchPlayer& rival = match.away(1);
    // He steps away one representable value at a time: the pass is safe from the first spot at which he is later by
    // more than the margin, and not a step before.
    double y = landing.y - mate.getDistance(landing) - 3;
    // Three metres at 6 m/s are the margin of 0.5 s, so the starting spot is the limit up to
    // rounding. Going back eight values makes the walk begin where the pass is still refused.
    for (int ulp = 0; ulp < 8; ++ulp)
        y = std::nextafter(y, landing.y);
    bool crossed = false;
    for (int ulp = 0; ulp < 64 && !crossed; ++ulp, y = std::nextafter(y, 0.0)) {
        put(rival, {landing.x, y});
        // Keep this order of operations: an equivalent formula may round differently and move the
        // crossing by one value.
        crossed = rival.getDistance(landing) / sprint - margin > mateTime;
        SCOPED_TRACE(y);
        EXPECT_EQ(findPassTarget(ball).value_or(Point{}) == landing, crossed);
    }
    // Guards against a walk that stays on one side of the limit and so proves nothing about it.
    EXPECT_TRUE(crossed);
}

TEST_F(MatchRules, EachTackleInARowWearsTheHolderMoreUntilHeLosesTheBall)
{
    MatchPlayer& holder = hold(match.home(9), {60, 30});
    holder.attack = holder.attackMax = 100;
    int tacklers = 0;
    // The first tackle costs the holder 10 and the second 20, from 100 to 90 to 70. The third
    // takes the ball, after which his attack is back at 100 and that tackler has paid 10 of his
    // defence.
    for (const double attackLeft : {90, 70, 100}) {
        MatchPlayer& tackler = put(match.away(++tacklers), {61, 30});
        tackler.defense = tackler.defenseMax = 60;
        duels::tackle(run, holder, tackler);
        EXPECT_EQ(holder.attack, attackLeft);
        EXPECT_EQ(tackler.defense, tacklers < 3 ? 60 : 50);
    }
    EXPECT_EQ(ball.player, &match.away(3));
    EXPECT_EQ(holder.state, State::fall);
}

TEST_F(MatchRules, OnlyALowFallingBallIsTakenAndEqualsDrawForIt)
{
    hold(match.home(5), {50, 10});
    ball.pass(15, {60, 10});
    MatchPlayer& first = put(match.home(6), {50.5, 10});
    // The first ball is still rising, and the second falls but is at 1.5, just too high; only the
    // third, falling at 1.4, is taken.
    for (const auto& [lastZ, z] : {std::pair{0.5, 0.6}, {1.6, 1.5}, {1.5, 1.4}}) {
        EXPECT_EQ(ball.player, nullptr);
        ball.lastZ = lastZ;
        ball.z = z;
        duels::intercept(run, first);
    }
    EXPECT_EQ(ball.player, &first);

    // He stands 0.5 m from the ball like the first player, on the other side. The single draw
    // shows that the first interception, with nobody to contest it, needed none.
    duels::intercept(run, put(match.away(6), {49.5, 10}));
    EXPECT_EQ(run.rng.drawCount(), 1);
    EXPECT_EQ(ball.player, &match.away(6)); // The seed's first draw is below a half.
}

TEST_F(MatchRules, TheKeeperSavesWhatIsWeakerThanHisDefence)
{
    MatchPlayer& keeper = match.away(0);
    keeper.defense = 101;
    hold(match.home(9), {88, 33}).attack = 100;
    kicks::kickToGoal(run);
    wait(1);
    EXPECT_EQ(ball.player, &keeper);
    EXPECT_EQ(keeper.defense, 91);
    EXPECT_EQ(*match.sounds, (std::vector{SoundEvent::kick, SoundEvent::fail}));

    run.init();
    // The save cost the keeper 10, so 91 now merely equals his defence. A tie is a goal, which
    // also restores his defence to its maximum.
    hold(match.home(9), {88, 33}).attack = 91;
    kicks::kickToGoal(run);
    wait(1);
    EXPECT_EQ(match.scores[0], 1);
    EXPECT_EQ(keeper.defense, keeper.defenseMax);
}

TEST_F(MatchRules, AKeeperWhomThePassMeetsWhereHeStandsCatchesItAndClearsIt)
{
    MatchPlayer& keeper = put(match.away(0), {97, 33.5});
    hold(match.home(9), keeper.point());
    ball.pass(20, {110, 33.5});
    duels::checkGoalJump(run);
    EXPECT_EQ(keeper.time, 0);
    wait(0.1);
    EXPECT_EQ(ball.player, &keeper);
    wait(1.5);
    EXPECT_NE(ball.player, &keeper);
}

TEST_F(MatchRules, AKickNeverLeavesOnceTheBallIsLost)
{
    hold(match.home(9), {88, 33});
    kicks::kickToGoal(run);
    // The rival gets the ball between the start of the kick and its delayed release, which must
    // then do nothing.
    hold(match.away(2), {88, 33});
    wait(1);
    EXPECT_EQ(ball.player, &match.away(2));
}

TEST_F(MatchRules, AnOwnGoalCountsForTheOthersAndEndsInAKickOff)
{
    leave(match.home(2), {0.1, 33}, {-0.1, 33});
    EXPECT_EQ(match.scores, (std::array{0, 1}));
    // The goal goes to the away side, but the event keeps the side of the player who scored it.
    EXPECT_TRUE(match.events.at(0).dom);

    wait(3);
    EXPECT_TRUE(pitch::goals.contains(ball.point()));
    EXPECT_EQ(match.cameraTarget, &match.away(9));
    EXPECT_EQ(run.rng.drawCount(), 11);
    // After 3 s the ball still lay in the goal; 5.1 s after the goal it is on the centre spot, and
    // home, who conceded, has the kick-off.
    wait(2.1);
    EXPECT_EQ(match.cameraTarget, &ball);
    EXPECT_EQ(ball.point(), pitch::center);
    EXPECT_TRUE(match.side(true).attack());
}

TEST_F(MatchRules, APostSendsTheBallBackAtAnyHeight)
{
    leave(match.home(9), {99.9, 29.25}, {100.1, 29.25}, 5);
    // The ball's target lies inside the pitch again and nothing is paused: play simply goes on.
    EXPECT_LT(ball.xf, 100);
    EXPECT_EQ(run.pauseTime, 0);
    EXPECT_EQ(ball.lastPlayer, &match.home(9));
}

TEST_F(MatchRules, AMissGivesAGoalKickOrACorner)
{
    // A ball exactly at goal height is already a miss. The attacker touched it last, so the away
    // keeper gets it; below, an away player did, which makes it a corner.
    leave(match.home(9), {99.9, 33}, {100.1, 33}, DataMatch::goalHeight);
    wait(1.1);
    EXPECT_EQ(ball.player, &match.away(0));

    leave(match.away(2), {99.9, 50}, {100.1, 50});
    EXPECT_EQ(ball.player, &match.home(7));
    EXPECT_EQ(ball.point(), (Point{100, 67}));
    wait(1.5);
    EXPECT_NEAR(ball.xf, 90, 10);
    EXPECT_EQ(match.scores, (std::array{0, 0}));

    // Through the corner point itself: the goal line wins over the touchline.
    run.init();
    leave(match.away(2), {99.9, 66.9}, {100.1, 67.1});
    EXPECT_EQ(ball.player, &match.home(7));
    EXPECT_EQ(match.comments->back().type, Comment::Type::corner);
}

TEST_F(MatchRules, ABallThatRunsAlongALineLeavesOverTheOtherOne)
{
    const struct {
        Point from, to;
        Comment::Type restart;
    } cases[] = {
        {{2, 0}, {-0.5, 0}, Comment::Type::corner},  // along the touchline, over the goal line
        {{0, 2}, {0, -0.5}, Comment::Type::throwin}, // along the goal line, over the touchline
    };
    for (const auto& [from, to, restart] : cases) {
        run.init();
        match.comments->clear();
        leave(match.home(3), from, to);
        ASSERT_FALSE(match.comments->empty()) << from.x;
        EXPECT_EQ(match.comments->back().type, restart);
        EXPECT_EQ(ball.point(), Point{}) << "the ball went out at the corner flag";
        ASSERT_TRUE(ball.player);
        // Home touched the ball last, so both restarts belong to the away side.
        EXPECT_FALSE(ball.player->team->dom);
    }

    // A ball that goes straight up behind the goal line heads nowhere, so the keeper does not dive at it.
    run.init();
    hold(match.home(3), {101, 33.5});
    ball.pass(10, ball.point(), 2);
    ASSERT_EQ(ball.xf, ball.x);
    duels::checkGoalJump(run);
    // One frame applies whatever the jump check decided, so an undefined direction would show in
    // the keeper's position.
    match.enterFrame(0.015);
    EXPECT_TRUE(std::isfinite(match.away(0).x + match.away(0).y));
    EXPECT_NE(match.away(0).state, State::jump);
}

TEST_F(MatchRules, AThrowInGoesToAnOnsideMateHoweverHighTheBallLeft)
{
    for (const double height : {1.0, 5.0}) {
        run.init();
        leave(match.away(5), {84, 66.9}, {84, 67.1}, height);
        wait(0.9);
        ASSERT_TRUE(ball.player && ball.player->team->dom) << height;
        wait(0.2);
        // The ball crossed at {84, 67}, and the throw goes 1 m ahead and 5 m into the pitch.
        EXPECT_LT(distance(ball.target(), {85, 62}), 1e-9);
    }
}

TEST_F(MatchRules, AThrowInByTheGoalLineIsPlayedBackPastTheThrower)
{
    // With the last defender out of the way, only the goal line turns the receiver round.
    match.side(false).lastDefender = &put(match.away(0), {99.5, 33});
    leave(match.away(5), {98, 66.9}, {98, 67.1});
    wait(1.1);
    ASSERT_TRUE(ball.player == nullptr && ball.lastPlayer->team->dom);
    // From {98, 67} the throw goes 5 m back instead of ahead, and again 5 m in.
    EXPECT_LT(distance(ball.target(), {93, 62}), 1e-9);
}

TEST_F(MatchRules, TheButtonPassesAlongTheStickOrShootsOnceTheHolderIsFree)
{
    Input& input = match.side(true).input.emplace(Input{.direction = {0, 1}, .pass = true});
    hold(match.home(8), {40, 23.5}).keepRunning(0.1);
    handleInput(run);
    // A press while the holder is still busy is kept, and carried out by the later call once he is
    // free.
    EXPECT_TRUE(input.pass);
    wait(0.2);
    handleInput(run);
    EXPECT_EQ(match.comments->at(0).player2, match.home(10).player);

    // Nobody near the probes off the pitch: the ball goes to whoever is nearest to the farthest one, unannounced.
    hold(match.home(8), {40, 2});
    input = {.direction = {0, -1}, .pass = true};
    handleInput(run);
    // The farthest probe lies 25 m along the stick, from y = 2 to -23. The holder is excluded, or
    // he could be the nearest himself.
    const MatchPlayer* nearest = match.side(true).getClosestPlayer(
        {40, -23}, {}, [&](const MatchPlayer& player) { return &player != &match.home(8); });
    EXPECT_NEAR(match.home(8).getAngle(ball.target()), match.home(8).getAngle(nearest->point()), 1e-9);
    EXPECT_EQ(match.comments->size(), 1U);

    hold(match.home(9), {60, 30});
    input = {.point = {70, 20}, .pass = true};
    handleInput(run);
    EXPECT_LT(distance(ball.target(), {70, 20}), 1e-9);

    hold(match.home(9), {85, 30});
    input = {.direction = {1, 0}, .pass = true};
    handleInput(run);
    EXPECT_EQ(match.home(9).state, State::shoot);
    EXPECT_EQ(run.rng.drawCount(), 0);
}

TEST_F(MatchRules, TheUserSteersOneDefenderAndChangesHim)
{
    Input& input = match.side(false).input.emplace(Input{.direction = {-1, 0}});
    hold(match.home(9), {50, 33});
    handleInput(run);
    EXPECT_TRUE(match.away(10).showCircle);
    // The steered defender moves at 1.3 times the sprint factor of 1.2.
    EXPECT_DOUBLE_EQ(match.away(10).moveSpeed, 1.2 * 1.3);

    // Without the ball the button changes the steered defender; with a point, as below, it picks
    // the one near the touch, here the keeper.
    input.pass = true;
    handleInput(run);
    EXPECT_EQ(input.defender, &match.away(9));

    input.pass = true;
    input.point = {99, 33};
    handleInput(run);
    EXPECT_EQ(input.defender, &match.away(0));
}

} // namespace
} // namespace fc::game
