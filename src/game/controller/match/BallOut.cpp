#include "game/controller/match/BallOut.h"

#include "game/controller/match/SetPieces.h"

namespace fc::game {
namespace {

constexpr double postRadius = DataMatch::barWidth / 2;
constexpr double netReboundSpeed = 2;

/// A rebound is a pass by whoever passed last, so it changes nobody's claim on the ball.
void rebound(Ball& ball, double speed, Point to, double height = 0)
{
    ball.player = ball.lastPlayer;
    ball.pass(speed, to, height);
}

void reboundOffPost(Ball& ball, Point impact, double offset, bool left)
{
    constexpr double damping = portable::square(DataMatch::bounceRate);
    ball.place(impact);
    const double angle = portable::acos(offset / postRadius) * (left ? 1 : -1);
    const double reach = ball.getDistance(ball.target()) * damping;
    rebound(ball, ball.trajectory.speed() * damping,
            impact + Point{portable::sin(angle), portable::cos(angle)} * reach);
}

void reboundOffNet(Ball& ball)
{
    Point movement = ball.point() - ball.lastPoint();
    if (ball.x < pitch::goals.x || ball.x > pitch::goals.right())
        movement.x = -movement.x;
    if (ball.y < pitch::goals.y || ball.y > pitch::goals.bottom())
        movement.y = -movement.y;
    ball.place(ball.lastPoint());
    rebound(ball, netReboundSpeed, ball.point() + movement * 3);
}

void reboundOffRoof(Ball& ball)
{
    const double rise = ball.z - ball.lastZ;
    ball.z = ball.lastZ;
    rebound(ball, netReboundSpeed, ball.point() * 2 - ball.lastPoint(), ball.lastZ - 2 * rise);
}

/// The share of the way at which a line is crossed; infinite when it is not.
double crossingShare(double line, double from, double to)
{
    // A ball that runs along the line itself does not cross it, and must not give 0 / 0: the NaN would hide the line
    // that it does cross, and the ball would stay out of play with nobody to restart.
    if (to == from)
        return infinity;
    const double share = (line - from) / (to - from);
    return share < 0 || share > 1 ? infinity : share;
}

void onGoalLine(MatchRun& run, MatchTeam& defenders, double y)
{
    Ball& ball = run.ball;
    const bool top = y < pitch::center.y;
    const double fromPost = y - pitch::center.y + (top ? pitch::halfGoal : -pitch::halfGoal);
    if (std::abs(fromPost) < postRadius)
        reboundOffPost(ball, {defenders.ownGoalLine(), y}, fromPost, defenders.dom);
    else if (std::abs(y - pitch::center.y) < pitch::halfGoal && ball.z < DataMatch::goalHeight)
        setPieces::goal(run, defenders.opponent());
    else if (defenders.attack())
        setPieces::corner(run, defenders.opponent(), top);
    else
        setPieces::goalkick(run, defenders);
}

void onBallOut(MatchRun& run)
{
    const Ball& ball = run.ball;
    const double left = crossingShare(0, ball.lastX, ball.x);
    const double right = crossingShare(pitch::length, ball.lastX, ball.x);
    const double top = crossingShare(0, ball.lastY, ball.y);
    const double bottom = crossingShare(pitch::width, ball.lastY, ball.y);
    const double first = minOrNaN(minOrNaN(left, right), minOrNaN(top, bottom));
    if (!std::isfinite(first))
        return;

    const Point crossing = ball.lastPoint() + (ball.point() - ball.lastPoint()) * first;
    if (first == left || first == right)
        onGoalLine(run, run.match.side(first == left), crossing.y);
    else
        setPieces::touch(run, ball.possessor()->team->opponent(), crossing);
}

} // namespace

void handleBallOutside(MatchRun& run)
{
    Ball& ball = run.ball;
    const bool underBar = ball.z < DataMatch::goalHeight;
    // A high ball drops to the grass when a set piece hands it over. That is no flight: it must stay with the taker.
    const bool crossedBarHeight = !ball.player && underBar != (ball.lastZ < DataMatch::goalHeight);
    if (pitch::field.contains(ball.lastPoint()))
        onBallOut(run);
    else if (pitch::goals.contains(ball.lastPoint()) && !pitch::goals.contains(ball.point()) && underBar)
        reboundOffNet(ball);
    else if (crossedBarHeight)
        reboundOffRoof(ball);
}

} // namespace fc::game
