#pragma once

#include "platform/scene/Matrix.h"
#include "platform/scene/render/DrawList.h"

#include <span>

namespace fc::scene {

class DisplayObject;
class DropShadowFilter;
class ShaderFilter;
struct MeshVertex;

/// Walks a display tree and writes its triangles into a DrawList, joining neighbours that can share a draw call and
/// leaving out those that cannot be seen. Shapes are given in the space of the object being painted.
class Painter {
public:
    /// Replaces the list's contents with a picture of `width` by `height` pixels.
    void paint(DisplayObject& root, DrawList& list, int width, int height, double scale = 1);

    /// Draws a child of the current object, with its transform, alpha, tint, mask and filter.
    void draw(DisplayObject& child);

    /// Calls `paint` in an inner space and with a further tint.
    template <class Paint>
    void within(const Transform& transform, Rgba tint, Paint&& paint)
    {
        const Place outer = place_;
        moveTo(outer.transform * transform, outer.tint * tint);
        paint();
        place_ = outer;
    }

    /// Calls `paint` with only a rectangle of the current space open to it. A turned one opens its bounding box.
    template <class Paint>
    void clippedTo(const Rect& rect, Paint&& paint)
    {
        const PixelRect outer = narrowClip(rect);
        if (!state_.clip.empty())
            paint();
        setClip(outer);
    }

    void fill(const Rect& rect, Rgba color = {});
    /// The shapes that follow begin a draw call of their own.
    void separate() { separate_ = true; }

    /// These choose how the shapes that follow are shaded. An empty texture means plain colours.
    void useTexture(const Texture& texture, Smoothing smoothing = Smoothing::bilinear);
    void useDistanceField(const Texture& texture, double steepness);
    /// Shows a part of a texture of the page in use, in its points, at a place.
    void stretch(const Texture& texture, const Rect& source, const Rect& place);
    void triangles(const Texture& texture, std::span<const MeshVertex> vertices, std::span<const unsigned> indices);

    void paintRecolored(DisplayObject& object, const ShaderFilter& filter);
    void paintShadowed(DisplayObject& object, const DropShadowFilter& filter);

    /// From the current space to pixels.
    const Matrix& matrix() const { return place_.matrix; }
    /// How many pixels a unit of the current space covers, near its origin.
    double pixelScale() const;
    /// Whether any of the rectangle could be seen.
    bool canSee(const Rect& rect) const;

private:
    struct Place {
        Transform transform;
        Matrix matrix;
        Rgba tint;
        Rgba8 color{};
    };

    void moveTo(const Transform& transform, Rgba tint);
    void paintFiltered(DisplayObject& object);
    void paintMasked(DisplayObject& object);
    void paintStencil(DisplayObject& mask, StencilOp op);

    /// Gives the former clip.
    PixelRect narrowClip(const Rect& rect);
    void setClip(const PixelRect& clip);
    DrawState& editState();
    void useShading(Shading shading, const std::shared_ptr<TexturePage>& page = {},
                    Smoothing smoothing = Smoothing::bilinear, std::array<float, 3> parameters = {});

    /// Draws the object into a picture of its own, in which `area` is cleared first.
    template <class Paint>
    std::shared_ptr<TexturePage> paintLayer(const PixelRect& area, Paint&& paint);
    /// Draws an area of the layer in use, moved by `offset` pixels.
    void blit(const PixelRect& area, Point offset, Rgba color);
    PixelRect pixelsAround(const DisplayObject& object, double margin) const;

    void addQuad(const Matrix& matrix, const Rect& place, Point firstUv, Point lastUv, Rgba8 color);
    /// Counts indices that were just appended to a draw call of the current state.
    void commit(int indexCount);

    DrawList* list_ = nullptr;
    Camera camera_;
    Place place_;
    DrawState state_;
    /// Whether the state may differ from that of the last command.
    bool stateEdited_ = true;
    bool separate_ = false;
    /// Full-size pictures for filters, kept from frame to frame.
    std::vector<std::shared_ptr<TexturePage>> layers_;
    std::size_t layersInUse_ = 0;
};

} // namespace fc::scene
