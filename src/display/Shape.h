#pragma once

#include "platform/scene/Mesh.h"

namespace fc::display {

/// Flat figures with smooth edges, drawn in the order in which they were added. It needs no texture, so an overlay can
/// show before any asset has loaded.
class Shape : public scene::Mesh {
public:
    struct Fill {
        scene::Color color = scene::black;
        double alpha = 1;
    };

    void clear();
    void drawRect(const Rect& rect, Fill fill, double radius = 0) { drawRect(rect, fill, radius, radius); }
    void drawRect(const Rect& rect, Fill fill, double topRadius, double bottomRadius);
    /// With round ends.
    void drawLine(Point from, Point to, double thickness, Fill fill);
    /// The two diagonals of the rectangle.
    void drawCross(const Rect& rect, double thickness, Fill fill);

private:
    struct Arc {
        Point center;
        double radius;
        double from;
        double to;
    };

    /// Fills the convex figure that the arcs outline clockwise.
    void fillOutline(std::initializer_list<Arc> arcs, Fill fill);
};

} // namespace fc::display
