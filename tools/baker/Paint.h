#pragma once

#include "baker/Color.h"
#include "baker/Path.h"

#include <vector>

namespace baker {

/// A colour or a gradient.
class Paint {
public:
    struct Stop {
        double offset;
        Color color;
    };

    Paint(Color color) : stops_{{0, color}} {}
    Paint(std::uint32_t rgb) : Paint(Color(rgb)) {}

    static Paint linear(Point from, Point to, std::vector<Stop> stops);
    static Paint radial(Point centre, double radius, std::vector<Stop> stops);
    /// From the top to the bottom of whichever path it paints.
    static Paint vertical(std::vector<Stop> stops);
    static Paint vertical(Color top, Color bottom) { return vertical({{0, top}, {1, bottom}}); }

    /// Makes this the source of a Cairo context that is about to paint `path`.
    void apply(cairo_t* context, const Path& path) const;

private:
    enum class Kind { solid, linear, radial, vertical };

    Paint(Kind kind, Point from, Point to, double radius, std::vector<Stop> stops);
    cairo_pattern_t* createGradient(const Path& path) const;

    Kind kind_ = Kind::solid;
    Point from_, to_;
    double radius_ = 0;
    std::vector<Stop> stops_;
};

} // namespace baker
