/*
 * Builds the properties that a tween moves, each made of a target, a getter, a setter and an end
 * value. Plain numbers need nothing more, while colors and paths add an interpolation that
 * receives start, end and the eased ratio. That ratio can lie outside 0 to 1, so colors are
 * clamped and paths run on past their ends.
 */
#include "platform/runtime/tween/TweenProperty.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fc::inline runtime {

namespace {

double mixChannels(double start, double end, double ratio)
{
    unsigned mixed = 0;
    for (const unsigned shift : {16U, 8U, 0U}) {
        const double from = (toUint32(start) >> shift) & 0xFF;
        const double to = (toUint32(end) >> shift) & 0xFF;
        // Blue from 0 to 255 at ratio 0.5 gives 127.5, rounded to 128. Without the clamp an
        // overshooting ease would spill into the neighbouring channel.
        mixed |= toUint32(std::clamp(roundHalfUp(std::lerp(from, to, ratio)), 0.0, 255.0)) << shift;
    }
    return mixed;
}

/// One coordinate of a path: the start, the inner points and the end.
struct Knots {
    double start;
    // A reference, so Knots must not outlive the vector it was made from.
    const std::vector<double>& inner;
    double end;

    int last() const { return static_cast<int>(inner.size()) + 1; }
    double operator[](int i) const
    {
        // Indexes beyond either end repeat the end point, which catmullRom relies on for its outer
        // neighbours.
        return i <= 0 ? start : i >= last() ? end : inner[static_cast<std::size_t>(i - 1)];
    }
};

int segmentAt(double ratio, int segments)
{
    // Ratio 1 would give one segment too many, so it belongs to the last, with t = 1. An overshoot
    // stays in the outer segment and extends its curve.
    return std::clamp(toInt32(ratio * segments), 0, segments - 1);
}

// One curve for each control point; neighbouring curves meet half-way between theirs.
double quadratic(const Knots& knots, double ratio)
{
    // Needs at least one inner point, which `along` ensures.
    const int segments = knots.last() - 1;
    const int i = segmentAt(ratio, segments);
    const double t = ratio * segments - i;
    const double control = knots[i + 1];
    const double from = i == 0 ? knots.start : (knots[i] + control) / 2;
    const double to = i == segments - 1 ? knots.end : (control + knots[i + 2]) / 2;
    // With start 0, inner points 10 and 20 and end 30, ratio 0.25 is the middle of the first
    // curve, from 0 to 15 with control 10: halfway between 5 and 12.5 is 8.75.
    return std::lerp(std::lerp(from, control, t), std::lerp(control, to, t), t);
}

double catmullRom(const Knots& knots, double ratio)
{
    const int i = segmentAt(ratio, knots.last());
    const double t = ratio * knots.last() - i;
    const double a = knots[i - 1], b = knots[i], c = knots[i + 1], d = knots[i + 2];
    // Gives b at t = 0 and c at t = 1, so the path passes through each point; a and d only shape
    // the bend.
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

} // namespace

TweenProperties::TweenProperties(std::initializer_list<TweenProperties> parts)
{
    for (const auto& part : parts)
        append(part);
}

TweenProperties prop::custom(const Lifetime& target, std::string_view name, std::function<double()> get,
                             std::function<void(double)> set, double end)
{
    // The target goes in twice, once as the address that lookups compare and once as the owner
    // whose life is watched.
    return TweenProperties(TweenProperty{&target, &target, name, std::move(get), std::move(set), end});
}

TweenProperties prop::field(const Lifetime& target, std::string_view name, double& value, double end)
{
    // Both functions hold a reference to the value, so it has to live as long as the target,
    // typically as its member.
    return custom(
        target, name, [&value] { return value; }, [&value](double next) { value = next; }, end);
}

TweenProperties prop::color(const Lifetime& target, std::string_view name, std::function<unsigned()> get,
                            std::function<void(unsigned)> set, unsigned end)
{
    auto properties = custom(
        target, name, std::move(get), [set = std::move(set)](double value) { set(toUint32(value)); }, end);
    properties.list.front().interpolate = mixChannels;
    return properties;
}

TweenProperties prop::along(TweenProperties position, Path path, const std::vector<Point>& points)
{
    // A single point leaves no inner ones, and the move stays straight.
    if (points.size() < 2)
        return position;
    for (auto& property : position.list) {
        std::vector<double> inner;
        // The last point is left out because the property's own end value takes its place.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            inner.push_back(property.name == "x" ? points[i].x : points[i].y);
        property.interpolate = [inner, path](double start, double end, double ratio) {
            return (path == Path::quadratic ? quadratic : catmullRom)({start, inner, end}, ratio);
        };
    }
    return position;
}

} // namespace fc::inline runtime
