#pragma once

#include "game/controller/match/MatchRun.h"

/// Who gets the ball. Each duel in a row wears a rating down further, so nobody dribbles or saves for ever.
namespace fc::game::duels {

/// How near a player must be to take a free ball, in metres.
inline constexpr double reach = 1;

/// Low enough to take, and on its way down or rolling.
inline bool isPlayable(const Ball& ball)
{
    constexpr double highestInterception = 1.5;
    return ball.z < highestInterception && (ball.z < ball.lastZ || ball.bounces > 0);
}

/// Takes a low ball within reach, or disputes it with whoever has just taken it.
void intercept(MatchRun& run, MatchPlayer& player);
void tackle(MatchRun& run, MatchPlayer& holder, MatchPlayer& tackler);
void receiveDuel(MatchRun& run, MatchPlayer& holder, MatchPlayer& challenger);
/// The keeper dives at a free ball that is about to pass him on its way to the goal.
void checkGoalJump(MatchRun& run);

} // namespace fc::game::duels
