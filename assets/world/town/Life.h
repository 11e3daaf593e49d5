#pragma once

#include "baker/Atlas.h"
#include "world/common/SkeletonFile.h"
#include "world/town/Scenery.h"

// What moves in the town. Each function adds the pictures that its skeleton needs to `atlas`.
namespace world::town {

/// Water, traffic, trees, fountains, the lighthouse and the boats.
SkeletonFile mapSkeleton(Atlas& atlas, const Scenery& scenery);
SkeletonFile skySkeleton(Atlas& atlas);
/// The pictures of helicopter.json.
void addHelicopter(Atlas& atlas);

} // namespace world::town
