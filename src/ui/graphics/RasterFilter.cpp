/*
 * Works out blurs, shadows and glows on raw pixels. apply splits the picture into planes of one
 * channel: a blur averages all four and writes them back, while a shadow or glow blurs a copy of
 * the alpha and lays it, coloured, under what is there. affected tells how far that spreads, so it
 * must stay in step with the reach of Plane::blur.
 */
#include "ui/graphics/RasterFilter.h"

#include <array>
#include <numbers>
#include <vector>

namespace fc::ui {

namespace {

constexpr int alphaShift = 24;
constexpr std::array channelShifts{0, 8, 16, alphaShift};

/// One channel of a picture, from 0 to 255. All around it is 0.
struct Plane {
    Plane(const std::uint32_t* pixels, int width, int height, int shift) : width(width), height(height)
    {
        for (int i = 0; i < width * height; ++i)
            values.push_back(pixels[i] >> shift & 0xFF);
    }

    double at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0; }

    /// Averages over a box of this length along (dx, dy). Its two end pixels count by the part that it covers.
    void average(double length, int dx, int dy)
    {
        // A box of at most one pixel changes nothing, and a length of 0 must not get to the
        // division.
        if (length <= 1)
            return;
        // A length of 4 reaches 2 pixels each way with the weights 0.5, 1, 1, 1, 0.5, which add up
        // to 4.
        const int reach = static_cast<int>(std::ceil((length - 1) / 2));
        // The sums need the old values of the neighbours, so they go to a second buffer.
        std::vector<double> averaged(values.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int i = -reach; i <= reach; ++i)
                    averaged[y * width + x] +=
                        at(x + i * dx, y + i * dy) * std::min(1.0, (length + 1) / 2 - std::abs(i)) / length;
        values = std::move(averaged);
    }

    void blur(Point box, int passes)
    {
        for (int pass = 0; pass < passes; ++pass) {
            average(box.x, 1, 0);
            average(box.y, 0, 1);
        }
    }

    int width;
    int height;
    std::vector<double> values;
};

void setChannel(std::uint32_t& pixel, int shift, double value)
{
    pixel = (pixel & ~(0xFFu << shift)) | static_cast<std::uint32_t>(std::min(255.0, value + 0.5)) << shift;
}

} // namespace

RasterFilter RasterFilter::dropShadow(double distance, double angleDegrees, scene::Color color, double alpha,
                                      double blur)
{
    const double angle = angleDegrees * std::numbers::pi / 180;
    // Whole pixels, since apply casts the offset to int: a distance of 4 at 45 degrees gives (3,
    // 3).
    const Point offset{std::round(distance * std::cos(angle)), std::round(distance * std::sin(angle))};
    return {.kind = Kind::shadow, .blur = {blur, blur}, .offset = offset, .color = color, .alpha = alpha};
}

RasterFilter RasterFilter::glow(Point blur, scene::Color color, double alpha)
{
    return {.kind = Kind::shadow, .blur = blur, .color = color, .alpha = alpha, .strength = 2};
}

Rect RasterFilter::affected(const Rect& drawn) const
{
    const Rect moved{drawn.x + offset.x, drawn.y + offset.y, drawn.width, drawn.height};
    return drawn.united(moved.inflated(std::ceil(blur.x / 2) * quality, std::ceil(blur.y / 2) * quality));
}

void RasterFilter::apply(std::uint32_t* pixels, int width, int height) const
{
    if (kind == Kind::blur) {
        for (const int shift : channelShifts) {
            Plane plane(pixels, width, height, shift);
            plane.blur(blur, quality);
            for (int i = 0; i < width * height; ++i)
                setChannel(pixels[i], shift, plane.values[i]);
        }
        return;
    }

    Plane shape(pixels, width, height, alphaShift);
    shape.blur(blur, quality);
    // Full alpha in the ink lets the alpha channel go through the same sum as the colours.
    const std::uint32_t ink = color | 0xFFu << alphaShift;
    for (int i = 0; i < width * height; ++i) {
        const double cast = shape.at(i % width - static_cast<int>(offset.x), i / width - static_cast<int>(offset.y));
        // The last factor puts the shadow behind: an opaque pixel lets none through, a
        // half-transparent one about half. It is worked out before the loop, which changes the
        // pixel's alpha.
        const double showing = std::min(1.0, cast / 255 * strength) * alpha * (1 - (pixels[i] >> alphaShift) / 255.0);
        for (const int shift : channelShifts)
            setChannel(pixels[i], shift, (pixels[i] >> shift & 0xFF) + (ink >> shift & 0xFF) * showing);
    }
}

} // namespace fc::ui
