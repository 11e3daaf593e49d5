#pragma once

#include "game/controller/match/MatchRun.h"

namespace fc::game {

/// Serves the Input of each side that has one. It comes last in a step, so the stick overrides the automatic moves.
void handleInput(MatchRun& run);

} // namespace fc::game
