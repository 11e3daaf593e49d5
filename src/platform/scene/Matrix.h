#pragma once

#include "platform/runtime/Geometry.h"

#include <optional>

namespace fc::scene {

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator*(Vector3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

/// Maps one plane onto another, with or without perspective. The members are its columns, whose z is the divisor.
struct Matrix {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 origin{0, 0, 1};

    /// The image of a point before the division by z.
    Vector3 lift(Point point) const
    {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y,
                xAxis.z * point.x + yAxis.z * point.y + origin.z};
    }
    Point apply(Point point) const;
    /// The bounding box of the rectangle's image.
    Rect apply(const Rect& rect) const;
    /// Nothing when the plane is squashed to a line.
    std::optional<Matrix> inverse() const;
    /// Whether upright rectangles stay upright rectangles.
    bool isAxisAligned() const;

    /// Applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
};

/// Where an object stands in the space around it: its three axes and its origin. z points away from the viewer.
struct Transform {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin;

    /// Scales, then turns clockwise by `rotation` radians, then moves.
    static Transform placing(Point position, double rotation = 0, Point scale = {1, 1});
    static Transform turnedAboutX(double angle);
    static Transform turnedAboutY(double angle);

    Vector3 turn(Vector3 v) const
    {
        return {xAxis.x * v.x + yAxis.x * v.y + zAxis.x * v.z, xAxis.y * v.x + yAxis.y * v.y + zAxis.y * v.z,
                xAxis.z * v.x + yAxis.z * v.y + zAxis.z * v.z};
    }
    /// The object's plane seen from straight ahead, without perspective.
    Matrix flattened() const { return {{xAxis.x, xAxis.y, 0}, {yAxis.x, yAxis.y, 0}, {origin.x, origin.y, 1}}; }

    /// Applies `inner` first.
    friend Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.turn(inner.zAxis),
                outer.turn(inner.origin) + outer.origin};
    }
};

/// The eye, which looks at the centre of the picture. Whatever has z = 0 keeps its place and size.
struct Camera {
    /// Across the picture's width, in radians.
    static constexpr double fieldOfView = 1;

    Point center;
    double distance = 1;

    static Camera facing(double width, double height);
    /// From an object's plane to the picture.
    Matrix project(const Transform& transform) const;
};

} // namespace fc::scene
