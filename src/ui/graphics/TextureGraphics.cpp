/*
 * Records a picture call by call and makes pixels only in toBitmapData or toTexture. shape_ is the
 * cursor: layer and mask point it at a new VectorShape, and the calls that draw, fill, filter or
 * place write to that shape. trim, size and crop set the output of the whole picture instead,
 * which outputArea resolves at the end. Rasterising leaves the record as it is, so it can be
 * repeated or the drawing carried on.
 */
#include "ui/graphics/TextureGraphics.h"

#include "platform/runtime/Bitmap.h"

#include <numbers>

namespace fc::ui {

using Kind = VectorShape::Step::Kind;

TextureGraphics& TextureGraphics::layer()
{
    // The shapes live on the heap, so shape_ stays valid when the list of layers grows.
    shape_ = layers_.emplace_back(std::make_unique<VectorShape>()).get();
    return *this;
}

TextureGraphics& TextureGraphics::mask()
{
    shape_->mask = std::make_unique<VectorShape>();
    // From here on fills, filters and placing go to the mask too, until layer() is called. A
    // second mask() would mask the mask.
    shape_ = shape_->mask.get();
    return *this;
}

TextureGraphics& TextureGraphics::trim(bool trimmed)
{
    trimmed_ = trimmed;
    return *this;
}

TextureGraphics& TextureGraphics::size(double width, double height)
{
    // A fraction is dropped, so 0.5 becomes 0 and counts as a side to be measured.
    width_ = std::trunc(width);
    height_ = std::trunc(height);
    return trim(false);
}

TextureGraphics& TextureGraphics::crop(double width, double height, double x, double y)
{
    // outputArea prefers this to the size, but a later trim() wins over both.
    clipRect_ = Rect{x, y, width, height};
    return size(width, height);
}

TextureGraphics& TextureGraphics::filter(const RasterFilter& filter)
{
    // Filters run in the order of these calls, each on the result of the one before.
    shape_->filters.push_back(filter);
    return *this;
}

TextureGraphics& TextureGraphics::blur(double blurX, Optional blurY, int quality)
{
    return filter({.blur = {blurX, blurY.value_or(blurX)}, .quality = quality});
}

TextureGraphics& TextureGraphics::shadow(double distance, double angleDegrees, scene::Color color, double alpha,
                                         Optional blur)
{
    return filter(RasterFilter::dropShadow(distance, angleDegrees, color, alpha, blur.value_or(distance)));
}

TextureGraphics& TextureGraphics::glow(double blurX, Optional blurY, scene::Color color, double alpha)
{
    return filter(RasterFilter::glow({blurX, blurY.value_or(blurX)}, color, alpha));
}

TextureGraphics& TextureGraphics::blend(BlendMode mode)
{
    shape_->blendMode = mode;
    return *this;
}

TextureGraphics& TextureGraphics::background(scene::Color color)
{
    shape_->background = color;
    return *this;
}

TextureGraphics& TextureGraphics::rotate(double angle)
{
    shape_->rotation = angle;
    return *this;
}

TextureGraphics& TextureGraphics::translate(double dx, double dy)
{
    // Moves add up, whereas rotate replaces the earlier angle.
    shape_->position = shape_->position + Point{dx, dy};
    return *this;
}

TextureGraphics& TextureGraphics::fill(scene::Color color, double alpha)
{
    // Opens a new figure, so the steps recorded before keep their own fill.
    shape_->figures.push_back({SolidFill{color, alpha}});
    return *this;
}

TextureGraphics& TextureGraphics::radialGradient(RadialGradient gradient)
{
    shape_->figures.push_back({std::move(gradient)});
    return *this;
}

TextureGraphics& TextureGraphics::end()
{
    // A figure without a fill, whose steps can still be stroked.
    shape_->figures.emplace_back();
    return *this;
}

TextureGraphics& TextureGraphics::lineStyle(const LineStyle& style)
{
    // Each step takes a copy of the style when it is recorded, so earlier steps keep theirs.
    shape_->line = style;
    return *this;
}

TextureGraphics& TextureGraphics::move(double x, double y)
{
    shape_->add(Kind::move, {x, y});
    return *this;
}

TextureGraphics& TextureGraphics::line(double x, double y)
{
    shape_->add(Kind::line, {x, y});
    return *this;
}

TextureGraphics& TextureGraphics::lines(const std::vector<Point>& vertices)
{
    for (const Point vertex : vertices)
        line(vertex.x, vertex.y);
    return *this;
}

TextureGraphics& TextureGraphics::lines(const std::vector<double>& coordinates)
{
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        line(coordinates[i], coordinates[i + 1]);
    return *this;
}

TextureGraphics& TextureGraphics::rect(double width, double height, double x, double y, double cornerWidth,
                                       Optional cornerHeight)
{
    const double right = x + width;
    const double bottom = y + height;
    if (cornerWidth <= 0)
        return move(x, y).lines({{right, y}, {right, bottom}, {x, bottom}, {x, y}});

    // A corner takes at most half of a side: a cornerWidth of 20 on a width of 10 gives a radius
    // of 5.
    const double radiusX = std::min(cornerWidth, width) / 2;
    const double radiusY = std::min(cornerHeight.value_or(cornerWidth), height) / 2;
    // Starts after the top left corner and goes round clockwise, so that the last quarter closes
    // the outline.
    move(x + radiusX, y).line(right - radiusX, y);
    shape_->add(Kind::quarter, {right, y + radiusY}, {right, y});
    line(right, bottom - radiusY);
    shape_->add(Kind::quarter, {right - radiusX, bottom}, {right, bottom});
    line(x + radiusX, bottom);
    shape_->add(Kind::quarter, {x, bottom - radiusY}, {x, bottom});
    line(x, y + radiusY);
    shape_->add(Kind::quarter, {x + radiusX, y}, {x, y});
    return *this;
}

TextureGraphics& TextureGraphics::circle(double radius, Optional x, Optional y)
{
    return ellipse(radius, radius, x, y);
}

TextureGraphics& TextureGraphics::ellipse(double radiusX, double radiusY, Optional x, Optional y)
{
    // With corners as large as the box, the straight sides shrink to nothing and four quarters
    // remain. circle(26, 36, 36) becomes a box of 52 by 52 at (10, 10).
    return rect(2 * radiusX, 2 * radiusY, x.value_or(radiusX) - radiusX, y.value_or(radiusY) - radiusY, 2 * radiusX,
                2 * radiusY);
}

TextureGraphics& TextureGraphics::arc(double radius, double startAngle, double endAngle, Optional x, Optional y,
                                      bool counterClockwise, double step, bool onlyLine)
{
    const double direction = counterClockwise ? -1 : 1;
    // Measured in the drawing direction, so an end angle that lies behind the start gives nothing.
    // From 0 to 1 with a step of 0.4, the points are at 0, 0.4 and 0.8.
    const double sweep = (endAngle - startAngle) * direction;
    for (int i = 0; step != 0 && i * std::abs(step) < sweep; ++i) {
        const double angle = startAngle + i * std::abs(step) * direction;
        const Point point{x.value_or(radius) + radius * std::cos(angle), y.value_or(radius) + radius * std::sin(angle)};
        shape_->add(i == 0 && !onlyLine ? Kind::move : Kind::line, point);
    }
    return *this;
}

TextureGraphics& TextureGraphics::polygon(int sides, double length, double x, double y)
{
    // The sides are chords of a circle: six of length 10 need a radius of 10.
    const double radius = length / (2 * std::sin(std::numbers::pi / sides));
    // The jump goes to corner -1, which is the same point as the last corner, so the outline
    // closes.
    for (int i = -1; i < sides; ++i) {
        const double angle = i * 2 * std::numbers::pi / sides;
        shape_->add(i < 0 ? Kind::move : Kind::line, {x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return *this;
}

TextureGraphics& TextureGraphics::arrow(double length, double thickness, double tipLength, double tipWidth, double x,
                                        double y)
{
    const double neck = x + length - tipLength;
    return move(x, y).lines({{x, y - thickness / 2},
                             {neck, y - thickness / 2},
                             {neck, y - tipWidth / 2},
                             {x + length, y},
                             {neck, y + tipWidth / 2},
                             {neck, y + thickness / 2},
                             {x, y + thickness / 2},
                             {x, y}});
}

Rect TextureGraphics::getBounds() const
{
    // Empty boxes are passed over, this first one included, so that they do not pull (0, 0) into
    // the result.
    Rect bounds;
    for (const auto& layer : layers_)
        if (const Rect own = layer->filteredBounds(); !own.empty())
            bounds = bounds.empty() ? own : bounds.united(own);
    return bounds;
}

Rect TextureGraphics::outputArea() const
{
    if (trimmed_) {
        const Rect bounds = getBounds();
        // Rounds outwards to keep pixels that are partly covered: from -1.5 to 10.2 becomes from
        // -2 to 11.
        return Rect::fromEdges(std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.right()),
                               std::ceil(bounds.bottom()));
    }
    if (clipRect_)
        return *clipRect_;
    // A side left at 0 is the picture's measure, which leaves out what the filters reach.
    Rect measured;
    for (const auto& layer : layers_)
        if (const Rect drawn = layer->drawnBounds(); !drawn.empty())
            measured = measured.empty() ? drawn : measured.united(drawn);
    return {0, 0, width_ > 0 ? width_ : measured.width, height_ > 0 ? height_ : measured.height};
}

Bitmap TextureGraphics::toBitmapData() const
{
    return rasterize(layers_, outputArea());
}

scene::Texture TextureGraphics::toTexture() const
{
    return scene::Texture::fromBitmap(toBitmapData());
}

} // namespace fc::ui
