#pragma once

#include "world/common/Materials.h"

// Small things that stand about the town, its buildings and the stadium. Each has its foot at the origin, and what
// has a front faces +y. A storey is 13 units high.
namespace world::props {

/// Each `variety` has its own shape and shade.
Model tree(int variety = 0);
Model blossomTree();
Model pine();
Model palm(int variety = 0);
Model bush(int variety = 0);
Model flowerBed(const Material& petals);
Model lamp();
Model bench();
Model parasol(const Material& colour);
/// `ripple` runs from 0 to 1 over one wave of the cloth.
Model flag(const Material& cloth, float height = 14, float ripple = 0);
Model fountain();
/// Faces +x.
Model car(const Material& colour);
/// A few boxes that pass for a person at a few pixels.
Model bystander(int variety);
/// Faces +x.
Model goal(float width);
/// Mown grass with its lines and goals, longer along x.
Model pitch(vec2 size);
/// Of radius 1, centred on the origin.
Model football(const Material& leather = paint::white, const Material& patches = paint::ink);
Model trophy();

} // namespace world::props
