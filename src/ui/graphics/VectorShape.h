#pragma once

#include "ui/graphics/RasterFilter.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace fc::inline runtime {
struct Bitmap;
}

namespace fc::ui {

enum class BlendMode { normal, erase, add, multiply, screen, darken, lighten, difference, overlay, hardLight };

struct SolidFill {
    scene::Color color = scene::white;
    double alpha = 1;
};

struct RadialGradient {
    enum class Spread { pad, reflect, repeat };

    /// One of each for every stop. A ratio runs from 0 at the centre to 255 at the rim.
    std::vector<scene::Color> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;
    /// The box that the gradient's circle is stretched to, and its turn in radians.
    Rect box{-100, -100, 200, 200};
    double rotation = 0;
    Spread spread = Spread::pad;
    /// Moves the centre along the x axis, from -1 to 1.
    double focalPointRatio = 0;
};

struct LineStyle {
    enum class Caps { round, none, square };
    enum class Joints { round, miter, bevel };

    /// 0 is a hairline.
    double thickness = 0;
    scene::Color color = scene::black;
    double alpha = 1;
    Caps caps = Caps::round;
    Joints joints = Joints::round;
    double miterLimit = 3;

    bool operator==(const LineStyle&) const = default;
};

/// One layer of a TextureGraphics picture, as it was recorded.
struct VectorShape {
    /// A jump or a line to a point, or a quarter of an ellipse that bulges towards a corner.
    struct Step {
        enum class Kind { move, line, quarter };

        Kind kind;
        Point to;
        Point corner;
        std::optional<LineStyle> line;
    };

    /// What is drawn in one fill. Where its outlines overlap they cancel.
    struct Figure {
        std::variant<std::monostate, SolidFill, RadialGradient> fill;
        std::vector<Step> steps;
    };

    std::vector<Figure> figures{1};
    std::optional<LineStyle> line;
    Point pen;

    std::vector<RasterFilter> filters;
    BlendMode blendMode = BlendMode::normal;
    std::optional<scene::Color> background;
    std::unique_ptr<VectorShape> mask;
    Point position;
    double rotation = 0;

    void add(Step::Kind kind, Point to, Point corner = {});
    /// In the layer's own space: what is drawn, and with it what its filters reach.
    Rect drawnBounds() const;
    Rect filteredBounds() const;
};

/// Draws the layers, the last on top, and gives the part of the picture in `area`.
Bitmap rasterize(const std::vector<std::unique_ptr<VectorShape>>& layers, const Rect& area);

} // namespace fc::ui
