#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace solid {

using glm::vec2;
using glm::vec3;

/// The colour written as 0xRRGGBB, with channels from 0 to 1.
vec3 rgb(std::uint32_t hex);

/// A repeatable number in [0, 1) for each triple of integers.
float hash(int a, int b = 0, int c = 0);

/// What a surface is made of.
struct Material {
    Material(std::uint32_t hex = 0xFFFFFF, float gloss = 0) : colour(rgb(hex)), gloss(gloss) {}

    /// The same material, lighter above 1 and darker below.
    Material shaded(float factor) const;

    vec3 colour;
    /// The strength of the sun's highlight, from 0 to 1.
    float gloss = 0;
    /// Replaces `colour` where set. It is given a point in the space that the shape was made in.
    std::function<vec3(vec3)> pattern;
};

/// Bands of two colours, each `width` wide, that alternate along `axis`.
Material striped(const Material& first, const Material& second, vec3 axis, float width);
/// Level rows of slightly uneven pieces: bricks, stone blocks or roof tiles.
Material coursed(const Material& base, float rowHeight, float pieceLength);
/// Square flagstones on level ground.
Material paved(const Material& base, float size);
/// Glass with slanting reflections of the sky.
Material glazed(const Material& tint);
/// The pentagons of a football around the origin.
Material footballLeather(const Material& light, const Material& dark);

} // namespace solid
