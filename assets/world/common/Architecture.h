#pragma once

#include "world/common/Props.h"

// The parts that buildings are put together from. Only the walls that face +y (the front, on the left of the screen)
// and +x (the side, on the right) are ever seen, so only those get windows.
namespace world {

inline constexpr float kStorey = 13;

enum class Windows { None, Square, Arched, Ribbon, Curtain };

/// A rectangular body of one or more storeys.
struct Block {
    vec3 base;
    vec2 size;
    int storeys = 1;
    Material wall = paint::cream;
    Material trim = paint::white;
    Windows windows = Windows::Square;
    Material glass = paint::glass;

    float height() const { return kStorey * float(storeys) + 2; }
    /// The centre of the roof.
    vec3 top() const { return base + kUp * height(); }
    /// The foot of the front wall, `along` from its middle.
    vec3 front(float along = 0) const { return base + vec3(along, size.y / 2, 0); }
    vec3 side(float along = 0) const { return base + vec3(size.x / 2, along, 0); }
};

/// The yaw that turns something made for a front wall to a side wall, or to face the viewer.
inline constexpr float kToSide = -90;
inline constexpr float kToViewer = -45;

Model walls(const Block& block);
/// Walls under a parapet in the block's trim, around a deck.
Model flatRoofed(const Block& block, const Material& deck = paint::concrete);
/// Walls under a tiled roof whose gable is at the front.
Model gabled(const Block& block, const Material& tiles, float pitch = 0.36f);
Model hipped(const Block& block, const Material& tiles, float rise = 10);
/// Walls under a ribbed barrel vault with a glazed end at the front.
Model vaulted(const Block& block, const Material& cover);

// These stand against a front wall.
Model window(vec2 size, const Material& frame, const Material& glass, bool arched);
Model door(const Material& leaf, float width = 7);
Model awning(float width, const Material& colour);
Model canopy(float width, const Material& colour);
/// Steps, columns and a pediment.
Model portico(int columns, float height, const Material& roof);

Model airConditioner();

} // namespace world
