/*
 * Steps the ball and works out its launches. A launch solves the elevation, turns it into a
 * Ballistics and hands that to fly(), which sets the landing point and restarts the clock of the
 * flight. enterFrame() then reads position and height off that arc until the height reaches 0,
 * where bounce() starts the next arc.
 */
#include "game/model/match/Ball.h"

#include "game/data/DataMatch.h"
#include "game/model/match/MatchPlayer.h"

namespace fc::game {
namespace {

constexpr double secondsAheadOfHolder = 0.25;
/// The pitch's own, rather than the class-wide setting of the launches: a match reads nothing that another thread
/// may change meanwhile.
constexpr double gravity = Ballistics::DEFAULT_GRAVITY;
/// For a target that is out of reach, or under the ball.
constexpr double fallbackElevation = portable::pi / 6;

} // namespace

void Ball::enterFrame(double elapsed)
{
    // Must come before the ball moves: bounce() measures the speed between this position and the
    // new one.
    rememberPosition();
    if (player) {
        place(player->predict(secondsAheadOfHolder));
        z = player->z;
        return;
    }
    time += elapsed;
    place(pointOfFlight(time));
    z = trajectory.y(time);
    if (z <= 0)
        bounce(elapsed);
}

void Ball::pass(double speed, Point to, double height)
{
    if (!player)
        return;
    lastPlayer = player;
    player = nullptr;
    launch(speed, to, height);
}

void Ball::launch(double speed, Point to, double height)
{
    bounces = 0;
    direction_ = heading(getAngle(to));
    fly(aim(speed, to, height));
    attack = 0;
    // At kickSpeed and twice minKickDistance this is 1 * 0.5 = 0.5; within minKickDistance the
    // distance costs nothing.
    power = speed / DataStrategy::kickSpeed * minOrNaN(DataStrategy::minKickDistance / getDistance(to), 1);
}

Point Ball::predict(double seconds) const
{
    return player ? player->predict(seconds) : pointOfFlight(time + seconds);
}

double Ball::predictHeight(double seconds) const
{
    return player ? 0 : maxOrNaN(trajectory.y(time + seconds), 0);
}

double Ball::duration(double speed, Point to, double height) const
{
    return ballistics::duration(speed, elevation(speed, to, height), z, gravity);
}

double Ball::elevation(double speed, Point to, double height) const
{
    const double angle = ballistics::angle(getDistance(to), speed, z - height, gravity);
    return isSet(angle) ? angle : fallbackElevation;
}

Ballistics Ball::aim(double speed, Point to, double height) const
{
    return Ballistics(speed, elevation(speed, to, height), z, gravity);
}

void Ball::fly(const Ballistics& flight)
{
    trajectory = flight;
    setTarget(point() + direction_ * flight.distance());
    time = 0;
}

void Ball::bounce(double elapsed)
{
    const double speed = std::sqrt(getDistanceSquare(lastPoint()) + portable::square(z - lastZ)) / elapsed;
    ++bounces;
    z = std::abs(z);
    // The old arc's angle of descent becomes the new elevation, so it is read before fly()
    // replaces the arc. direction_ stays, which keeps the rebound on the same line.
    fly(Ballistics(speed * DataMatch::bounceRate, trajectory.impactAngle(), z, gravity));
}

Point Ball::pointOfFlight(double seconds) const
{
    // Counted back from the landing point: time 0 gives the launch point, and a time after the
    // landing runs on past the target.
    return target() - direction_ * (trajectory.distance() - trajectory.x(seconds));
}

} // namespace fc::game
