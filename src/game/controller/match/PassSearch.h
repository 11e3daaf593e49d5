#pragma once

#include "game/model/match/Match.h"

namespace fc::game {

/// A point that a team-mate of the holder reaches safely before any opponent, as far forward as there is one.
std::optional<Point> findPassTarget(const Ball& ball);

} // namespace fc::game
