#pragma once

#include "game/view/utils/Image3D.h"

namespace fc::game {

/// A flat piece of scenery over which a picture repeats: a net, a board, a wall or a crowd. Sizing it never scales
/// it, so its children are placed in the same pixels as itself.
class Panel : public Image3D {
public:
    using Image3D::Image3D;

    /// Tiles of that height, at the picture's proportions.
    void tile(double height) { tile(height * texture().width() / texture().height(), height); }
    void tile(double width, double height) { image->setTileGrid(Rect{0, 0, width, height}); }

    Point size() const { return image->naturalSize(); }
    void setSize(double width, double height) { image->setNaturalSize(width, height); }
    void setLength(double length) { setSize(length, size().y); }

    /// Gives it that height, and raises it by the angle about its bottom edge.
    void raise(double height, double angle)
    {
        setSize(size().x, height);
        setPivotY(height);
        setRotationX(angle);
    }
};

} // namespace fc::game
