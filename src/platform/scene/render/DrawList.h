#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/texture/Texture.h"

#include <array>
#include <vector>

namespace fc::scene {

/// Red, green, blue and alpha.
using Rgba8 = std::array<std::uint8_t, 4>;

Rgba8 premultiplied(Rgba color);

struct Vertex {
    /// The pixel is (x / w, y / w), from the top left.
    float x, y, w;
    float u, v;
    Rgba8 color;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

/// How a pixel gets its colour. All but `erase` are multiplied by the vertex colour and blended over what is there.
enum class Shading {
    plain,
    textured,
    /// The texture's alpha is a distance. The first parameter is the steepness of the edge.
    distanceField,
    /// The texture's alpha, blurred along the step in the first two parameters and multiplied by the third.
    blur,
    /// Makes the pixels transparent.
    erase,
};

/// Masks count in the stencil buffer: a pixel is drawn where the count equals the number of masks in force.
enum class StencilOp { keep, increment, decrement };

/// All that two triangles must have in common to be drawn by one call. changedArea() compares it field by field.
struct DrawState {
    /// Null for the list's own picture.
    std::shared_ptr<TexturePage> target;
    std::shared_ptr<TexturePage> texture;
    unsigned textureRevision = 0;
    Smoothing smoothing = Smoothing::bilinear;
    Shading shading = Shading::plain;
    std::array<float, 3> parameters{};
    PixelRect clip;
    int maskDepth = 0;
    /// Anything but `keep` draws no colour.
    StencilOp stencilOp = StencilOp::keep;
    /// The program of a ShaderFilter, and its range of DrawList::constants.
    const char* recolor = nullptr;
    int firstConstant = 0;
    int constantCount = 0;

    bool operator==(const DrawState&) const = default;
};

struct DrawCommand {
    DrawState state;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const DrawCommand&) const = default;
};

/// A picture as draw calls. It refers to no display object, and keeps its memory from frame to frame.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background = black;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> constants;
    std::vector<DrawCommand> commands;

    void clear();
    bool operator==(const DrawList& other) const;
};

} // namespace fc::scene
