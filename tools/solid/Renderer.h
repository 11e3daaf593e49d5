#pragma once

#include "solid/Model.h"

#include <numbers>

namespace solid {

/// A camera without perspective, and the light. The defaults are the town's: a step along x goes one pixel right and
/// half a pixel down, a step along y one pixel left and half a pixel down.
struct View {
    /// At 0, x runs to the right and y towards the viewer.
    float yaw = 45;
    float elevation = 30;
    float pixelsPerUnit = std::numbers::sqrt2_v<float>;
    vec3 towardsSun = {-0.42f, 0.52f, 0.8f};
    /// How dark the shadow is that the model throws on the ground, z = 0.
    float groundShadow = 0.33f;
    /// How far, in units, corners and overhangs darken their surroundings.
    float occlusionReach = 3.5f;
    /// The width, in pixels, of the darker line along silhouettes.
    float outline = 0.6f;
    /// Samples along each side of a pixel.
    int samples = 3;

    /// The same view with that many pixels in place of each one.
    View denser(float density) const;
};

/// Premultiplied 0xAARRGGBB pixels, cut to what the model and its shadow cover.
struct Rendering {
    glm::ivec2 size;
    /// Where the model's origin lies in the picture.
    glm::ivec2 origin;
    std::vector<std::uint32_t> pixels;
};

Rendering render(const Model& model, const View& view);

} // namespace solid
