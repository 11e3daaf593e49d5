#pragma once

#include "baker/Atlas.h"
#include "world/common/SkeletonFile.h"

namespace world {

/// The dust, stars and confetti of a finished upgrade. Its pictures go into `atlas`, `density` pixels to a point.
SkeletonFile upgradeBurst(Atlas& atlas, int density);

} // namespace world
