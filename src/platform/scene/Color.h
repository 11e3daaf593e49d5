#pragma once

#include <cstdint>

namespace fc::scene {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color white = 0xFFFFFF;
inline constexpr Color black = 0x000000;

/// A colour as it is computed with: each channel from 0 to 1, not premultiplied.
struct Rgba {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static Rgba of(Color color, double alpha = 1)
    {
        return {static_cast<float>(color >> 16 & 0xFF) / 255, static_cast<float>(color >> 8 & 0xFF) / 255,
                static_cast<float>(color & 0xFF) / 255, static_cast<float>(alpha)};
    }

    friend Rgba operator*(Rgba a, Rgba b)
    {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
};

} // namespace fc::scene
