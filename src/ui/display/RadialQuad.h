#pragma once

#include "platform/scene/Mesh.h"

#include <numbers>

namespace fc::ui {

/// A rectangle that is filled like a pie chart. The fill reaches the rectangle's border; a round look comes from a
/// texture. Angles are radians, clockwise from the middle of the right edge.
class RadialQuad : public scene::Mesh {
public:
    RadialQuad(double width, double height, scene::Color color = scene::white,
               double startAngle = std::numbers::pi / 2);

    /// How far the fill has swept.
    double angle() const { return angle_; }
    void setAngle(double angle);
    /// The same as a part of a turn, kept between 0 and 1.
    double ratio() const { return angle_ / (2 * std::numbers::pi); }
    void setRatio(double ratio);

    /// Where the ray from the centre meets the border.
    Point pointOnBounds(double angle) const;
    /// The same for the square from (-1, -1) to (1, 1).
    static Point normalizedPoint(double angle);

    /// The whole rectangle, however little is filled, so that it can be sized at any progress.
    Rect getBounds(const DisplayObject* space) const override { return boundsOf(rect_, space); }

protected:
    /// Fills only a part of a picture of the given size.
    RadialQuad(const Rect& area, Point pictureSize, double startAngle);

private:
    void addVertex(Point position);

    Rect rect_;
    Rect area_;
    double startAngle_;
    double angle_ = 0;
};

} // namespace fc::ui
