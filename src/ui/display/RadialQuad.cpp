/*
 * Fills an area like a pie with a fan of triangles around its middle. The angle and the ratio both
 * go through setAngle, which discards the old mesh and builds a new one from border points that
 * pointOnBounds supplies.
 */
#include "ui/display/RadialQuad.h"

namespace fc::ui {

namespace {
constexpr double turn = 2 * std::numbers::pi;
/// The most that one triangle covers: from the middle of a side to a corner.
constexpr double eighth = turn / 8;
} // namespace

RadialQuad::RadialQuad(double width, double height, scene::Color color, double startAngle)
    : RadialQuad({0, 0, width, height}, {width, height}, startAngle)
{
    setColor(color);
}

RadialQuad::RadialQuad(const Rect& area, Point pictureSize, double startAngle)
    : rect_{0, 0, pictureSize.x, pictureSize.y}, area_(area), startAngle_(startAngle)
{
    setAngle(0);
}

void RadialQuad::setRatio(double ratio)
{
    setAngle(ratio > 0 ? std::min(ratio, 1.0) * turn : 0);
}

void RadialQuad::setAngle(double angle)
{
    angle_ = angle;
    vertices.clear();
    indices.clear();
    addVertex(area_.center());
    const double sweep = std::min(angle, turn);
    // Each sector adds its end point before its start point. A sweep of 1 radian gives two
    // triangles, the second cut short at 1.
    for (unsigned sector = 0; sector * eighth < sweep; ++sector) {
        addTriangle(0, 2 * sector + 1, 2 * sector + 2);
        addVertex(pointOnBounds(startAngle_ + std::min((sector + 1) * eighth, sweep)));
        addVertex(pointOnBounds(startAngle_ + sector * eighth));
    }
}

void RadialQuad::addVertex(Point position)
{
    // Divides by the whole picture, not the area, so that a trimmed texture keeps its scale.
    vertices.push_back({position, {position.x / rect_.width, position.y / rect_.height}});
}

Point RadialQuad::pointOnBounds(double angle) const
{
    const Point point = normalizedPoint(angle);
    return area_.center() + Point{point.x * area_.width / 2, point.y * area_.height / 2};
}

Point RadialQuad::normalizedPoint(double angle)
{
    const Point direction{std::cos(angle), std::sin(angle)};
    // The larger part becomes 1 or -1: an eighth of a turn gives (1, 1).
    return direction * (1 / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace fc::ui
