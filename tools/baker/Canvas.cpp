/*
 * Wraps a cairo image surface as a picture that can be drawn on, transformed, read as raw pixels
 * and written to disk. The context is the one thing a canvas owns; the surface, and with it the
 * size, is reached through it. Drawing methods that change the clip, operator or transform save
 * and restore the state around themselves, so calls do not affect each other. Cropping and
 * resizing draw into a new canvas. Pixel access goes through pixels(), which brings cairo's state
 * and the memory into line.
 */
#include "baker/Canvas.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace baker {

Canvas::Canvas(int width, int height)
{
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_.reset(cairo_create(target));
    // The context holds its own reference, so dropping this one leaves the surface to live exactly
    // as long as the context.
    cairo_surface_destroy(target);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

Canvas Canvas::load(const std::filesystem::path& png)
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> file(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    // Cairo reports a failed load through the status of the returned surface, not through a null
    // pointer.
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + png.string());
    // Painting into a new canvas gives 32-bit ARGB whatever format the PNG was loaded in, and
    // pixels() relies on that.
    Canvas canvas(cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get()));
    cairo_set_source_surface(canvas.context(), file.get(), 0, 0);
    cairo_paint(canvas.context());
    return canvas;
}

void Canvas::fill(const Path& path, const Paint& paint)
{
    paint.apply(context(), path);
    path.trace(context());
    cairo_fill(context());
}

void Canvas::stroke(const Path& path, const Paint& paint, double lineWidth, const std::vector<double>& dashes)
{
    paint.apply(context(), path);
    path.trace(context());
    cairo_set_line_width(context(), lineWidth);
    // Set on each stroke, because cairo remembers dashes; an empty list makes the line solid
    // again.
    cairo_set_dash(context(), dashes.data(), int(dashes.size()), 0);
    cairo_stroke(context());
}

void Canvas::erase(const Path& path)
{
    cairo_save(context());
    // This operator keeps the old pixels times one minus the new alpha. The default colour is
    // opaque, so the inside is cleared fully and smoothed edges partly.
    cairo_set_operator(context(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, Color());
    cairo_restore(context());
}

void Canvas::draw(const Canvas& picture, Point topLeft, double alpha)
{
    // Restoring also drops the picture as the context's source, so no reference to its surface
    // lingers.
    cairo_save(context());
    cairo_set_source_surface(context(), picture.surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(context(), alpha);
    cairo_restore(context());
}

void Canvas::drawIn(const Canvas& picture, Rect box, double degrees, double alpha)
{
    // One factor serves both axes because the fitted box keeps the proportions: 200 by 100 in a 50
    // by 50 box becomes 50 by 25, a scale of 0.25.
    const double scale = box.fitting(picture.width(), picture.height()).w / picture.width();
    // Moving the picture by minus half its size puts its centre on the origin, the point that
    // placed turns about.
    placed(box.centre(), scale, degrees, [&] { draw(picture, picture.box().centre() * -1, alpha); });
}

void Canvas::clipped(const Path& path, const std::function<void()>& drawing)
{
    cairo_save(context());
    path.trace(context());
    // Cairo can only narrow a clip, so nested calls intersect and the restore below is what lifts
    // it.
    cairo_clip(context());
    drawing();
    cairo_restore(context());
}

void Canvas::placed(Point origin, double scale, double degrees, const std::function<void()>& drawing)
{
    cairo_save(context());
    // What is drawn is rotated first, then scaled, then moved, the reverse of these calls. With y
    // running down, positive degrees turn clockwise.
    cairo_translate(context(), origin.x, origin.y);
    cairo_scale(context(), scale, scale);
    cairo_rotate(context(), degrees * std::numbers::pi / 180);
    drawing();
    cairo_restore(context());
}

Canvas Canvas::cropped(Rect area) const
{
    Canvas result(int(area.w), int(area.h));
    // An area that starts at x -5 draws the picture 5 pixels to the right, which leaves the
    // margin.
    result.draw(*this, {-area.x, -area.y});
    return result;
}

Canvas Canvas::resized(int newWidth, int newHeight) const
{
    Canvas result(newWidth, newHeight);
    cairo_t* target = result.context();
    cairo_save(target);
    // The axes scale separately, so the proportions change if the new size has others.
    cairo_scale(target, double(newWidth) / width(), double(newHeight) / height());
    cairo_set_source_surface(target, surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(target), CAIRO_EXTEND_PAD); // Opaque edges stay opaque.
    cairo_paint(target);
    cairo_restore(target);
    return result;
}

Rect Canvas::inkBounds() const
{
    const auto data = pixels();
    const int w = width(), h = height();
    // The edges start inside out, so the first pixel with any alpha sets them. Right and bottom
    // lie one past the ink: a lone pixel in column 3 gives left 3, right 4 and width 1. A right
    // edge still at 0 means an empty picture.
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * w + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    return right == 0 ? Rect{} : Rect{double(left), double(top), double(right - left), double(bottom - top)};
}

// The span points into the surface, so it must not outlive the canvas. Fetch it again after
// drawing, since that is when pending drawing is flushed.
std::span<std::uint32_t> Canvas::pixels()
{
    // Cairo skips work on a surface that it believes to be blank, so it must hear that the caller may write.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    // Rows of four-byte pixels have no padding in cairo, so y * width + x finds a pixel.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())), std::size_t(width()) * height()};
}

void Canvas::save(const std::filesystem::path& png) const
{
    std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
    // An error in earlier drawing sticks to the context, so it is noticed here at the latest.
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_write_to_png(surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

void Canvas::savePixels(const std::filesystem::path& file) const
{
    std::string rows;
    rows.reserve(pixels().size() * 4);
    // The pixel 0x80402010 is written as the bytes 40 20 10 80.
    for (const std::uint32_t pixel : pixels())
        for (const int shift : {16, 8, 0, 24})
            rows.push_back(static_cast<char>(pixel >> shift & 0xFF));

    std::string out = "FCPX";
    for (const int side : {width(), height()})
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<char>(side >> shift & 0xFF));
    const std::size_t header = out.size();
    // Room for the worst case, so that compression cannot run out of space; the surplus is cut off
    // afterwards.
    out.resize(header + ZSTD_compressBound(rows.size()));
    constexpr int level = 9; // Much smaller than the fastest, and each atlas still packs in under a second.
    const std::size_t packed = ZSTD_compress(out.data() + header, out.size() - header, rows.data(), rows.size(), level);
    // The returned size doubles as an error code, so it must be tested before it is used as a
    // length.
    if (ZSTD_isError(packed))
        throw std::runtime_error("cannot pack " + file.string() + ": " + ZSTD_getErrorName(packed));
    out.resize(header + packed);

    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing brings out a failed open or a full disk here, where it can still be reported; the
    // destructor would hide it.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace baker
