/*
 * Turns a plain colour or a gradient into the source of a Cairo context. The factories record the
 * kind and its geometry, and apply() builds a Cairo pattern from them for each call. Just the
 * vertical kind needs the path, because its gradient line is measured from the path's bounds.
 */
#include "baker/Paint.h"

namespace baker {

Paint::Paint(Kind kind, Point from, Point to, double radius, std::vector<Stop> stops)
    : kind_(kind), from_(from), to_(to), radius_(radius), stops_(std::move(stops))
{}

Paint Paint::linear(Point from, Point to, std::vector<Stop> stops)
{
    return {Kind::linear, from, to, 0, std::move(stops)};
}

Paint Paint::radial(Point centre, double radius, std::vector<Stop> stops)
{
    return {Kind::radial, centre, centre, radius, std::move(stops)};
}

Paint Paint::vertical(std::vector<Stop> stops)
{
    return {Kind::vertical, {}, {}, 0, std::move(stops)};
}

void Paint::apply(cairo_t* context, const Path& path) const
{
    if (kind_ == Kind::solid) {
        // The constructors that leave the kind solid store exactly one stop.
        const Color color = stops_.front().color;
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* gradient = createGradient(path);
    for (const auto& [offset, color] : stops_)
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a);
    cairo_set_source(context, gradient);
    // The context holds its own reference to the pattern, so this one must be given up or it would
    // leak.
    cairo_pattern_destroy(gradient);
}

cairo_pattern_t* Paint::createGradient(const Path& path) const
{
    if (kind_ == Kind::radial)
        return cairo_pattern_create_radial(from_.x, from_.y, 0, from_.x, from_.y, radius_);
    if (kind_ == Kind::linear)
        return cairo_pattern_create_linear(from_.x, from_.y, to_.x, to_.y);
    const Rect box = path.bounds();
    return cairo_pattern_create_linear(0, box.y, 0, box.bottom());
}

} // namespace baker
