/*
 * Turns a situation on the pitch into a target and a speed for MatchPlayer::move(). Positions are
 * mirrored through the team's forward() or dom, so the same rules serve both sides. autoMove() and
 * runAfterBall() may draw random numbers, and do so just when they set a new target; a change to
 * their conditions therefore shifts all later draws of the match.
 */
#include "game/controller/match/Movement.h"

namespace fc::game::movement {
namespace {

using portable::square;

/// How far the formation moves up in attack, and back in defence.
constexpr double formationShift = 10;
constexpr double driftRadius = 3;
constexpr double chaseRadius = 1;

// The two offsets are independent, so the result lies in a square: with radius 3 it can be up to
// about 4.2 away. x must be drawn before y to keep the sequence.
Point scattered(MatchRun& run, Point point, double radius)
{
    point.x += run.random(-radius, radius);
    point.y += run.random(-radius, radius);
    return point;
}

void guardGoal(MatchPlayer& keeper, const Ball& ball)
{
    // Halfway between his goal line and the ball, but no further out than his play position. With
    // the ball 6 from the line, he stands 3 from it if his play position allows.
    const double x = keeper.team->dom ? minOrNaN(keeper.playPosition.x, ball.x / 2)
                                      : maxOrNaN(keeper.playPosition.x, pitch::length - (pitch::length - ball.x) / 2);
    // Follows a quarter of the ball's sideways offset, up to the posts: a ball 12 off centre draws
    // him 3 off centre.
    const double y =
        pitch::center.y + portable::clamp((ball.y - pitch::center.y) / 4, -pitch::halfGoal, pitch::halfGoal);
    // The exact comparison works because x repeats the same value while his play position is the
    // limit; then he just shifts sideways.
    keeper.move({x, y}, {.factor = keeper.x == x ? DataStrategy::speedCrab : DataStrategy::speedReplace});
}

} // namespace

MatchPlayer* getNextDefender(const MatchPlayer& player, const MatchPlayer* except)
{
    // An opponent on the way to the goal counts as nearer than one who has been left behind. The direction is settled
    // once: a gap times the sign of forward is below 0 exactly when the gap itself lies on that side of 0.
    const auto search = [&](auto leftBehind) {
        MatchPlayer* next = nullptr;
        double least = infinity;
        for (MatchPlayer& opponent : player.team->opponent().players) {
            const double dx = opponent.x - player.x;
            // Gaps along x are doubled for those left behind and halved for the others. At equal
            // y, an opponent 4 behind weighs 64 and one 10 ahead weighs 25, so the latter is
            // chosen.
            const double weighted = square(dx * (leftBehind(dx) ? 2 : 0.5)) + square(opponent.y - player.y);
            if (weighted < least && !opponent.isGoal() && &opponent != except) {
                next = &opponent;
                least = weighted;
            }
        }
        return next;
    };
    if (player.team->dom)
        return search([](double dx) { return dx < 0; });
    return search([](double dx) { return dx > 0; });
}

void leaveOffSide(MatchPlayer& player, const Ball& ball)
{
    const MatchTeam& side = *player.team;
    // lastDefender is read unchecked: a player whom OffsideTest finds offside has one on the other
    // side.
    const double defenderX = side.opponent().lastDefender->x;
    // The further forward of ball and last defender. For dom, with the ball at 60 and the defender
    // at 70, he runs to 69.
    const double line = side.isAhead(ball.x, defenderX) ? ball.x : defenderX;
    player.move({line - side.forward(), player.playPosition.y}, {.factor = DataStrategy::speedReplace});
}

void autoMove(MatchRun& run, MatchPlayer& player)
{
    if (player.isGoal())
        return guardGoal(player, run.ball);

    Point place = player.playPosition;
    place.x += (player.team->attack() ? formationShift : -formationShift) * player.team->forward();
    // Within 3 of his place he is left alone, which also spares two draws.
    if (player.getDistanceSquare(place) > square(driftRadius))
        player.move(scattered(run, place, driftRadius), {.factor = DataStrategy::speedReplace});
}

void runAfterBall(MatchRun& run, MatchPlayer& player)
{
    const Point landing = run.ball.target();
    // Measured from where he is already heading, not from where he stands, so a runner on his way
    // is not sent off again in each step.
    const Point miss = landing - player.target();
    if (square(miss.x) + square(miss.y) > square(chaseRadius) && pitch::field.contains(landing))
        player.move(scattered(run, landing, chaseRadius), {.factor = DataStrategy::speedSprint});
}

void unmark(MatchPlayer& player, double distance)
{
    const MatchPlayer* marker = player.team->opponent().getClosestPlayer(player.point());
    // A gap of 0 stands for no marker or one on the very same point, where there is no direction
    // to step in and the division below would fail.
    const double gap = marker ? player.getDistance(marker->point()) : 0;
    if (gap > 0)
        player.move(player.point() + (player.point() - marker->point()) * (distance / gap), {});
}

void runToGoal(MatchPlayer& player)
{
    const Point goal = player.team->attackedGoal();
    // Halves the sideways distance to the goal: from 20 off centre he heads for 10, and a later
    // call aims closer still.
    player.move({goal.x - 3 * player.team->forward(), (player.y + goal.y) / 2},
                {.factor = DataStrategy::speedWithBall});
}

void press(MatchPlayer& defender, const MatchPlayer& holder)
{
    if (!defender.team->ai.pressing) {
        defender.move({defender.x, holder.y}, {.factor = DataStrategy::speedReplace});
        return;
    }
    const bool inLine = std::abs(holder.y - defender.y) < 0.5;
    // Aims at a point in front of the holder, to get between him and the goal: 4 ahead of a
    // keeper, 2 ahead of others, and straight at a holder less than 0.5 off the defender's own y.
    const double lead = holder.isGoal() ? 4 : inLine ? 0 : 2;
    defender.move({holder.x + lead * holder.team->forward(), holder.y}, {.factor = DataStrategy::speedSprint});
}

} // namespace fc::game::movement
