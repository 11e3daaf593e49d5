/*
 * Plane points and axis-aligned rectangles in doubles, handled by value: an operation returns a
 * new one and leaves its operands alone. A rectangle holds its left top corner and size, with y
 * growing downwards; united() and intersected() work on the edges and return through fromEdges().
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace fc::inline runtime {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b)
{
    return (a - b).length();
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    // A negative size counts as empty too; fromEdges() yields one when the edges are crossed.
    bool empty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the other two outside.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    // Both sides move, so x 10, width 20 with dx 5 becomes x 5, width 30.
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    Rect united(const Rect& other) const
    {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    /// All zero when the two do not overlap.
    Rect intersected(const Rect& other) const
    {
        // For x ranges 0 to 10 and 20 to 30 this gives left 20, right 10 and width -10, hence
        // empty.
        const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                      std::min(bottom(), other.bottom()));
        return common.empty() ? Rect{} : common;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace fc::inline runtime
