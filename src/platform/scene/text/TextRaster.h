#pragma once

#include "platform/runtime/Bitmap.h"
#include "platform/scene/text/SystemText.h"

namespace fc::scene {

/// Draws an area of a layout, at `scale` pixels for each unit.
Bitmap rasteriseText(_PangoLayout* layout, const Rect& area, double scale, Color color,
                     const std::optional<TextShadow>& shadow);

} // namespace fc::scene
