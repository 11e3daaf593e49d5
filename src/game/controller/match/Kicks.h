#pragma once

#include "game/controller/match/MatchRun.h"

/// What the holder does with the ball. Without a holder nothing happens.
namespace fc::game::kicks {

/// Leaves at once, at the side's pass speed, and notes who stands offside.
void pass(MatchRun& run, Point to);
/// Passes with the side's imprecision, or first turns when the target lies too far off the holder's line.
void autoPass(MatchRun& run, Point to);
/// Leaves after the wind-up, unless the holder has lost the ball by then.
void kick(MatchRun& run, Point to, double height = 0);
void kickToGoal(MatchRun& run);
void clearShot(MatchRun& run);

} // namespace fc::game::kicks
