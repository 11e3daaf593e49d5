#pragma once

#include "world/common/Figure.h"

#include <string>

namespace world {

/// One animation of a footballer.
struct Move {
    struct Key {
        /// From 0, the first frame, to 1.
        float time;
        Pose pose;
    };
    /// How one drawn position differs from the keys.
    struct Position {
        /// Degrees from facing right, positive towards the viewer.
        float heading = 0;
        bool mirrored = false;
    };

    std::string name;
    int frames;
    /// The frame after the last one would be the first again.
    bool cyclic;
    std::vector<Position> positions;
    std::vector<Key> keys;

    Pose poseAt(int frame) const;
};

std::vector<Move> footballerMoves();

} // namespace world
