#pragma once

#include "world/common/Sprite.h"

// The plan of the town. A `Point` is in map pixels; a `vec2` is a spot on the ground, along the two directions of
// the streets.
namespace world::town {

inline constexpr int kMapWidth = 2048;
inline constexpr int kMapHeight = 1638;
/// The front layer starts this far down the map.
inline constexpr int kFrontTop = 60;
inline constexpr float kRoadHalfWidth = 13;
inline constexpr float kPavement = 6;
inline constexpr double kBeachWidth = 62;

inline constexpr std::array<vec2, 2> kFountains{{{1752, 716}, {1088, 362}}};
inline constexpr Point kLighthouse{1800, 1385};

Point onMap(vec2 spot);
vec2 onGround(Point point);

/// A rectangle of ground.
struct Area {
    vec2 low;
    vec2 high;

    Area grown(float margin) const { return {low - margin, high + margin}; }
    bool contains(vec2 spot) const { return glm::clamp(spot, low, high) == spot; }
    vec2 centre() const { return (low + high) / 2.f; }
    /// Its outline on the map.
    Path outline(double cornerRadius = 0) const;
};

/// The ground of the 27 building slots, the stadium's first.
const std::vector<Area>& plots();
/// The centre lines of the streets, as areas without a width.
const std::vector<Area>& streets();

/// The map's y of the hilltops behind the town, and of the end of the grass in front of it.
double ridgeAt(double x);
double coastAt(double x);

} // namespace world::town
