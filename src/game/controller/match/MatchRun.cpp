/*
 * Holds what one run of a match shares: the random generator, the delayed calls, the pause and the
 * notes on offside and the steered holder. init() drops the pending timeouts but pause() keeps
 * them, so a restart must call init() before it adds its own. Sounds and comments are recorded
 * just when the match has a list for them, events in any case.
 */
#include "game/controller/match/MatchRun.h"

namespace fc::game {
namespace {

std::shared_ptr<Player> squadPlayer(const MatchPlayer* player)
{
    return player ? player->player : nullptr;
}

} // namespace

MatchRun::MatchRun(Match& match) : match(match), ball(match.ball), rng(match.seed)
{
    // A match without a seed gets a random start, so it does not repeat.
    if (!isSet(match.seed))
        rng.randomize();
    offside.reserve(match.players.size());
}

void MatchRun::init()
{
    for (MatchPlayer& player : match.players) {
        player.init();
        player.showValue = player.showCircle = false;
    }
    timeouts.clear();
}

void MatchRun::pause(double seconds)
{
    for (MatchPlayer& player : match.players) {
        player.stop();
        player.showValue = player.showCircle = false;
    }
    pauseTime = seconds;
    // The next steered holder counts as new, which restarts his holding time.
    steeredHolder = nullptr;
}

void MatchRun::sound(SoundEvent sound)
{
    if (match.sounds)
        match.sounds->push_back(sound);
}

void MatchRun::event(Event::Type type, const MatchPlayer* player)
{
    const bool dom = player ? player->team->dom : match.side(true).attack();
    match.events.push_back({type, match.time * match.timeScale, dom, squadPlayer(player)});
}

void MatchRun::comment(Comment::Type type, const MatchPlayer* player, const MatchPlayer* player2)
{
    if (match.comments)
        match.comments->push_back({type, match.time * match.timeScale, squadPlayer(player), squadPlayer(player2)});
}

} // namespace fc::game
