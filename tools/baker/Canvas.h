#pragma once

#include "baker/Paint.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace baker {

/// A picture that can be drawn on. It starts transparent.
class Canvas {
public:
    Canvas(int width, int height);
    static Canvas load(const std::filesystem::path& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Rect box() const { return {0, 0, double(width()), double(height())}; }

    void fill(const Path& path, const Paint& paint);
    /// Ends and corners are round.
    void stroke(const Path& path, const Paint& paint, double lineWidth, const std::vector<double>& dashes = {});
    /// Cuts `path` out of what has been drawn.
    void erase(const Path& path);
    void draw(const Canvas& picture, Point topLeft = {}, double alpha = 1);
    /// Scales `picture` evenly to fit `box`, and turns it about its centre.
    void drawIn(const Canvas& picture, Rect box, double degrees = 0, double alpha = 1);

    /// What `drawing` does stays inside `path`.
    void clipped(const Path& path, const std::function<void()>& drawing);
    /// `drawing` works in a space with another origin, scale and rotation.
    void placed(Point origin, double scale, double degrees, const std::function<void()>& drawing);

    /// A copy of whole pixels; `area` may reach outside, which adds a transparent margin.
    Canvas cropped(Rect area) const;
    Canvas clone() const { return cropped(box()); }
    Canvas resized(int width, int height) const;
    /// The smallest rectangle that holds everything drawn.
    Rect inkBounds() const;

    /// Premultiplied 0xAARRGGBB, row after row.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const { return const_cast<Canvas*>(this)->pixels(); }

    /// Writes a PNG file, making its folder first.
    void save(const std::filesystem::path& png) const;
    /// Writes the game's own picture file: "FCPX", the width and the height as little-endian 32-bit words, then one
    /// zstd frame of the rows, four bytes a pixel in the order red, green, blue, alpha, premultiplied.
    void savePixels(const std::filesystem::path& file) const;

    /// For whatever this class does not wrap.
    cairo_t* context() { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context_.get()); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
};

} // namespace baker
