#include "game/controller/match/ManualControl.h"

#include "game/controller/match/Kicks.h"
#include "game/controller/match/Movement.h"
#include "game/controller/match/PassSearch.h"

#include <utility>

namespace fc::game {
namespace {

constexpr double holderSpeed = DataStrategy::speedWithBall * (1 + DataStrategy::speedManualAttackBonus);
constexpr double defenderSpeed = DataStrategy::speedSprint * (1 + DataStrategy::speedManualDefenseBonus);

// Nobody tackles a keeper, and a steered holder outruns the defender who presses him, so the stick alone could keep
// the ball from the opponents for the rest of the match. A steered holder therefore keeps it no longer than an
// automatic one would. Seconds of play: a keeper no longer than after his longest save, a dive of 0.6 s and a second;
// anybody else no longer than the automatic play takes to carry the ball from his own goal line into the nearest range
// of a shot.
constexpr double longestKeeperHold = 1.6;
constexpr double longestHold =
    (pitch::length - DataStrategy::minKickDistance) / (DataStrategy::speedWithBall * MatchPlayer::speed);

/// A touch serves once.
std::optional<Point> takeTouch(Input& input)
{
    const Point point = std::exchange(input.point, {});
    return point == Point{} ? std::nullopt : std::optional(point);
}

void inputMove(MatchPlayer& player, const Input& input, double speed)
{
    if (!input.steering())
        return;
    const Point to = player.point() + input.direction;
    player.move({portable::clamp(to.x, 0, pitch::length), portable::clamp(to.y, 0, pitch::width)}, {.factor = speed});
}

bool aimsAtGoal(const MatchPlayer& holder, Point stick)
{
    const double distance = holder.getDistanceToGoal();
    const double range = holder.team->strategy.getKickDistance();
    const double turn =
        portable::angularDistance(portable::atan2(stick.y, stick.x), holder.getAngle(holder.team->attackedGoal()));
    return (distance < range && turn < portable::pi / 4) || (distance < range / 2 && turn < portable::pi / 2);
}

/// Probes ever further along the stick for a team-mate, and plays the ball into his run.
void leadPass(MatchRun& run, const MatchPlayer& holder, Point stick)
{
    const MatchTeam& side = *holder.team;
    const MatchPlayer* mate = nullptr;
    for (const double length : {5, 10, 15, 20, 25}) {
        const Point probe = holder.point() + stick * length;
        mate = side.getClosestPlayer(probe, {}, [&](const MatchPlayer& player) { return &player != &holder; });
        if (!mate)
            return;
        if (mate->getDistanceSquare(probe) < portable::square(length) / 2 && !movement::isOffSide(*mate, run.ball)) {
            const double flightTime = run.ball.duration(side.strategy.getPassSpeed(), probe);
            const double lead = MatchPlayer::getDistanceInTime(flightTime, DataStrategy::speedSprint);
            kicks::pass(run, mate->point() + heading(mate->getAngle(probe)) * lead);
            return run.comment(Comment::Type::pass, &holder, mate);
        }
    }
    kicks::pass(run, mate->point());
}

void inputPass(MatchRun& run, const MatchPlayer& holder, Input& input)
{
    if (aimsAtGoal(holder, input.direction))
        kicks::kickToGoal(run);
    else if (const auto touch = takeTouch(input))
        kicks::pass(run, *touch);
    else
        leadPass(run, holder, input.direction);
}

void inputChange(const Ball& ball, const MatchTeam& side, Input& input)
{
    const MatchPlayer* attacker = ball.player ? ball.player : side.opponent().getClosestPlayer(ball.target());
    if (attacker)
        input.defender = movement::getNextDefender(*attacker, input.defender);
    if (const auto touch = takeTouch(input))
        input.defender = side.getClosestPlayer(*touch);
}

/// Starts the clock of a steered holder who has just taken the ball from anyone else, and stops it when another player
/// takes it. A free ball stops nothing: a holder who plays it to himself and runs on to it has had it all along.
void timeHold(MatchRun& run)
{
    const MatchPlayer* holder = run.ball.player;
    if (!holder)
        return;
    if (!holder->team->input)
        run.steeredHolder = nullptr;
    else if (holder != run.steeredHolder) {
        run.steeredHolder = holder;
        run.steeredSince = run.match.time;
    }
}

bool heldTooLong(const MatchRun& run, const MatchPlayer& holder)
{
    return run.match.time - run.steeredSince >= (holder.isGoal() ? longestKeeperHold : longestHold);
}

/// What the automatic play does with a ball that must not be kept: a keeper clears it, as after a save, and anybody
/// else passes it to a free team-mate, or clears it when there is none.
void playOn(MatchRun& run, const MatchPlayer& holder)
{
    if (!holder.isGoal())
        if (const std::optional<Point> target = findPassTarget(run.ball)) {
            kicks::pass(run, *target);
            return run.comment(Comment::Type::pass, &holder);
        }
    kicks::clearShot(run);
}

void steerHolder(MatchRun& run, MatchPlayer& holder, Input& input)
{
    holder.showCircle = true;
    input.defender = nullptr;
    inputMove(holder, input, holderSpeed);
    if (holder.getDistanceToGoal() < DataMatch::goalWidth)
        kicks::kickToGoal(run);
    // A request made during a forced move waits for its end.
    if (!holder.forceMove && std::exchange(input.pass, false))
        inputPass(run, holder, input);
    else if (!holder.forceMove && heldTooLong(run, holder))
        playOn(run, holder);
}

void markReceiver(const Ball& ball, const MatchTeam& side, Input& input)
{
    if (MatchPlayer* receiver = side.getClosestPlayer(ball.target()))
        receiver->showCircle = true;
    input.pass = false;
}

void steerDefender(const Ball& ball, const MatchTeam& side, Input& input)
{
    if (!input.defender)
        input.defender = movement::getNextDefender(*ball.possessor());
    if (MatchPlayer* defender = input.defender) {
        defender->showCircle = defender->showValue = true;
        inputMove(*defender, input, defenderSpeed);
    }
    if (std::exchange(input.pass, false))
        inputChange(ball, side, input);
}

} // namespace

void handleInput(MatchRun& run)
{
    timeHold(run);
    for (MatchTeam& side : run.match.teams) {
        if (!side.input)
            continue;
        if (!side.attack())
            steerDefender(run.ball, side, *side.input);
        else if (run.ball.player)
            steerHolder(run, *run.ball.player, *side.input);
        else
            markReceiver(run.ball, side, *side.input);
    }
}

} // namespace fc::game
