/*
 * Sets up a footballer and chains his moves. Each helper goes through move(), which holds the rule
 * about forced moves, and enterFrame() calls startNextAction() when a move runs out while
 * follow-ups are queued.
 */
#include "game/model/match/MatchPlayer.h"

#include "game/model/match/MatchTeam.h"
#include "game/model/team/Player.h"

namespace fc::game {
namespace {

constexpr double fallDuration = 0.8;
constexpr std::size_t usualFollowUps = 4;

} // namespace

MatchPlayer::MatchPlayer(MatchTeam& team, std::shared_ptr<Player> player)
    : team(&team),
      attack(player->attack),
      defense(player->defense),
      attackMax(attack),
      defenseMax(defense),
      player(std::move(player))
{
    nextActions_.reserve(usualFollowUps);
}

void MatchPlayer::init()
{
    place(kickoffPosition);
    setTarget(kickoffPosition);
    rememberPosition();
    time = 0;
    forceMove = false;
    state = State::idle;
    dropFollowUps();
}

MatchPlayer& MatchPlayer::then(std::optional<State> nextState, double duration, Point to)
{
    nextActions_.push_back({nextState, duration, to});
    return *this;
}

MatchPlayer& MatchPlayer::fall()
{
    // The old target only gives the direction: move() resets it to where half his speed takes him
    // in 0.8 s.
    return move(target(), {.factor = moveSpeed / 2, .state = State::fall, .time = fallDuration, .force = true});
}

MatchPlayer& MatchPlayer::keepRunning(double duration)
{
    return move(target(), {.factor = moveSpeed, .time = duration, .force = true});
}

double MatchPlayer::getDistanceToGoal() const
{
    return getDistance(team->attackedGoal());
}

void MatchPlayer::startNextAction()
{
    const Action action = nextActions_.front();
    nextActions_.erase(nextActions_.begin());
    move(action.target,
         {.factor = moveSpeed, .state = action.state.value_or(state), .time = action.time, .force = forceMove});
}

} // namespace fc::game
