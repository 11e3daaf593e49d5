/*
 * Makes new pictures from old ones by blurring, recolouring, outlining and mirroring, and leaves
 * the source untouched. The blur, greying and mirroring work on raw pixels; the rest is composed
 * from cairo drawing. Silhouette and tint share one helper and differ in the operator it is given,
 * and shadow and outline are built from silhouettes laid under the picture.
 */
#include "baker/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

/// Averages each pixel with its neighbours along the row, and writes rows as columns for the next pass.
void blurRowsAndTranspose(std::span<const std::uint32_t> from, std::span<std::uint32_t> to, int width, int radius)
{
    // The window spans the pixel and radius neighbours on both sides, so radius 2 averages 5
    // pixels.
    const int height = int(from.size()) / width, count = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        int sums[4] = {};
        auto accumulate = [&](int x, int sign) {
            const std::uint32_t pixel = from[y * width + std::clamp(x, 0, width - 1)];
            for (int channel = 0; channel < 4; ++channel)
                sums[channel] += sign * int(pixel >> 8 * channel & 255);
        };
        // Fills the window short of its last pixel. Each step below then adds the pixel that
        // enters, writes the average and removes the one that leaves, so the cost does not grow
        // with the radius.
        for (int x = -radius; x < radius; ++x)
            accumulate(x, 1);
        for (int x = 0; x < width; ++x) {
            accumulate(x + radius, 1);
            std::uint32_t pixel = 0;
            // Adding radius rounds to the nearest value: with 5 pixels, a sum of 13 gives 15 / 5 =
            // 3 and a sum of 12 gives 14 / 5 = 2.
            for (int channel = 0; channel < 4; ++channel)
                pixel |= std::uint32_t((sums[channel] + radius) / count) << 8 * channel;
            to[x * height + y] = pixel;
            accumulate(x - radius, -1);
        }
    }
}

Canvas painted(const Canvas& picture, const Paint& paint, cairo_operator_t mode)
{
    Canvas result = picture.clone();
    cairo_set_operator(result.context(), mode);
    result.fill(Path::rect(result.box()), paint);
    // The result can be drawn on further, so it must leave here with the normal operator.
    cairo_set_operator(result.context(), CAIRO_OPERATOR_OVER);
    return result;
}

} // namespace

Canvas blurred(const Canvas& picture, int radius)
{
    Canvas result = picture.clone();
    std::vector<std::uint32_t> transposed(result.pixels().size());
    // The first call blurs rows and turns the picture, the second blurs the former columns and
    // turns it back. Three passes of a flat average come near a Gaussian: radius 4 gives a
    // deviation of about 4.5. Radius 0 returns a plain copy.
    for (int pass = 0; pass < 3 && radius > 0; ++pass) {
        blurRowsAndTranspose(result.pixels(), transposed, result.width(), radius);
        blurRowsAndTranspose(transposed, result.pixels(), result.height(), radius);
    }
    return result;
}

Canvas silhouette(const Canvas& picture, const Paint& paint)
{
    // This operator replaces the colours and multiplies the paint's alpha by the picture's.
    return painted(picture, paint, CAIRO_OPERATOR_IN);
}

Canvas withShadow(const Canvas& picture, Point offset, int blur, Color color)
{
    Canvas result(picture.width(), picture.height());
    result.draw(blurred(silhouette(picture, color), blur), offset);
    result.draw(picture);
    return result;
}

Canvas withOutline(const Canvas& picture, double width, Color color)
{
    constexpr int directions = 16;
    // Opaque here, because the copies overlap and a translucent colour would build up unevenly.
    // The colour's own alpha is applied once, when the spread is drawn.
    const Canvas shape = silhouette(picture, color.withAlpha(1));
    Canvas spread(picture.width(), picture.height());
    for (int i = 0; i < directions; ++i) {
        const double angle = 2 * std::numbers::pi * i / directions;
        // The copies lie 22.5 degrees apart on a circle: with width 3 the first moves by (3, 0)
        // and the fifth by (0, 3).
        spread.draw(shape, Point{std::cos(angle), std::sin(angle)} * width);
    }
    Canvas result(picture.width(), picture.height());
    result.draw(spread, {}, color.a);
    result.draw(picture);
    return result;
}

Canvas tinted(const Canvas& picture, const Paint& paint)
{
    // This operator blends the paint by its alpha and leaves the picture's alpha as it was.
    return painted(picture, paint, CAIRO_OPERATOR_ATOP);
}

Canvas desaturated(const Canvas& picture)
{
    Canvas result = picture.clone();
    for (std::uint32_t& pixel : result.pixels()) {
        // The weights add up to 256, so white stays 255. No channel of a premultiplied pixel
        // exceeds its alpha, so the grey does not either.
        const std::uint32_t grey = (77 * (pixel >> 16 & 255) + 151 * (pixel >> 8 & 255) + 28 * (pixel & 255)) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
    return result;
}

Canvas mirrored(const Canvas& picture)
{
    Canvas result = picture.clone();
    for (int y = 0; y < result.height(); ++y)
        std::ranges::reverse(result.pixels().subspan(y * result.width(), result.width()));
    return result;
}

} // namespace baker
