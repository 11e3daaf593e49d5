#pragma once

#include "baker/Geometry.h"

#include <cairo.h>
#include <vector>

namespace baker {

/// An outline made of lines and curves. Angles are in degrees, clockwise from the right.
class Path {
public:
    static Path rect(Rect box, double cornerRadius = 0);
    static Path ellipse(Point centre, double radiusX, double radiusY);
    static Path circle(Point centre, double radius) { return ellipse(centre, radius, radius); }
    static Path arc(Point centre, double radius, double from, double to);
    static Path line(const std::vector<Point>& points);
    static Path polygon(const std::vector<Point>& points) { return line(points).close(); }
    /// The first tip points up.
    static Path star(Point centre, double outerRadius, double innerRadius, int tips = 5);
    /// Copies the current path of a Cairo context.
    static Path of(cairo_t* context);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point point);
    Path& quadTo(Point control, Point point);
    Path& close();
    Path& add(const Path& other);

    Path moved(double dx, double dy) const;
    Path scaled(double factorX, double factorY, Point about = {}) const;
    Path rotated(double degrees, Point about = {}) const;
    /// Scaled evenly and centred in `box`.
    Path fitted(Rect box) const;

    Rect bounds() const;
    /// Makes this the current path of a Cairo context.
    void trace(cairo_t* context) const;

private:
    struct Step {
        cairo_path_data_type_t type;
        Point points[3];
    };

    template <class Function>
    Path mapped(Function function) const;

    std::vector<Step> steps_;
};

} // namespace baker
