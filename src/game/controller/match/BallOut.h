#pragma once

#include "game/controller/match/MatchRun.h"

namespace fc::game {

/// For a ball that is outside the pitch after this step's movement. Having just left, it hits a post, scores or gives
/// a set piece; afterwards it rebounds off the nets.
void handleBallOutside(MatchRun& run);

} // namespace fc::game
