#pragma once

#include "solid/Material.h"

#include <array>
#include <vector>

namespace solid {

using glm::mat4;

/// Points in order: a face's outline, or one cross-section of a lofted surface.
using Ring = std::vector<vec3>;

enum class Shading { Flat, Smooth };

inline constexpr vec3 kX{1, 0, 0};
inline constexpr vec3 kY{0, 1, 0};
inline constexpr vec3 kUp{0, 0, 1};

mat4 moved(vec3 offset);
mat4 turned(float degrees, vec3 axis = kUp);
mat4 scaled(vec3 factors);
vec3 transformed(const mat4& matrix, vec3 point);
/// The point of the unit circle at that angle.
vec2 heading(float degrees);
/// A level ring around the z axis: an ellipse at a `squareness` of 2, ever closer to a rectangle above.
Ring oval(vec2 radii, float z, int points = 24, float squareness = 2);

/// A heap of triangles, built from simple solids. x and y lie on the ground and z points up.
class Model {
public:
    struct Vertex {
        vec3 position;
        vec3 normal;
        /// Where the vertex was before its model was placed, so that patterns travel with the shape.
        vec3 local;
    };
    struct Triangle {
        std::array<Vertex, 3> corners;
        std::size_t material;
    };

    Model& add(const Model& part, const mat4& placement);
    Model& add(const Model& part, vec3 position = {}, float yawDegrees = 0, float scale = 1);

    /// A flat polygon, all of which can be seen from the mean of its corners.
    Model& face(const Ring& outline, const Material& material);
    /// The surface through closed rings of equally many points.
    Model& tube(const std::vector<Ring>& rings, const Material& material, Shading shading = Shading::Smooth);
    /// The surface through open rows of equally many points.
    Model& sheet(const std::vector<Ring>& rows, const Material& material, Shading shading = Shading::Smooth);
    Model& prism(const Ring& outline, vec3 depth, const Material& material);
    /// A box that stands on `base`, the centre of its underside.
    Model& box(vec3 base, vec3 size, const Material& material);
    /// A profile of (radius, height) points, spun about the upright through `base`.
    Model& lathe(vec3 base, const std::vector<vec2>& profile, const Material& material, int sides = 20);
    Model& cylinder(vec3 base, float radius, float height, const Material& material);
    Model& cone(vec3 base, float radius, float height, const Material& material);
    Model& dome(vec3 base, float radius, float height, const Material& material);
    Model& ellipsoid(vec3 centre, vec3 radii, const Material& material);
    Model& sphere(vec3 centre, float radius, const Material& material);
    /// A tapering tube with open ends.
    Model& limb(vec3 from, vec3 to, float fromRadius, float toRadius, const Material& material);
    /// A thin bar through each of the points in turn.
    Model& rod(const Ring& points, float radius, const Material& material);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const Material& materialOf(const Triangle& triangle) const { return materials_[triangle.material]; }

private:
    Model& surface(const std::vector<Ring>& rows, bool closed, const Material& material, Shading shading);
    void addFlat(vec3 a, vec3 b, vec3 c);

    std::vector<Triangle> triangles_;
    std::vector<Material> materials_;
};

} // namespace solid
