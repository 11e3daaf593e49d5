/*
 * Advances the match by one fixed step: delayed actions and movement come first, then a ball that
 * has left the pitch, then what the players decide. All these stages share `run_`, and
 * `ball.player` picks the path: a holder shoots, passes or runs on while a defender presses him,
 * and a free ball is chased and disputed. One step can take both paths. The order of the calls and
 * of the random draws is part of the result, so moving, adding or skipping a draw changes every
 * later one for the same seed.
 */
#include "game/controller/match/CMatchRunner.h"

#include "game/controller/match/BallOut.h"
#include "game/controller/match/Duels.h"
#include "game/controller/match/Kicks.h"
#include "game/controller/match/ManualControl.h"
#include "game/controller/match/Movement.h"
#include "game/controller/match/PassSearch.h"
#include "game/controller/match/SetPieces.h"

namespace fc::game {
namespace {

using portable::square;

// In metres, and compared as squares. A defender 3 m away cannot tackle yet, but he can already
// make the holder look for a pass.
constexpr double tackleRange = 2;
constexpr double pressureRange = 4;
/// From here the holder shoots even when he has no attack left.
constexpr double pointBlank = 0.7 * DataMatch::goalWidth;
/// The chance, on each step, that a player with nothing to do looks for his place.
constexpr double driftChance = 0.1;

} // namespace

void CMatchRunner::step()
{
    Match& match = run_.match;
    // Time has to advance here too, or `runTo` would never end.
    if (match.side(true).players.empty() || match.side(false).players.empty()) {
        match.time += stepDuration; // There is nobody to play against.
        return;
    }

    if (match.time == 0) {
        setPieces::kickoff(run_, match.side(true));
        run_.timeouts.add(1.5, [this] { run_.sound(SoundEvent::start); });
    }
    if (isNear(match.duration - 1))
        run_.sound(SoundEvent::end);

    run_.timeouts.advance(stepDuration);
    match.enterFrame(stepDuration);
    if (!pitch::field.contains(run_.ball.point()))
        handleBallOutside(run_);
    if (match.noDraw && isNear(match.duration) && match.scores[0] == match.scores[1])
        breakTie();
    // A pause stops decisions and input only; delayed actions, movement and the clock above have
    // already run. The clamp to 0 matters, since the test is for exactly 0.
    if (run_.pauseTime != 0) {
        run_.pauseTime = std::max(run_.pauseTime - stepDuration, 0.0);
        return;
    }

    for (MatchTeam& side : match.teams)
        side.updateLastDefender();
    movePlayersOffTheBall();
    if (run_.ball.player)
        playHeldBall(*run_.ball.player);
    if (!run_.ball.player) // Also when the holder has just passed.
        playFreeBall();
    handleInput(run_);
}

void CMatchRunner::runTo(double time)
{
    while (run_.match.time < time && !run_.match.over())
        step();
}

// The clock moves in steps of 0.015, so it may never equal a given time exactly.
bool CMatchRunner::isNear(double time) const
{
    return std::abs(run_.match.time - time) < stepDuration;
}

void CMatchRunner::breakTie()
{
    Match& match = run_.match;
    if (!match.overtime)
        return match.startOvertime();
    // Still level after overtime: a seeded draw replaces the score, so 2-2 becomes 3-0 or 0-3, and
    // the level-score test in `step` no longer holds.
    const bool homeWins = run_.rng.pseudoRandomInt(0, 1) == 0;
    match.scores = {homeWins ? 3 : 0, homeWins ? 0 : 3};
}

void CMatchRunner::movePlayersOffTheBall()
{
    const Ball& ball = run_.ball;
    const bool possessionChanged = ball.player && ball.lastPlayer && ball.player->team != ball.lastPlayer->team;
    // Side by side, which is the players' own order.
    for (MatchTeam& side : run_.match.teams) {
        const movement::OffsideTest isOffSide(side, ball);
        for (MatchPlayer& player : side.players) {
            player.showValue = player.showCircle = false;
            if (&player == ball.player)
                continue;
            // The draw comes last in the condition, so a busy player uses up no random number
            // unless possession has just changed sides.
            if (isOffSide(player))
                movement::leaveOffSide(player, ball);
            else if ((possessionChanged || player.state == State::idle) && run_.random() < driftChance)
                movement::autoMove(run_, player);
        }
    }
}

void CMatchRunner::playHeldBall(MatchPlayer& holder)
{
    MatchPlayer* defender = movement::getNextDefender(holder);
    const std::optional<Input>& input = holder.team->input;
    if (!holder.forceMove && !(input && input->steering()))
        decide(holder, defender);
    holder.showValue = true;

    if (!defender)
        return;
    defender->showValue = true;
    if (defender->forceMove)
        return;
    // `decide` may have sent the ball away by now; `tackle` then does nothing, as it checks who
    // has the ball.
    if (defender->getDistanceSquare(holder.point()) <= square(tackleRange) && !holder.isGoal())
        duels::tackle(run_, holder, *defender);
    else
        movement::press(*defender, holder);
}

void CMatchRunner::decide(MatchPlayer& holder, const MatchPlayer* defender)
{
    const double distance = holder.getDistanceToGoal();
    const bool inRange = distance < holder.team->strategy.getKickDistance();
    // Duels can wear attack down to 0. Such a holder tries to pass even within range, unless he is
    // at point-blank distance.
    if ((inRange && holder.attack != 0) || distance < pointBlank)
        return kicks::kickToGoal(run_);

    if (inRange || isPressed(holder, defender)) {
        if (const std::optional<Point> target = findPassTarget(run_.ball))
            return kicks::autoPass(run_, *target);
        if (MatchPlayer* mate = holder.team->getClosestPlayer(holder.point(), {.min = 0}))
            movement::unmark(*mate);
    }
    movement::runToGoal(holder);
}

bool CMatchRunner::isPressed(const MatchPlayer& holder, const MatchPlayer* defender)
{
    if (!defender)
        return false;
    // The draw is made however far away the defender is.
    const MatchTeam& side = *holder.team;
    // With attack 50 and rates that add up to 1, a draw of 1.5 gives 75, and a defender of 80
    // within 4 m presses him; a draw of 2 gives 100, and he does not.
    const double daring =
        holder.attack * (side.strategy.getDribbleRate() + side.ai.dribbleRateMalus) * run_.random(1, 3);
    return defender->defense >= daring && defender->getDistanceSquare(holder.point()) < square(pressureRange);
}

void CMatchRunner::playFreeBall()
{
    const Ball& ball = run_.ball;
    for (const MatchTeam& side : run_.match.teams) {
        if (MatchPlayer* chaser = side.getClosestPlayer(ball.target(), {}, isNotGoal); chaser && !chaser->forceMove) {
            movement::runAfterBall(run_, *chaser);
            chaser->showValue = true;
        }
        // Nobody can take a ball that is out of reach overhead, so the search would be wasted then.
        if (!duels::isPlayable(ball))
            continue;
        // If the first side has just taken the ball, a second player within reach gets a duel for
        // it, so coming first in the loop does not settle it.
        if (MatchPlayer* near = side.getClosestPlayer(ball.point(), {.max = duels::reach}); near && !near->forceMove)
            duels::intercept(run_, *near);
    }
    if (ball.player)
        onBallTaken(*ball.player);
    duels::checkGoalJump(run_);
}

void CMatchRunner::onBallTaken(MatchPlayer& receiver)
{
    if (receiver.time != 0)
        receiver.keepRunning(0.2);
    if (std::ranges::count(run_.offside, &receiver) > 0) {
        run_.comment(Comment::Type::offside);
        setPieces::freekick(run_, receiver.team->opponent(), run_.ball.point());
    }
    // Cleared whoever takes the ball, so that an old entry cannot penalise a later reception.
    run_.offside.clear();
}

} // namespace fc::game
