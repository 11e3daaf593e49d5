#pragma once

#include "game/data/DataMatch.h"
#include "platform/runtime/Geometry.h"

/// The stadium's plane is measured in pixels from the far left corner of the pitch; a negative z is above the grass.
namespace fc::game::pitchPixels {

constexpr double of(double metres)
{
    return metres * DataMatch::fieldScale;
}
constexpr Point of(Point metres)
{
    return {of(metres.x), of(metres.y)};
}
constexpr Point toMetres(Point pixels)
{
    return {pixels.x / DataMatch::fieldScale, pixels.y / DataMatch::fieldScale};
}

inline constexpr double length = of(DataMatch::fieldWidth);
inline constexpr double width = of(DataMatch::fieldHeight);

} // namespace fc::game::pitchPixels
