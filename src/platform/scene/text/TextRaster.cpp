/*
 * Turns an area of a Pango layout into a bitmap of premultiplied RGBA pixels, with an optional
 * shadow behind the glyphs. Cairo first draws the glyphs straight into the bitmap's memory; the
 * shadow comes last, as it is made from their finished alpha. Nothing outside the area is kept, so
 * the area must leave room for the shadow's offset and blur.
 */
#include "platform/scene/text/TextRaster.h"

#include "platform/runtime/Numbers.h"

#include <cstring>
#include <pango/pangocairo.h>

namespace fc::scene {
namespace {

constexpr int alphaChannel = 3;

void drawGlyphs(Bitmap& bitmap, PangoLayout* layout, Point origin, double scale, Color color)
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * Bitmap::bytesPerPixel);
    cairo_t* cairo = cairo_create(surface);
    const Rgba ink = Rgba::of(color);
    cairo_set_source_rgb(cairo, ink.red, ink.green, ink.blue);
    cairo_scale(cairo, scale, scale);
    // Comes after the scaling, so the move is in the layout's units and puts the area's corner on
    // pixel (0, 0).
    cairo_move_to(cairo, -origin.x, -origin.y);
    pango_cairo_show_layout(cairo, layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    // Cairo's pixel is one native word with alpha on top.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::bytesPerPixel) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        std::uint32_t word = 0;
        std::memcpy(&word, pixel, sizeof word);
        pixel[0] = word >> 16 & 0xFF;
        pixel[1] = word >> 8 & 0xFF;
        pixel[2] = word & 0xFF;
        pixel[3] = word >> 24;
    }
}

/// The mean alpha of the pixels within `radius` of one.
double coverageAround(const Bitmap& bitmap, int centerX, int centerY, int radius)
{
    int sum = 0;
    for (int y = std::max(centerY - radius, 0); y <= std::min(centerY + radius, bitmap.height - 1); ++y)
        for (int x = std::max(centerX - radius, 0); x <= std::min(centerX + radius, bitmap.width - 1); ++x)
            sum += bitmap.pixel(x, y)[alphaChannel];
    // Divides by the full window even where the bitmap's edge cuts it off, so pixels beyond the
    // edge count as transparent.
    return sum / 255.0 / ((2 * radius + 1) * (2 * radius + 1));
}

void putShadowBehind(Bitmap& bitmap, const TextShadow& shadow, double scale)
{
    // A copy, as the loop changes alpha that later pixels still have to read.
    const Bitmap glyphs = bitmap;
    const int shiftX = toInt32(std::round(shadow.offset.x * scale));
    const int shiftY = toInt32(std::round(shadow.offset.y * scale));
    const int radius = toInt32(std::round(shadow.blur * scale / 2));
    const Rgba color = Rgba::of(shadow.color);
    const double channels[] = {color.red, color.green, color.blue, 1};

    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* pixel = bitmap.pixel(x, y);
            const double opacity =
                std::min(coverageAround(glyphs, x - shiftX, y - shiftY, radius) * shadow.strength, 1.0);
            // The shadow fills only what the glyph leaves open: with opacity 1, shadow alpha 0.5
            // and glyph alpha 55 it adds 0.5 * 200 = 100, which makes 155.
            const double showing = opacity * shadow.alpha * (255 - pixel[alphaChannel]);
            for (int channel = 0; showing > 0 && channel < Bitmap::bytesPerPixel; ++channel)
                pixel[channel] += static_cast<std::uint8_t>(std::min(showing, 255.0) * channels[channel]);
        }
    }
}

} // namespace

Bitmap rasteriseText(PangoLayout* layout, const Rect& area, double scale, Color color,
                     const std::optional<TextShadow>& shadow)
{
    // Rounded up, and at least one pixel: 10.2 units at scale 2 give 21.
    Bitmap bitmap(std::max(toInt32(std::ceil(area.width * scale)), 1),
                  std::max(toInt32(std::ceil(area.height * scale)), 1));
    drawGlyphs(bitmap, layout, {area.x, area.y}, scale, color);
    if (shadow)
        putShadowBehind(bitmap, *shadow, scale);
    return bitmap;
}

} // namespace fc::scene
