#pragma once

#include "platform/runtime/Numbers.h"
#include "platform/scene/text/TextFormat.h"

namespace fc::ui {

using scene::HAlign;
using scene::VAlign;

/// Where something goes that leaves `room` to spare. Centring stays on whole pixels.
inline double alignedOffset(HAlign align, double room)
{
    return align == HAlign::center ? half(room) : align == HAlign::right ? room : 0;
}

inline double alignedOffset(VAlign align, double room)
{
    return align == VAlign::center ? half(room) : align == VAlign::bottom ? room : 0;
}

} // namespace fc::ui
