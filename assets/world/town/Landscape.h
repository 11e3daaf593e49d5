#pragma once

#include "world/town/Layout.h"

namespace world::town {

Canvas sky();
/// The mountains and the far city, between the sky and the town.
Canvas distance();
/// Meadows, beach, sea, streets and empty plots, in map pixels.
void paintGround(Canvas& map);

} // namespace world::town
