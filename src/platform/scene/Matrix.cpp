/*
 * Carries points and rectangles between planes, and places planes in space before a camera.
 * Transforms are composed in three dimensions first; Camera::project() then reduces one to a
 * Matrix, dropping its z axis because an object's own points have no depth. Perspective lives in
 * the z of the matrix columns and takes effect only when apply() divides by it, so matrices can be
 * multiplied and inverted beforehand.
 */
#include "platform/scene/Matrix.h"

namespace fc::scene {
namespace {

Vector3 cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

Point Matrix::apply(Point point) const
{
    const Vector3 lifted = lift(point);
    // A point with a divisor of 0 has no image, and the origin stands in for it.
    return lifted.z == 0 ? Point{} : Point{lifted.x / lifted.z, lifted.y / lifted.z};
}

Rect Matrix::apply(const Rect& rect) const
{
    // The divisor is then 1 everywhere, so sizes scale evenly.
    if (isAxisAligned() && origin.z == 1) {
        // Scaling the size, rather than subtracting edges, keeps a measured width the same wherever the object is.
        const Point corner = apply(Point{rect.x, rect.y});
        const double width = rect.width * xAxis.x;
        const double height = rect.height * yAxis.y;
        // A negative scale puts the corner on the far side: x 10 and width 20 under -2 give a
        // corner of -20 and a width of -40, hence x -60 and width 40.
        return {corner.x + std::min(width, 0.0), corner.y + std::min(height, 0.0), std::abs(width), std::abs(height)};
    }
    // Straight edges stay straight, so the corners suffice while the divisor keeps its sign across
    // the rectangle.
    const Point a = apply(Point{rect.x, rect.y});
    const Point b = apply(Point{rect.right(), rect.y});
    const Point c = apply(Point{rect.x, rect.bottom()});
    const Point d = apply(Point{rect.right(), rect.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return Rect::fromEdges(left, top, right, bottom);
}

std::optional<Matrix> Matrix::inverse() const
{
    // The cross products are the rows of the inverse, still to be divided by the determinant.
    const Vector3 first = cross(yAxis, origin);
    const Vector3 second = cross(origin, xAxis);
    const Vector3 third = cross(xAxis, yAxis);
    const double determinant = third.x * origin.x + third.y * origin.y + third.z * origin.z;
    // Refuses 0, but also subnormal, infinite and NaN values, by which a division would be
    // useless.
    if (!std::isnormal(determinant))
        return std::nullopt;

    // Gathers one component from each row, since a Matrix is stored by columns.
    const auto column = [&](double Vector3::*axis) {
        return Vector3{first.*axis / determinant, second.*axis / determinant, third.*axis / determinant};
    };
    return Matrix{column(&Vector3::x), column(&Vector3::y), column(&Vector3::z)};
}

bool Matrix::isAxisAligned() const
{
    return xAxis.y == 0 && yAxis.x == 0 && xAxis.z == 0 && yAxis.z == 0;
}

Matrix operator*(const Matrix& outer, const Matrix& inner)
{
    const auto column = [&](Vector3 v) { return outer.xAxis * v.x + outer.yAxis * v.y + outer.origin * v.z; };
    return {column(inner.xAxis), column(inner.yAxis), column(inner.origin)};
}

Transform Transform::placing(Point position, double rotation, Point scale)
{
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    return {.xAxis = {cos * scale.x, sin * scale.x, 0},
            .yAxis = {-sin * scale.y, cos * scale.y, 0},
            .origin = {position.x, position.y, 0}};
}

Transform Transform::turnedAboutX(double angle)
{
    return {.yAxis = {0, std::cos(angle), std::sin(angle)}, .zAxis = {0, -std::sin(angle), std::cos(angle)}};
}

Transform Transform::turnedAboutY(double angle)
{
    return {.xAxis = {std::cos(angle), 0, -std::sin(angle)}, .zAxis = {std::sin(angle), 0, std::cos(angle)}};
}

Camera Camera::facing(double width, double height)
{
    // project() divides by the distance, so a width of 0 must not make it 0.
    return {{width / 2, height / 2}, std::max(width, 1.0) / 2 / std::tan(fieldOfView / 2)};
}

Matrix Camera::project(const Transform& transform) const
{
    // Depth draws a point towards the centre. With the centre at 500 and a distance of 900, an
    // origin at x 100 and z 900 gives 600 with divisor 2, which lands at 300.
    const auto column = [this](Vector3 v, double weight) {
        const double depth = v.z / distance;
        return Vector3{v.x + center.x * depth, v.y + center.y * depth, weight + depth};
    };
    return {column(transform.xAxis, 0), column(transform.yAxis, 0), column(transform.origin, 1)};
}

} // namespace fc::scene
