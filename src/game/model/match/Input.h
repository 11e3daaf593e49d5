#pragma once

#include "platform/runtime/Geometry.h"

namespace fc::game {

class MatchPlayer;

/// What the user asks of the side that he steers. The screen writes it; the rules read it and clear what they served.
struct Input {
    /// The stick's deflection, of length 1 at most.
    Point direction;
    /// A touched spot of the pitch in metres, or (0, 0).
    Point point;
    /// The action button was pressed, or the pitch touched.
    bool pass = false;
    /// The player steered while the side defends.
    MatchPlayer* defender = nullptr;

    bool steering() const { return direction.length() != 0; }
};

} // namespace fc::game
