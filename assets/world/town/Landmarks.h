#pragma once

#include "world/common/Architecture.h"

// The models that only the town has. Those that travel face +x.
namespace world::town {

/// The height of the lighthouse's lamp.
inline constexpr float kLanternHeight = 93;

Model house(int variety);
Model lighthouse();
Model rocks(int variety);
/// Runs out along +x.
Model pier();
Model sunbed(const Material& colour);
Model sailingBoat(const Material& colour);
Model motorBoat(const Material& colour);
/// Without its main rotor, whose hub is 25 units up.
Model helicopter();
/// Hangs from the origin.
Model giftBox();

} // namespace world::town
