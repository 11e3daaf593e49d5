#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/scene/Color.h"

namespace fc::ui {

/// An effect that TextureGraphics applies to a layer's pixels.
struct RasterFilter {
    /// A shadow is a blurred copy of the layer's shape behind it; a glow is a strong shadow that is not moved.
    enum class Kind { blur, shadow };

    Kind kind = Kind::blur;
    /// The size of the box that is averaged, and how often that is done.
    Point blur;
    int quality = 1;
    Point offset;
    scene::Color color = scene::black;
    double alpha = 1;
    double strength = 1;

    static RasterFilter dropShadow(double distance = 4, double angleDegrees = 45, scene::Color color = scene::black,
                                   double alpha = 1, double blur = 4);
    static RasterFilter glow(Point blur, scene::Color color = scene::black, double alpha = 1);

    /// All that the filter touches, given what is drawn.
    Rect affected(const Rect& drawn) const;
    /// The pixels are premultiplied 0xAARRGGBB, in rows without padding.
    void apply(std::uint32_t* pixels, int width, int height) const;
};

} // namespace fc::ui
