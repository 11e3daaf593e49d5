#include "game/controller/match/PassSearch.h"

#include "game/controller/match/Movement.h"

namespace fc::game {
namespace {

using portable::pi;
using portable::square;

constexpr double shortestPass = 3;
constexpr double longestPass = 30;
constexpr double sprint = DataStrategy::speedSprint;
/// The runs that a receiver is offered, as turns from his way to the goal, the best first.
constexpr std::array runAngles{0.0, pi / 3, -pi / 3, 2 * pi / 3, -2 * pi / 3, pi};

bool canReceive(const MatchPlayer& mate, const Ball& ball)
{
    const MatchTeam& side = *mate.team;
    if (&mate == ball.player || mate.forceMove || (mate.isGoal() && !side.ai.allowPassToGoal))
        return false;
    const double distanceSquare = mate.getDistanceSquare(ball.player->point());
    if (distanceSquare < square(shortestPass) || distanceSquare > square(longestPass))
        return false;
    if (side.ai.avoidPassToOffside && movement::isOffSide(mate, ball))
        return false;
    return !side.opponent().getClosestPlayer(mate.point(), {.max = side.strategy.getMarkingRange()});
}

/// A copy of the ball, passed into the mate's run.
Ball tryPass(Ball ball, const MatchPlayer& mate, Point run)
{
    const double speed = mate.team->strategy.getPassSpeed();
    const double flightTime = ball.duration(speed, mate.point() + run * 2);
    ball.launch(speed, mate.point() + run * (0.9 * MatchPlayer::getDistanceInTime(flightTime, sprint)));
    return ball;
}

bool isSafe(const Ball& pass, const MatchPlayer& mate)
{
    const MatchTeam& opponents = mate.team->opponent();
    const Point landing = pass.target();
    const Point descent = pass.point() + (landing - pass.point()) * 0.75;
    if (opponents.getClosestPlayer(descent, {.max = pass.trajectory.distance() * 0.25 + 1}))
        return false;

    constexpr double margin = 0.5;
    const MatchPlayer* rival = opponents.getClosestPlayer(landing);
    // One division by the sprint's speed in metres per second. getTime() divides by the factor and then by the base
    // speed, which rounds apart from this for some distances.
    const auto timeTo = [&](const MatchPlayer& player) {
        return player.getDistance(landing) / (sprint * MatchPlayer::speed);
    };
    const double timeLeft = rival ? timeTo(*rival) - margin : infinity;
    return timeLeft > pass.trajectory.duration() && timeLeft > timeTo(mate);
}

} // namespace

std::optional<Point> findPassTarget(const Ball& ball)
{
    const MatchTeam& side = *ball.player->team;
    std::optional<Point> best;
    for (const MatchPlayer& mate : side.players) {
        if (!canReceive(mate, ball))
            continue;
        const double towardsGoal = mate.getAngle(side.attackedGoal());
        for (const double turn : runAngles) {
            const Ball pass = tryPass(ball, mate, heading(towardsGoal + turn));
            if (best && side.isAhead(best->x, pass.xf))
                break;
            if (isSafe(pass, mate)) {
                best = pass.target();
                break;
            }
        }
    }
    return best;
}

} // namespace fc::game
