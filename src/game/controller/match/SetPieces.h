#pragma once

#include "game/controller/match/MatchRun.h"

/// The restarts of play, each taken by the side given. They place players and ball, pause, and play the ball later.
namespace fc::game::setPieces {

void kickoff(MatchRun& run, MatchTeam& side);
/// The side has scored: it celebrates, and its opponent kicks off.
void goal(MatchRun& run, MatchTeam& side);
/// The top corner is the one at y = 0.
void corner(MatchRun& run, MatchTeam& side, bool top);
void goalkick(MatchRun& run, MatchTeam& side);
/// A throw-in.
void touch(MatchRun& run, MatchTeam& side, Point spot);
/// Set up at the start of the next step.
void freekick(MatchRun& run, MatchTeam& side, Point spot);

} // namespace fc::game::setPieces
