#pragma once

#include "baker/Color.h"

/// The colours that all of the art shares. Light comes from the upper left.
namespace baker::palette {

inline constexpr Color white = 0xFFFFFF;
inline constexpr Color ink = 0x0B1F47; // Outlines and shadows.
inline constexpr Color navy = 0x143A7B;
inline constexpr Color blue = 0x1E88F0;
inline constexpr Color sky = 0x6FD0FF;
inline constexpr Color teal = 0x14B8C4;
inline constexpr Color green = 0x4DBB1F;
inline constexpr Color darkGreen = 0x1C8A45;
inline constexpr Color grass = 0x62C23A;
inline constexpr Color yellow = 0xFFC81E;
inline constexpr Color orange = 0xFF8A14;
inline constexpr Color red = 0xEE3B3B;
inline constexpr Color purple = 0x9450E6;
inline constexpr Color steel = 0x6384B8;
inline constexpr Color silver = 0xD5E1F0;
inline constexpr Color sand = 0xF7E2A8;

} // namespace baker::palette
