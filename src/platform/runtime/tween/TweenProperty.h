#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Lifetime.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace fc::inline runtime {

/// One number of one object that a tween moves. Once the target is gone or disposed it is neither read nor written.
struct TweenProperty {
    const Lifetime* target;
    Owner owner;
    /// A literal, by which the property can be killed or aimed anew.
    std::string_view name;
    std::function<double()> get;
    std::function<void(double)> set;
    double end;
    /// The value at a point of the way, when that is not a straight line.
    std::function<double(double start, double end, double ratio)> interpolate;
    /// Read at the tween's first tick, unless it is given.
    std::optional<double> start;
};

/// A list of properties, made by the functions of `prop`. Lists in braces join: `{prop::x(a, 1), prop::alpha(b, 0)}`.
struct TweenProperties {
    TweenProperties() = default;
    explicit TweenProperties(TweenProperty property) { list.push_back(std::move(property)); }
    TweenProperties(std::initializer_list<TweenProperties> parts);

    void append(const TweenProperties& other) { list.insert(list.end(), other.list.begin(), other.list.end()); }

    std::vector<TweenProperty> list;
};

namespace prop {

/// Any number that has a getter and a setter.
TweenProperties custom(const Lifetime& target, std::string_view name, std::function<double()> get,
                       std::function<void(double)> set, double end);
/// A field of the target.
TweenProperties field(const Lifetime& target, std::string_view name, double& value, double end);
/// A colour 0xRRGGBB, each channel on its own way.
TweenProperties color(const Lifetime& target, std::string_view name, std::function<unsigned()> get,
                      std::function<void(unsigned)> set, unsigned end);

/// A getter and a setter of the target's class: `prop::of(bar, "value", &Bar::value, &Bar::setValue, 1)`.
template <class T, class Get, class Set>
TweenProperties of(T& target, std::string_view name, Get get, Set set, double end)
{
    return custom(
        target, name, [&target, get] { return (target.*get)(); }, [&target, set](double v) { (target.*set)(v); }, end);
}

template <class T>
TweenProperties x(T& target, double end)
{
    return of(target, "x", &T::x, &T::setX, end);
}

template <class T>
TweenProperties y(T& target, double end)
{
    return of(target, "y", &T::y, &T::setY, end);
}

template <class T>
TweenProperties pivotX(T& target, double end)
{
    return of(target, "pivotX", &T::pivotX, &T::setPivotX, end);
}

template <class T>
TweenProperties pivotY(T& target, double end)
{
    return of(target, "pivotY", &T::pivotY, &T::setPivotY, end);
}

template <class T>
TweenProperties scaleX(T& target, double end)
{
    return of(target, "scaleX", &T::scaleX, &T::setScaleX, end);
}

template <class T>
TweenProperties scaleY(T& target, double end)
{
    return of(target, "scaleY", &T::scaleY, &T::setScaleY, end);
}

template <class T>
TweenProperties rotation(T& target, double end)
{
    return of(target, "rotation", &T::rotation, &T::setRotation, end);
}

template <class T>
TweenProperties alpha(T& target, double end)
{
    return of(target, "alpha", &T::alpha, &T::setAlpha, end);
}

template <class T>
TweenProperties width(T& target, double end)
{
    return of(target, "width", &T::width, &T::setWidth, end);
}

template <class T>
TweenProperties height(T& target, double end)
{
    return of(target, "height", &T::height, &T::setHeight, end);
}

template <class T>
TweenProperties w(T& target, double end)
{
    return of(target, "w", &T::w, &T::setW, end);
}

template <class T>
TweenProperties h(T& target, double end)
{
    return of(target, "h", &T::h, &T::setH, end);
}

template <class T>
TweenProperties position(T& target, double endX, double endY)
{
    return {x(target, endX), y(target, endY)};
}

template <class T>
TweenProperties scale(T& target, double end)
{
    return {scaleX(target, end), scaleY(target, end)};
}

/// The alpha, and with it the visibility: the target is hidden exactly while its alpha is 0.
template <class T>
TweenProperties autoAlpha(T& target, double end)
{
    const auto set = [&target](double alpha) {
        target.setAlpha(alpha);
        target.setVisible(alpha != 0);
    };
    return custom(
        target, "alpha", [&target] { return target.alpha(); }, set, end);
}

enum class Path { quadratic, through };
/// Bends the way of a position, given as its x and its y, by the points that lie before its end.
TweenProperties along(TweenProperties position, Path path, const std::vector<Point>& points);

/// Quadratic Bezier curves from where the target stands. The points are control points, and the last is the end.
template <class T>
TweenProperties bezier(T& target, const std::vector<Point>& points)
{
    return along(position(target, points.back().x, points.back().y), Path::quadratic, points);
}

/// A smooth curve from where the target stands through all of the points.
template <class T>
TweenProperties through(T& target, const std::vector<Point>& points)
{
    return along(position(target, points.back().x, points.back().y), Path::through, points);
}

} // namespace prop

} // namespace fc::inline runtime
