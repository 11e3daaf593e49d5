/*
 * Builds triangle meshes out of rows of points. Shapes pass their outlines to surface(), which
 * joins neighbouring rows, or to face(), which fills an outline from its centre, and add() copies
 * one model into another. Both surface() and face() append their material first, because new
 * triangles refer to the last one in the list. A vertex also keeps the position it was made at,
 * which add() leaves alone when it moves the part.
 */
#include "solid/Model.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace solid {

namespace {

vec3 unit(vec3 vector)
{
    const float length = glm::length(vector);
    // Points that coincide give no direction, so up stands in and avoids a division by zero.
    return length > 1e-9f ? vector / length : kUp;
}

/// A normal that is square to the surface's run along both its rows and its columns.
vec3 smoothNormal(const std::vector<Ring>& rows, std::size_t row, std::size_t column, bool closed)
{
    const std::size_t count = rows[row].size();
    // A closed row wraps round, so in a row of 8 column 0 has 7 before it. An open row stops at
    // its edge.
    const std::size_t before = closed ? (column + count - 1) % count : column - (column > 0);
    const std::size_t after = closed ? (column + 1) % count : std::min(column + 1, count - 1);
    const Ring& below = rows[row - (row > 0)];
    const Ring& above = rows[std::min(row + 1, rows.size() - 1)];
    // At a pole the row has shrunk to a point, so its neighbours lend their direction.
    const vec3 along =
        rows[row][after] - rows[row][before] + 0.01f * (below[after] - below[before] + above[after] - above[before]);
    // Rows that run counterclockwise seen from above and are listed upward get outward normals: at
    // (1, 0, 0) the run (0, 1, 0) crossed with up gives (1, 0, 0).
    return unit(glm::cross(unit(along), above[column] - below[column]));
}

/// Points of an ellipse's right half, from `fromDegrees` of latitude up to the pole.
std::vector<vec2> meridian(vec2 radii, int fromDegrees, int step)
{
    std::vector<vec2> profile;
    // The step must divide the range evenly or the pole is missed. From 0 in steps of 15 there are
    // seven points.
    for (int latitude = fromDegrees; latitude <= 90; latitude += step)
        profile.push_back(heading(static_cast<float>(latitude)) * radii);
    return profile;
}

} // namespace

mat4 moved(vec3 offset)
{
    return glm::translate(mat4(1), offset);
}

mat4 turned(float degrees, vec3 axis)
{
    return glm::rotate(mat4(1), glm::radians(degrees), axis);
}

mat4 scaled(vec3 factors)
{
    return glm::scale(mat4(1), factors);
}

vec3 transformed(const mat4& matrix, vec3 point)
{
    return matrix * glm::vec4(point, 1);
}

vec2 heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Ring oval(vec2 radii, float z, int points, float squareness)
{
    Ring ring;
    for (int i = 0; i < points; ++i) {
        const vec2 way = heading(360.f * static_cast<float>(i) / static_cast<float>(points));
        // A squareness of 2 makes the norm 1 and leaves an ellipse. Higher values push the
        // diagonals outward: with 4, the point at 45 degrees moves from 0.71 to 0.84 of each
        // radius.
        const float norm = std::pow(std::abs(way.x), squareness) + std::pow(std::abs(way.y), squareness);
        ring.emplace_back(way * radii / std::pow(norm, 1 / squareness), z);
    }
    return ring;
}

Model& Model::add(const Model& part, const mat4& placement)
{
    // The inverse transpose keeps normals square to the surface under uneven scaling. It needs a
    // placement that can be inverted, so no scale factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Triangle triangle : part.triangles_) {
        for (Vertex& corner : triangle.corners) {
            corner.position = transformed(placement, corner.position);
            corner.normal = unit(normalMatrix * corner.normal);
        }
        // Shifts the index past the materials already here, so with three of them the part's 0
        // becomes 3. The part's materials must therefore be appended after this loop.
        triangle.material += materials_.size();
        triangles_.push_back(triangle);
    }
    materials_.insert(materials_.end(), part.materials_.begin(), part.materials_.end());
    return *this;
}

Model& Model::add(const Model& part, vec3 position, float yawDegrees, float scale)
{
    // The rightmost matrix acts first: scale, then turn, then move.
    return add(part, moved(position) * turned(yawDegrees) * scaled(vec3(scale)));
}

void Model::addFlat(vec3 a, vec3 b, vec3 c)
{
    // The normal points to the side from which a, b and c run counterclockwise.
    const vec3 normal = unit(glm::cross(b - a, c - a));
    triangles_.push_back({{{{a, normal, a}, {b, normal, b}, {c, normal, c}}}, materials_.size() - 1});
}

Model& Model::face(const Ring& outline, const Material& material)
{
    materials_.push_back(material);
    // The average of the corners is the hub of the fan, so the outline should be convex or at
    // least have each edge in plain view from there.
    vec3 centre{};
    for (const vec3 point : outline)
        centre += point / static_cast<float>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i)
        addFlat(centre, outline[i], outline[(i + 1) % outline.size()]);
    return *this;
}

Model& Model::surface(const std::vector<Ring>& rows, bool closed, const Material& material, Shading shading)
{
    materials_.push_back(material);
    // There must be at least one row, and all of them need as many points as the first.
    const std::size_t count = rows.front().size();
    std::vector<Vertex> grid;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t i = 0; i < count; ++i)
            grid.push_back({rows[row][i], smoothNormal(rows, row, i, closed), rows[row][i]});

    const auto addTriangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Flat shading ignores the grid's normals and gives each triangle its own, which keeps
        // edges sharp.
        if (shading == Shading::Flat)
            addFlat(grid[a].position, grid[b].position, grid[c].position);
        else
            triangles_.push_back({{grid[a], grid[b], grid[c]}, materials_.size() - 1});
    };
    // Stops before the last row, which has none above it to join. Three rows of 4 points make 16
    // triangles when closed and 12 when open.
    for (std::size_t start = 0; start + count < grid.size(); start += count)
        for (std::size_t i = 0; i < (closed ? count : count - 1); ++i) {
            const std::size_t here = start + i, next = start + (i + 1) % count;
            addTriangle(here, next, next + count);
            addTriangle(here, next + count, here + count);
        }
    return *this;
}

Model& Model::tube(const std::vector<Ring>& rings, const Material& material, Shading shading)
{
    return surface(rings, true, material, shading);
}

Model& Model::sheet(const std::vector<Ring>& rows, const Material& material, Shading shading)
{
    return surface(rows, false, material, shading);
}

Model& Model::prism(const Ring& outline, vec3 depth, const Material& material)
{
    Ring far = outline;
    for (vec3& point : far)
        point += depth;
    return tube({outline, far}, material, Shading::Flat).face(outline, material).face(far, material);
}

Model& Model::box(vec3 base, vec3 size, const Material& material)
{
    // The base is the centre of the bottom: a size of (4, 2, 3) at the origin spans -2 to 2, -1 to
    // 1 and 0 to 3.
    const vec3 x = kX * size.x / 2.f, y = kY * size.y / 2.f;
    return prism({base - x - y, base + x - y, base + x + y, base - x + y}, kUp * size.z, material);
}

Model& Model::lathe(vec3 base, const std::vector<vec2>& profile, const Material& material, int sides)
{
    const Ring circle = oval(vec2(1), 0, sides);
    std::vector<Ring> rings;
    // A step's x is the distance from the axis and its y the height above the base. A distance of
    // 0 shrinks the ring to a pole.
    for (const vec2 step : profile) {
        rings.push_back(circle);
        for (vec3& point : rings.back())
            point = base + point * step.x + kUp * step.y;
    }
    return tube(rings, material);
}

Model& Model::cylinder(vec3 base, float radius, float height, const Material& material)
{
    const int sides = radius > 6 ? 36 : 14;
    lathe(base, {{radius, 0}, {radius, height}}, material, sides);
    // The ends are separate surfaces, so their normals do not blend with the side's around the
    // rim. This profile runs outward to face down, and the top one runs inward to face up.
    lathe(base, {{0, 0}, {radius, 0}}, material, sides);
    return lathe(base, {{radius, height}, {0, height}}, material, sides);
}

Model& Model::cone(vec3 base, float radius, float height, const Material& material)
{
    // The profile has no bottom, so the cone is open underneath.
    return lathe(base, {{radius, 0}, {0, height}}, material);
}

Model& Model::dome(vec3 base, float radius, float height, const Material& material)
{
    return lathe(base, meridian({radius, height}, 0, 15), material, 28);
}

Model& Model::ellipsoid(vec3 centre, vec3 radii, const Material& material)
{
    // A unit sphere is made and then stretched, so a pattern sees points of the unit sphere
    // whatever the radii. A sphere of radius 6 counts as large, one of radius 5 does not.
    const bool large = glm::length(radii) > 9;
    return add(Model().lathe({}, meridian(vec2(1), -90, large ? 15 : 30), material, large ? 24 : 10),
               moved(centre) * scaled(radii));
}

Model& Model::sphere(vec3 centre, float radius, const Material& material)
{
    return ellipsoid(centre, vec3(radius), material);
}

Model& Model::limb(vec3 from, vec3 to, float fromRadius, float toRadius, const Material& material)
{
    const vec3 axis = unit(to - from);
    // The helper direction must not be parallel to the axis, or the cross product would vanish, so
    // a nearly upright limb uses kX.
    const vec3 side = unit(glm::cross(axis, std::abs(axis.z) < 0.9f ? kUp : kX));
    // Already of length 1, and ordered so that the rings run counterclockwise about the axis, as
    // outward normals require.
    const vec3 other = glm::cross(axis, side);
    std::vector<Ring> ends(2);
    for (const vec3 point : oval(vec2(1), 0, fromRadius > 1 ? 10 : 5)) {
        const vec3 outward = side * point.x + other * point.y;
        ends[0].push_back(from + outward * fromRadius);
        ends[1].push_back(to + outward * toRadius);
    }
    return tube(ends, material);
}

Model& Model::rod(const Ring& points, float radius, const Material& material)
{
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        limb(points[i - 1], points[i], radius, radius, material);
    return *this;
}

} // namespace solid
