/*
 * Tests a point against a closed outline by flipping a flag at each edge crossed to its right.
 */
#pragma once

#include "platform/runtime/Geometry.h"

#include <span>

namespace fc::scene {

/// By the even-odd rule.
inline bool polygonContains(std::span<const Point> corners, Point point)
{
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        // Horizontal edges fail the first test, so the division is never by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace fc::scene
