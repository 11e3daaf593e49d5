/*
 * Plain value types for positions and rectangles, with y running downwards; each operation returns
 * a new value and changes nothing in place.
 */
#pragma once

namespace baker {

struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    static constexpr Rect around(Point centre, double w, double h)
    {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }

    // One past the last column: x 2 and width 3 give 5.
    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    // Takes the margin from all four sides, so 10 wide with margin 2 leaves 6. A negative margin
    // grows the rectangle, and one above half the size makes the width or height negative.
    constexpr Rect inset(double margin) const { return {x + margin, y + margin, w - 2 * margin, h - 2 * margin}; }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }

    /// The largest centred rectangle of the given proportions inside this one.
    constexpr Rect fitting(double width, double height) const
    {
        // The smaller ratio wins, so neither side sticks out: a square of 1 by 1 in 100 by 50
        // scales by 50 and lies at x 25. Neither argument may be zero.
        const double scale = w / width < h / height ? w / width : h / height;
        return around(centre(), width * scale, height * scale);
    }
};

} // namespace baker
