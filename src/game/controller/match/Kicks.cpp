/*
 * A pass leaves at once, while a kick is split in two: kick() starts a forced move and leaves a
 * timeout, and strike() sends the ball off when that fires. Both paths act on run.ball.player and
 * refill the attack through recoverAttack(). autoPass() ends in pass(), and kickToGoal() and
 * clearShot() end in kick(), so they differ just in the target they choose.
 */
#include "game/controller/match/Kicks.h"

#include "game/controller/match/Movement.h"

namespace fc::game::kicks {
namespace {

constexpr double windUp = 0.3;
constexpr double widestPassAngle = portable::pi / 2.5;
constexpr double followThrough = 0.2;

/// A keeper's count of duels is that of his saves, which only a goal ends.
void recoverAttack(MatchPlayer& player)
{
    if (!player.isGoal())
        player.attDefCount = 0;
    player.attack = player.attackMax;
}

void strike(MatchRun& run, MatchPlayer& kicker, Point to, double height)
{
    run.ball.pass(DataStrategy::kickSpeed, to, height);
    // Copied before recoverAttack() refills the kicker's attack; the other way round, the ball
    // would leave with the maximum whatever he had left.
    run.ball.attack = kicker.attack;
    recoverAttack(kicker);

    run.sound(SoundEvent::kick);
    // Just a ball aimed exactly at a goal line counts as a shot. A corner, aimed 5 to 15 short of
    // it, or a clearance gets the sound of the kick but no comment.
    if (to.x != 0 && to.x != pitch::length)
        return;
    run.comment(Comment::Type::kick, &kicker);
    if (kicker.team->opponent().keeper().defense > run.ball.strength())
        run.sound(SoundEvent::fail);
}

} // namespace

void pass(MatchRun& run, Point to)
{
    MatchPlayer* passer = run.ball.player;
    if (!passer)
        return;
    recoverAttack(*passer);
    // recoverAttack() has no part in the speed, which is the side's own. The offside list is
    // filled right after, while the ball is still where it was played from.
    run.ball.pass(passer->team->strategy.getPassSpeed(), to);
    for (const MatchPlayer& mate : passer->team->players)
        if (movement::isOffSide(mate, run.ball))
            run.offside.push_back(&mate);

    // The defender who was closing in is wrong-footed.
    if (MatchPlayer* defender = movement::getNextDefender(*passer); defender && !defender->forceMove)
        defender->keepRunning(0.3);
}

void autoPass(MatchRun& run, Point to)
{
    MatchPlayer* passer = run.ball.player;
    if (!passer)
        return;
    const double running = portable::atan2(passer->y - passer->lastY, passer->x - passer->lastX);
    // The widest angle is 180 / 2.5 = 72 degrees off the line from his last position to the
    // present one. Beyond it he turns towards the target and keeps the ball, so the pass needs a
    // later call.
    if (portable::angularDistance(running, passer->getAngle(to)) > widestPassAngle) {
        passer->move(to, {}).keepRunning(followThrough);
        return;
    }
    if (const double imprecision = passer->team->ai.passImprecision; imprecision > 0) {
        // Each axis errs in proportion to its own gap: with an imprecision of 0.2, a target 20
        // away along x shifts by at most 20 * 0.5 * 0.2 = 2. At imprecision 0 nothing is drawn,
        // which leaves the random sequence untouched.
        to.x += (to.x - passer->x) * run.random(-0.5, 0.5) * imprecision;
        to.y += (to.y - passer->y) * run.random(-0.5, 0.5) * imprecision;
    }
    passer->keepRunning(followThrough);
    pass(run, to);
    run.comment(Comment::Type::pass, passer);
}

void kick(MatchRun& run, Point to, double height)
{
    MatchPlayer* kicker = run.ball.player;
    if (!kicker)
        return;
    // The forced move lasts 0.6 s and the ball leaves halfway through, at 0.3 s.
    kicker->move(to, {.state = State::shoot, .time = 2 * windUp, .force = true});
    run.timeouts.add(windUp, [&run, kicker, to, height] {
        if (run.ball.player == kicker)
            strike(run, *kicker, to, height);
    });
}

void kickToGoal(MatchRun& run)
{
    const MatchPlayer* kicker = run.ball.player;
    if (!kicker)
        return;
    constexpr double insideThePost = pitch::halfGoal - 2;
    const Point goal = kicker->team->attackedGoal();
    // Aims 2 inside the post on the kicker's own side of the goal; from dead centre it is the one
    // with the smaller y.
    kick(run, {goal.x, goal.y + (kicker->y > goal.y ? insideThePost : -insideThePost)}, 2);
}

void clearShot(MatchRun& run)
{
    if (const MatchPlayer* kicker = run.ball.player)
        kick(run, {pitch::center.x + 30 * kicker->team->forward(), pitch::center.y});
}

} // namespace fc::game::kicks
