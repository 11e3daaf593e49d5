#include "game/controller/match/Duels.h"

#include "game/controller/match/Kicks.h"

namespace fc::game::duels {
namespace {

constexpr double wearPerDuel = 10;
constexpr double diveLead = 0.3;

/// Counts a duel, and gives what it costs the player.
double wear(MatchPlayer& player, double opposingRating)
{
    return minOrNaN(wearPerDuel * ++player.attDefCount, opposingRating);
}

void wearAttack(MatchPlayer& player, double opposingDefense)
{
    player.attack = maxOrNaN(player.attack - wear(player, opposingDefense), 0);
}

void wearDefense(MatchPlayer& player, double opposingAttack)
{
    player.defense -= wear(player, opposingAttack);
}

void resetAttack(MatchPlayer& player)
{
    player.attDefCount = 0;
    player.attack = player.attackMax;
}

void resetDefense(MatchPlayer& player)
{
    player.attDefCount = 0;
    player.defense = player.defenseMax;
}

void stayDownThenStand(MatchPlayer& player)
{
    player.then(std::nullopt, 1).then(State::stand, 1);
}

void evade(MatchRun& run, MatchPlayer& holder)
{
    if (holder.time == 0)
        holder.move(holder.point() * 2 - holder.lastPoint(), {});
    const State state = run.random() < 0.7 ? State::jump : State::dribble;
    holder.move(holder.target(), {.factor = holder.moveSpeed, .state = state, .time = 0.7, .force = true});
}

/// The ball reaches the keeper in that many seconds, halfway through his dive.
void dive(MatchRun& run, MatchPlayer& keeper, double seconds)
{
    const Point meeting = run.ball.predict(seconds);
    const Point to{portable::clamp(meeting.x, 0.5, pitch::length - 0.5), keeper.y + (meeting.y - keeper.y) * 1.1};
    // A keeper who already stands where the ball meets him would get a move of 0 / 0 seconds, and a save that is never
    // cleared, since its clearance waits for the end of that move. He is there at once.
    const double factor = keeper.point() == to ? infinity : keeper.getTime(to) / (2 * seconds);
    keeper.move(to, {.factor = factor, .state = State::jump, .force = true});
    keeper.then(State::stand, 1);

    const double strength = run.ball.bounces == 0 ? run.ball.strength() : 0;
    if (keeper.defense <= strength)
        return resetDefense(keeper);

    wearDefense(keeper, strength);
    run.timeouts.add(seconds, [&run, &keeper] {
        run.ball.player = &keeper;
        run.comment(Comment::Type::block, &keeper);
    });
    run.timeouts.add(keeper.time + 1, [&run] { kicks::clearShot(run); });
}

} // namespace

void intercept(MatchRun& run, MatchPlayer& player)
{
    Ball& ball = run.ball;
    if (!isPlayable(ball) || player.getDistanceSquare(ball.point()) > portable::square(reach))
        return;
    if (ball.player)
        receiveDuel(run, *ball.player, player);
    else
        ball.player = &player;
}

void tackle(MatchRun& run, MatchPlayer& holder, MatchPlayer& tackler)
{
    if (run.ball.player != &holder || tackler.point() == holder.point())
        return;
    tackler.move(holder.point(), {.factor = DataStrategy::speedTackle, .state = State::tackle, .force = true});

    const double attackBefore = holder.attack;
    wearAttack(holder, tackler.defense);
    wearDefense(tackler, attackBefore);

    if (tackler.defense > holder.attack) {
        run.comment(Comment::Type::tackle, &tackler, &holder);
        run.ball.player = &tackler;
        resetAttack(holder);
        stayDownThenStand(holder.fall());
    } else {
        run.comment(Comment::Type::dribble, &holder, &tackler);
        resetDefense(tackler);
        if (!holder.forceMove)
            evade(run, holder);
        stayDownThenStand(tackler);
    }
}

void receiveDuel(MatchRun& run, MatchPlayer& holder, MatchPlayer& challenger)
{
    double advantage = (holder.attack + holder.defense) - (challenger.attack + challenger.defense);
    if (advantage == 0)
        advantage = run.random(-1, 1);
    MatchPlayer& winner = advantage > 0 ? holder : challenger;
    MatchPlayer& loser = advantage > 0 ? challenger : holder;

    wearAttack(winner, loser.defense);
    resetDefense(loser);
    stayDownThenStand(loser.fall());
    run.ball.player = &winner;
}

void checkGoalJump(MatchRun& run)
{
    const Ball& ball = run.ball;
    if (ball.player || !(ball.xf < 0 || ball.xf > pitch::length))
        return;
    const MatchTeam& side = run.match.side(ball.x < pitch::center.x);
    MatchPlayer& keeper = side.keeper();
    keeper.showValue = true;
    if (keeper.forceMove)
        return;

    const double crossing = ball.y + (ball.yf - ball.y) / (ball.xf - ball.x) * (side.ownGoalLine() - ball.x);
    // A ball that lies still behind the line gives 0 / 0 here. It heads nowhere, and a dive at it would take the
    // keeper to a NaN place for the rest of the match.
    if (!(std::abs(pitch::center.y - crossing) <= pitch::halfGoal + 1))
        return;
    const double seconds = (keeper.x - ball.x) / (ball.xf - ball.x) * (ball.trajectory.duration() - ball.time);
    if (seconds <= diveLead)
        dive(run, keeper, seconds);
}

} // namespace fc::game::duels
