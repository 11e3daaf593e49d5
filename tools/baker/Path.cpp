/*
 * Stores outlines as lists of steps and leaves arcs and measurements to Cairo. Round shapes are
 * drawn into a hidden context and copied back with of(), while the transforms return a changed
 * copy of the steps. In the other direction, trace() replays the steps into a context, and
 * bounds() uses that to measure. The hidden context is shared within a thread, so a caller must
 * finish with its path before anything else asks for the context.
 */
#include "baker/Path.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace baker {
namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// A context without pixels, for Cairo's arcs and measurements.
cairo_t* emptyContext()
{
    thread_local const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 0, 0);
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> made(cairo_create(surface), cairo_destroy);
        // The context keeps its own reference to the surface.
        cairo_surface_destroy(surface);
        return made;
    }();
    // Without this, an arc would be joined by a line to whatever the last caller left behind.
    cairo_new_path(context.get());
    return context.get();
}

} // namespace

template <class Function>
Path Path::mapped(Function function) const
{
    Path result = *this;
    // Unused points of a step are mapped too, which does not matter because trace() reads just
    // those that the type has.
    for (Step& step : result.steps_)
        for (Point& point : step.points)
            point = function(point);
    return result;
}

Path Path::rect(Rect box, double cornerRadius)
{
    // Limits the corners to half the shorter side: a 100 by 40 box with a radius of 30 gets 20.
    const double radius = std::min({cornerRadius, box.w / 2, box.h / 2});
    if (radius <= 0)
        return polygon({{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});

    cairo_t* context = emptyContext();
    const Rect inner = box.inset(radius);
    // Cairo joins each arc to the end of the one before with a straight line, which draws the
    // right, bottom and left sides. Closing the path draws the top.
    cairo_arc(context, inner.right(), inner.y, radius, radians(-90), 0);
    cairo_arc(context, inner.right(), inner.bottom(), radius, 0, radians(90));
    cairo_arc(context, inner.x, inner.bottom(), radius, radians(90), radians(180));
    cairo_arc(context, inner.x, inner.y, radius, radians(180), radians(270));
    return of(context).close();
}

Path Path::ellipse(Point centre, double radiusX, double radiusY)
{
    // Cairo rounds coordinates to 1/256, so the model is large.
    constexpr double modelRadius = 1000;
    // Built once and then shared. Scaling it to a radius of 2 makes its rounding errors 500 times
    // smaller as well.
    static const Path model = arc({}, modelRadius, 0, 360).close();
    return model.scaled(radiusX / modelRadius, radiusY / modelRadius).moved(centre.x, centre.y);
}

// Runs clockwise when the angles rise and counterclockwise when they fall, so 90 to 0 is a quarter
// turn back, not three quarters onward.
Path Path::arc(Point centre, double radius, double from, double to)
{
    cairo_t* context = emptyContext();
    (from <= to ? cairo_arc : cairo_arc_negative)(context, centre.x, centre.y, radius, radians(from), radians(to));
    return of(context);
}

Path Path::line(const std::vector<Point>& points)
{
    Path path;
    for (Point point : points)
        path.steps_.empty() ? path.moveTo(point) : path.lineTo(point);
    return path;
}

Path Path::star(Point centre, double outerRadius, double innerRadius, int tips)
{
    std::vector<Point> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Five tips give ten points, 36 degrees apart, with the outer ones at even indices. Sine
        // and negative cosine measure the angle from straight up, as y grows downward.
        const double angle = radians(180.0 * i / tips);
        points.push_back(centre + Point{std::sin(angle), -std::cos(angle)} * (i % 2 ? innerRadius : outerRadius));
    }
    return polygon(points);
}

Path Path::of(cairo_t* context)
{
    Path path;
    cairo_path_t* source = cairo_copy_path(context);
    // The length counts the header as well as its points, so a curve has length 4 and its points
    // follow at 1 to 3.
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        Step step{source->data[i].header.type, {}};
        for (int k = 1; k < source->data[i].header.length; ++k)
            step.points[k - 1] = {source->data[i + k].point.x, source->data[i + k].point.y};
        path.steps_.push_back(step);
    }
    cairo_path_destroy(source);
    return path;
}

Path& Path::moveTo(Point point)
{
    steps_.push_back({CAIRO_PATH_MOVE_TO, {point}});
    return *this;
}

Path& Path::lineTo(Point point)
{
    steps_.push_back({CAIRO_PATH_LINE_TO, {point}});
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point point)
{
    steps_.push_back({CAIRO_PATH_CURVE_TO, {control1, control2, point}});
    return *this;
}

Path& Path::quadTo(Point control, Point point)
{
    // The curve starts where the last step ended, so there must be one, and it must be a move, a
    // line or a curve.
    const Step& last = steps_.back();
    const Point from = last.points[last.type == CAIRO_PATH_CURVE_TO ? 2 : 0];
    // A quadratic curve equals a cubic one whose controls lie two thirds of the way from each end
    // to the single control. Along one axis, 0, 3 and 6 give controls at 2 and 4.
    return curveTo(from + (control - from) * (2.0 / 3), point + (control - point) * (2.0 / 3), point);
}

Path& Path::close()
{
    steps_.push_back({CAIRO_PATH_CLOSE_PATH, {}});
    return *this;
}

Path& Path::add(const Path& other)
{
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path Path::moved(double dx, double dy) const
{
    return mapped([=](Point point) { return point + Point{dx, dy}; });
}

Path Path::scaled(double factorX, double factorY, Point about) const
{
    return mapped([=](Point p) { return about + Point{(p.x - about.x) * factorX, (p.y - about.y) * factorY}; });
}

Path Path::rotated(double degrees, Point about) const
{
    // Positive angles turn clockwise because y grows downward: 90 degrees takes (1, 0) to (0, 1).
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return mapped([=](Point point) {
        const Point p = point - about;
        return about + Point{p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
    });
}

Path Path::fitted(Rect box) const
{
    const Rect from = bounds();
    const Rect to = box.fitting(from.w, from.h);
    // Scaling is about the origin, so the outline is moved there first. Both its width and its
    // height must be above zero, since they divide.
    return moved(-from.x, -from.y).scaled(to.w / from.w, to.h / from.h).moved(to.x, to.y);
}

Rect Path::bounds() const
{
    cairo_t* context = emptyContext();
    trace(context);
    // These extents cover the outline itself and leave out the width of any stroke.
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

void Path::trace(cairo_t* context) const
{
    cairo_new_path(context);
    for (const auto& [type, p] : steps_) {
        switch (type) {
        case CAIRO_PATH_MOVE_TO: cairo_move_to(context, p[0].x, p[0].y); break;
        case CAIRO_PATH_LINE_TO: cairo_line_to(context, p[0].x, p[0].y); break;
        case CAIRO_PATH_CURVE_TO: cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        case CAIRO_PATH_CLOSE_PATH: cairo_close_path(context); break;
        }
    }
}

} // namespace baker
