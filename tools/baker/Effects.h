#pragma once

#include "baker/Canvas.h"

// Each effect returns a new picture of the same size, so leave it a margin to spread into.
namespace baker {

/// Close to a Gaussian blur whose standard deviation is `radius`.
Canvas blurred(const Canvas& picture, int radius);
/// The picture's shape, filled with `paint`.
Canvas silhouette(const Canvas& picture, const Paint& paint);
Canvas withShadow(const Canvas& picture, Point offset, int blur, Color color);
Canvas withOutline(const Canvas& picture, double width, Color color);
/// Lays `paint` over what is drawn, and nowhere else.
Canvas tinted(const Canvas& picture, const Paint& paint);
Canvas desaturated(const Canvas& picture);
Canvas mirrored(const Canvas& picture);

} // namespace baker
