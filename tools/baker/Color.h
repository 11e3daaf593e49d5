#pragma once

#include <cstdint>

namespace baker {

/// A colour with straight alpha. Every channel runs from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a) : r(r), g(g), b(b), a(a) {}
    /// From 0xRRGGBB.
    constexpr Color(std::uint32_t rgb, double alpha = 1)
        : Color((rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha)
    {}

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    constexpr Color mixed(Color other, double share) const
    {
        auto mix = [share](double from, double to) { return from + (to - from) * share; };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    /// Sunlight is warm and shade is blue: plain white and black would turn every colour grey.
    constexpr Color lighter(double share) const { return mixed({0xFFFDF0, a}, share); }
    constexpr Color darker(double share) const { return mixed({0x0C1238, a}, share); }
};

} // namespace baker
