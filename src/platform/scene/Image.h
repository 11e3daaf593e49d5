#pragma once

#include "platform/scene/Quad.h"
#include "platform/scene/texture/Texture.h"

namespace fc::scene {

/// A quad that shows a texture: stretched, nine-sliced or tiled. Without a texture it draws nothing.
class Image : public Quad {
public:
    explicit Image(Texture texture = {});

    /// The image keeps its size until readjustSize(), unless it had none.
    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture);
    /// Makes the texture's size the natural one.
    void readjustSize();

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing smoothing) { smoothing_ = smoothing; }

    /// The centre of the texture, in its points. The corners around it keep their size however the image itself is
    /// scaled, and shrink only when there is no room for them.
    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(const std::optional<Rect>& grid) { scale9Grid_ = grid; }

    /// The place and size of one tile, which the image's own scale does not change. A side of 0 is the texture's.
    const std::optional<Rect>& tileGrid() const { return tileGrid_; }
    void setTileGrid(const std::optional<Rect>& grid) { tileGrid_ = grid; }

    void paint(Painter& painter) override;

private:
    void paintSlices(Painter& painter, const Rect& grid) const;
    void paintTiles(Painter& painter, const Rect& grid) const;

    Texture texture_;
    Smoothing smoothing_ = Smoothing::bilinear;
    std::optional<Rect> scale9Grid_;
    std::optional<Rect> tileGrid_;
};

} // namespace fc::scene
