/*
 * Builds figures as triangles with a soft rim. Each is described as arcs in clockwise order, and
 * fillOutline() turns them into pairs of vertices, one opaque and one clear, whose joins form the
 * straight sides as well. Figures pile up in the mesh until clear().
 */
#include "display/Shape.h"

#include <numbers>

namespace fc::display {

namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
constexpr int segmentsPerArc = 10;
/// An edge fades out from this far inside it to this far outside.
constexpr double feather = 0.5;

} // namespace

void Shape::clear()
{
    vertices.clear();
    indices.clear();
}

void Shape::drawRect(const Rect& rect, Fill fill, double topRadius, double bottomRadius)
{
    // A smaller radius would put the opaque vertices beyond the arc's centre, on the wrong side.
    const double top = std::max(topRadius, feather);
    const double bottom = std::max(bottomRadius, feather);
    // As y grows downwards, growing angles turn clockwise: 0 points right and a quarter turn
    // points down. Hence the order from the lower right corner.
    fillOutline({{{rect.right() - bottom, rect.bottom() - bottom}, bottom, 0, quarterTurn},
                 {{rect.x + bottom, rect.bottom() - bottom}, bottom, quarterTurn, 2 * quarterTurn},
                 {{rect.x + top, rect.y + top}, top, 2 * quarterTurn, 3 * quarterTurn},
                 {{rect.right() - top, rect.y + top}, top, 3 * quarterTurn, 4 * quarterTurn}},
                fill);
}

void Shape::drawLine(Point from, Point to, double thickness, Fill fill)
{
    // For a line to the right the angle is 0: the cap at its end covers the right half turn, the
    // one at its start the left.
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    fillOutline({{to, thickness / 2, angle - quarterTurn, angle + quarterTurn},
                 {from, thickness / 2, angle + quarterTurn, angle + 3 * quarterTurn}},
                fill);
}

void Shape::drawCross(const Rect& rect, double thickness, Fill fill)
{
    drawLine({rect.x, rect.y}, {rect.right(), rect.bottom()}, thickness, fill);
    drawLine({rect.right(), rect.y}, {rect.x, rect.bottom()}, thickness, fill);
}

void Shape::fillOutline(std::initializer_list<Arc> arcs, Fill fill)
{
    // Every point of the outline gives an opaque vertex, followed by a clear one further out.
    const auto first = static_cast<unsigned>(vertices.size());
    for (const Arc& arc : arcs) {
        // Both ends count, so an arc gives 11 points and a rectangle 44, or 88 vertices.
        for (int step = 0; step <= segmentsPerArc; ++step) {
            const double angle = std::lerp(arc.from, arc.to, static_cast<double>(step) / segmentsPerArc);
            const Point outward{std::cos(angle), std::sin(angle)};
            // A radius of 20 gives an opaque vertex at 19.5 and a clear one at 20.5.
            vertices.push_back({arc.center + outward * (arc.radius - feather), {}, fill.color, fill.alpha});
            vertices.push_back({arc.center + outward * (arc.radius + feather), {}, fill.color, 0});
        }
    }

    const auto end = static_cast<unsigned>(vertices.size());
    for (unsigned inner = first; inner < end; inner += 2) {
        // The last point joins up with the first to close the outline.
        const unsigned next = inner + 2 < end ? inner + 2 : first;
        // A fan from the first vertex fills the inside, which works only for convex figures. The
        // other two triangles make the rim.
        addTriangle(first, inner, next);
        addTriangle(inner, inner + 1, next + 1);
        addTriangle(inner, next + 1, next);
    }
}

} // namespace fc::display
