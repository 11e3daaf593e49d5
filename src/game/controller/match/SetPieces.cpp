/*
 * Each restart places the players, hands the ball to a taker and leaves a timeout that plays it
 * when the pause is about over. The order is fixed: run.init() and timeouts.clear() cancel pending
 * calls, so the new one is added after them. The callbacks hold references to the run, the side
 * and the players, which must outlive them. A goal chains through goal(), celebrate() and
 * kickoff() by such timeouts.
 */
#include "game/controller/match/SetPieces.h"

#include "game/controller/match/Kicks.h"

namespace fc::game::setPieces {
namespace {

constexpr std::size_t cornerTakerIndex = 7;
/// Whom the camera follows after an own goal.
constexpr std::size_t strikerIndex = 9;
constexpr double celebrationTime = 3;
// For the search for a receiver, made once the taker stands on the spot itself.
constexpr MatchTeam::Range offTheSpot{.min = 0};

void giveBall(MatchRun& run, MatchPlayer& taker, Point spot)
{
    taker.place(spot);
    run.ball.place(spot);
    run.ball.player = &taker;
}

/// The keeper stands in when the side has nobody else.
MatchPlayer& nearestOutfield(const MatchTeam& side, Point spot, MatchTeam::Range range = {})
{
    MatchPlayer* nearest = side.getClosestPlayer(spot, range, isNotGoal);
    return nearest ? *nearest : side.keeper();
}

/// Brings the nearest outfield player to the spot, and gives the one whom he will play the ball to.
MatchPlayer& prepareRestart(MatchRun& run, const MatchTeam& side, Point spot)
{
    MatchPlayer& taker = nearestOutfield(side, spot);
    taker.init();
    giveBall(run, taker, spot);
    return nearestOutfield(side, spot, offTheSpot);
}

// Must follow any run.init(), which would cancel the pass. The receiver's position is read when
// the pass is played, so he may still be placed elsewhere until then.
void restartWithPass(MatchRun& run, const MatchPlayer& receiver)
{
    run.pause(1);
    run.timeouts.add(1, [&run, &receiver] { kicks::pass(run, receiver.point()); });
}

void takePlayPositions(MatchRun& run)
{
    run.init();
    for (MatchPlayer& player : run.match.players) {
        player.place(player.playPosition);
        player.stop();
    }
}

void getUpSlowly(MatchPlayer& keeper)
{
    // The state is read now, before the follow-ups are dropped. The three steps of 1 s add up to
    // celebrationTime, when the kick-off takes over.
    const auto gettingUp = keeper.state == State::jump ? std::optional(State::stand) : std::nullopt;
    keeper.dropFollowUps();
    keeper.then(std::nullopt, 1).then(gettingUp, 1).then(std::nullopt, 1);
}

void celebrate(MatchRun& run, MatchTeam& side)
{
    const MatchPlayer* scorer = run.ball.possessor();
    // After an own goal the possessor belongs to the other side, so the camera takes the scoring
    // side's striker.
    run.match.cameraTarget = scorer->team == &side ? scorer : &side.playerAt(strikerIndex);
    run.timeouts.add(celebrationTime, [&run, &side] {
        run.match.cameraTarget = &run.ball;
        kickoff(run, side.opponent());
    });

    for (MatchPlayer& player : run.match.players) {
        // One draw for each player of the scoring side, in the order of match.players; reordering
        // them changes the rest of the match.
        if (player.team == &side)
            player.move({pitch::center.x + run.random(-5, 5), player.y}, {.state = State::celebration, .force = true});
        else if (player.isGoal())
            getUpSlowly(player);
        else
            player.move(player.point(), {.state = State::idle, .time = celebrationTime, .force = true});
    }
}

} // namespace

void kickoff(MatchRun& run, MatchTeam& side)
{
    run.init();
    // Picked after run.init(), so the search starts from the kick-off positions.
    MatchPlayer& kicker = *side.getClosestPlayer(pitch::center);
    giveBall(run, kicker, pitch::center);
    MatchPlayer* mate = side.getClosestPlayer(pitch::center, offTheSpot);
    MatchPlayer& receiver = mate ? *mate : kicker;
    // The receiver stands 2 behind the halfway line and 6 to the side he was already on. The ball
    // is played 3 ahead of him, which is 1 beyond that line.
    receiver.place(pitch::center + Point{-2 * side.forward(), receiver.y < pitch::center.y ? -6.0 : 6.0});

    run.pause(2);
    run.timeouts.add(2, [&run, &receiver] {
        constexpr double speed = (DataStrategy::minPassSpeed + DataStrategy::maxPassSpeed) * 0.5;
        // Goes straight to the ball instead of through kicks::pass(), so nobody is noted as
        // offside.
        run.ball.pass(speed, {receiver.x + 3 * receiver.team->forward(), receiver.y});
    });
    // Has to come last: both run.init() and run.pause() switch showValue off.
    kicker.showValue = true;
}

void goal(MatchRun& run, MatchTeam& side)
{
    ++run.match.scores[side.dom ? 0 : 1];
    run.event(Event::Type::goal, run.ball.lastPlayer);
    run.comment(Comment::Type::goal, run.ball.possessor());
    run.sound(SoundEvent::success);
    run.pause(10); // The kick-off cuts it short.
    // The celebration starts after 2 s and lasts 3, so the kick-off is set up about 5 s after the
    // goal and replaces the pause of 10.
    run.timeouts.add(2, [&run, &side] { celebrate(run, side); });
}

void corner(MatchRun& run, MatchTeam& side, bool top)
{
    run.comment(Comment::Type::corner);
    run.init();
    // Attackers move up by half the pitch from their kick-off positions. Defenders drop back to
    // half their distance from their own goal line: one 30 away ends 15 away. The taker is placed
    // afterwards, or this would move him off the corner.
    for (MatchPlayer& player : run.match.players)
        player.x = player.team == &side ? player.kickoffPosition.x + pitch::center.x * side.forward()
                                        : (player.kickoffPosition.x + player.team->ownGoalLine()) / 2;
    const Point goal = side.attackedGoal();
    giveBall(run, side.playerAt(cornerTakerIndex), {goal.x, top ? 0 : pitch::width});

    run.pause(1);
    Point aim;
    // Drawn at once and captured by value, in two statements to fix the order of the draws. The
    // target lies 5 to 15 in front of the goal line.
    aim.x = goal.x - 10 * side.forward() + run.random(-5, 5);
    aim.y = goal.y + run.random(-20, 20);
    run.timeouts.add(1, [&run, aim] { kicks::kick(run, aim, 2); });
}

void goalkick(MatchRun& run, MatchTeam& side)
{
    run.pause(2);
    // The second timeout is added inside the first because takePlayPositions() cancels whatever is
    // pending. Together they take the 2 s of the pause.
    run.timeouts.add(1, [&run, &side] {
        takePlayPositions(run);
        giveBall(run, side.keeper(), side.keeper().point());
        run.timeouts.add(1, [&run] { kicks::clearShot(run); });
    });
}

void touch(MatchRun& run, MatchTeam& side, Point spot)
{
    constexpr double gap = 5;
    run.comment(Comment::Type::throwin);
    // The list is cleared without run.init(), so the other players stay where play stopped.
    run.timeouts.clear();

    MatchPlayer& receiver = prepareRestart(run, side, spot);
    receiver.init();
    // 5 forward and 5 into the pitch: a spot with y up to 1 lies on the line at y = 0, any other
    // on the far one.
    receiver.place(spot + Point{gap * side.forward(), spot.y > 1 ? -gap : gap});
    // Too close to a goal line he offers himself behind the taker instead. For dom, from a spot 3
    // short of the attacked line, he would stand 2 beyond it and goes to 8 short of it.
    if (receiver.x < gap || receiver.x > pitch::length - gap)
        receiver.x = spot.x - gap * side.forward();
    // Checked last, since the lines above settle x. Level with the last defender is not offside.
    if (const MatchPlayer* last = side.opponent().lastDefender; last && side.isAhead(receiver.x, last->x))
        receiver.x = last->x;
    restartWithPass(run, receiver);
}

void freekick(MatchRun& run, MatchTeam& side, Point spot)
{
    // The players take their positions first, because that cancels pending calls and because the
    // taker is the one nearest to the spot from there.
    run.timeouts.add(0, [&run, &side, spot] {
        takePlayPositions(run);
        restartWithPass(run, prepareRestart(run, side, spot));
    });
}

} // namespace fc::game::setPieces
