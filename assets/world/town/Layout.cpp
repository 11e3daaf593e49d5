/*
 * Converts between ground and map, and holds the plan that painting, placing and animation share:
 * plots, streets and the two curves that bound the land.
 */
#include "world/town/Layout.h"

#include <cmath>

namespace world::town {

// The ground's axes run down to the right and down to the left: (540, 620) lands on (-80, 580).
// `onGround` is the exact inverse, so change both together, and `outline` too.
Point onMap(vec2 spot)
{
    return {spot.x - spot.y, (spot.x + spot.y) / 2};
}

vec2 onGround(Point point)
{
    return vec2(point.y + point.x / 2, point.y - point.x / 2);
}

Path Area::outline(double cornerRadius) const
{
    // Turning by 45 degrees and stretching by these factors equals `onMap`, but keeps rounded
    // corners: (1, 0) becomes (1, 0.5).
    const double root2 = std::numbers::sqrt2;
    return Path::rect({low.x, low.y, high.x - low.x, high.y - low.y}, cornerRadius)
        .rotated(45)
        .scaled(root2, root2 / 2);
}

const std::vector<Area>& plots()
{
    // The streets below are laid out between these points.
    static constexpr Point kSlots[]{
#include "game/data/CitySlots.inc"
    };
    static const std::vector<Area> areas = [] {
        std::vector<Area> result;
        for (const Point slot : kSlots)
            result.push_back(Area{onGround(slot), onGround(slot)}.grown(result.empty() ? 149 : 38));
        return result;
    }();
    return areas;
}

const std::vector<Area>& streets()
{
    // Each line must follow one axis and go from low to high; `contains` and the direction vectors
    // rely on it.
    static const std::vector<Area> lines{
        {{540, 620}, {1985, 620}},   {{1658, -470}, {1658, 1024}}, {{1985, -140}, {1985, 620}},
        {{940, 1024}, {1658, 1024}}, {{1334, 620}, {1334, 1024}},  {{985, 762}, {1658, 762}},
        {{1334, 899}, {1658, 899}},  {{985, 452}, {985, 1024}},    {{985, 452}, {1185, 452}},
        {{1185, 135}, {1185, 452}},  {{1185, 271}, {1658, 271}},   {{1185, 135}, {1658, 135}},
        {{1658, 98}, {1985, 98}},    {{1658, 253}, {1985, 253}}};
    return lines;
}

double ridgeAt(double x)
{
    return 478 + 26 * std::sin(x / 215 + 3.6) + 12 * std::sin(x / 93);
}

double coastAt(double x)
{
    static constexpr Point kShore[]{{-60, 1240}, {250, 1275}, {640, 1385}, {1020, 1325}, {1370, 1350}, {2110, 1075}};
    const Point* from = kShore;
    // Stops at the last pair, so `from[1]` stays valid for any x.
    while (from + 2 < std::end(kShore) && from[1].x < x)
        ++from;
    // Smoothstep is level at each shore point, so the pieces join without a kink.
    return glm::mix(from[0].y, from[1].y, glm::smoothstep(from[0].x, from[1].x, x)) + 5 * std::sin(x / 41);
}

} // namespace world::town
