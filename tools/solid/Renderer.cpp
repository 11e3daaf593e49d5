/*
 * Draws a model by way of two depth buffers, one seen from the viewer and one from the sun. The
 * Shader's constructor settles directions, bounds and both buffers; render then walks the pixels
 * and averages a grid of samples for each. A sample that hits a triangle is lit by sky and sun,
 * while one that misses can still show the shadow on the ground. Lengths switch between model
 * units, pixels and samples, so check which scale applies.
 */
#include "solid/Renderer.h"

#include "solid/DepthBuffer.h"

#include <algorithm>

namespace solid {

namespace {

using glm::ivec2;
using glm::mat3;
using glm::vec4;

constexpr vec3 kSunlight{0.42f, 0.37f, 0.25f};
constexpr vec3 kSkylight{0.73f, 0.76f, 0.85f};
constexpr vec3 kShadowColour{0.03f, 0.10f, 0.18f};
constexpr int kOcclusionTaps = 3;
// May not exceed kOcclusionTaps, because both loops read from the same group of taps.
constexpr int kShadowTaps = 2;
constexpr int kSpiralPoints = 16 * kOcclusionTaps;

/// Maps a point to right, down (both times `scale`) and nearness, for someone who looks from `direction`.
mat3 lookingFrom(vec3 direction, float scale)
{
    // The direction must have unit length and must not be vertical, or the cross product vanishes
    // and cannot be normalized.
    const vec3 right = glm::normalize(glm::cross(direction, kUp));
    return glm::transpose(mat3(right * scale, glm::cross(direction, right) * scale, direction));
}

// A rectangle in projected coordinates, where the model's origin falls on (0, 0).
struct Bounds {
    ivec2 origin;
    ivec2 size;
};

/// What the model covers under a projection, with the shadow that it throws from `sun` unless that is null.
Bounds boundsOf(const Model& model, const mat3& projection, const vec3* sun, int margin)
{
    vec2 low(1e9f), high(-1e9f);
    const auto cover = [&](vec3 point) {
        const vec2 projected = projection * point;
        low = glm::min(low, projected);
        high = glm::max(high, projected);
    };
    for (const auto& triangle : model.triangles())
        for (const auto& corner : triangle.corners) {
            // Converting to vec2 drops the nearness. The second point slides along the sunlight
            // down to z = 0, so the sun may not be level.
            cover(corner.position);
            if (sun)
                cover(corner.position - *sun * (corner.position.z / sun->z));
        }
    const ivec2 origin = ivec2(glm::floor(low)) - margin;
    return {origin, ivec2(glm::ceil(high)) + margin - origin};
}

DepthBuffer shadowMap(const Model& model, vec3 sun, float texelsPerUnit)
{
    const mat3 projection = lookingFrom(sun, texelsPerUnit);
    const Bounds bounds = boundsOf(model, projection, nullptr, 1);
    return {model, projection, bounds.origin, bounds.size};
}

/// Lights the samples of one picture. Each sample takes only a few taps for its shadow and its occlusion, but
/// neighbours take different ones, so that a pixel's mean is smooth.
class Shader {
public:
    Shader(const Model& model, const View& view)
        : model_(model),
          view_(view),
          sun_(glm::normalize(view.towardsSun)),
          eye_(heading(90 - view.yaw) * heading(view.elevation).x, heading(view.elevation).y),
          halfway_(glm::normalize(sun_ + eye_)),
          scale_(view.pixelsPerUnit * static_cast<float>(view.samples)),
          bounds_(boundsOf(model, lookingFrom(eye_, view.pixelsPerUnit), view.groundShadow > 0 ? &sun_ : nullptr, 3)),
          unproject_(glm::inverse(lookingFrom(eye_, scale_))),
          seen_(model, lookingFrom(eye_, scale_), bounds_.origin * view.samples, bounds_.size * view.samples),
          lit_(shadowMap(model, sun_, scale_ * kShadowDetail))
    {
        // Successive points turn by the golden angle, and the root spreads them evenly over the
        // unit disc. The fraction mixes the radii, so the first three are about 0.32, 0.69 and
        // 0.93.
        for (int i = 0; i < kSpiralPoints; ++i) {
            const auto turn = static_cast<float>(i);
            spiral_[i] = heading(turn * 137.508f) * std::sqrt(glm::fract(turn * 0.381f + 0.1f));
        }
    }

    const Bounds& bounds() const { return bounds_; }

    /// The premultiplied colour of a sample.
    vec4 shade(ivec2 sample) const
    {
        const vec2 position = vec2(sample) + 0.5f;
        // With 3 samples a side, sample (4, 5) has pattern 1 + 2 * 3 = 7 and takes its taps from
        // index 21.
        const int pattern = sample.x % view_.samples + sample.y % view_.samples * view_.samples;
        const vec2* taps = &spiral_[pattern * kOcclusionTaps];
        const DepthBuffer::Sample hit = seen_.at(position);
        if (hit.triangle != DepthBuffer::kNothing)
            return {surface(position, hit, taps), 1};
        if (view_.groundShadow == 0)
            return {};
        // Any point on the line of sight will do; it is then moved along that line to the ground,
        // which needs an elevation other than 0. If one of two taps is blocked, the default
        // strength gives an alpha of 0.5 * 0.33 = 0.165.
        const vec3 ray = pointAt(position, 0);
        const float shadow = 1 - sunshine(ray - eye_ * (ray.z / eye_.z), taps, 2.5f);
        return vec4(kShadowColour, 1) * shadow * view_.groundShadow;
    }

private:
    static constexpr float kShadowDetail = 0.6f;

    vec3 pointAt(vec2 position, float nearness) const
    {
        // Buffer positions start at the corner of the bounds, so that corner, in samples, is added
        // before projecting back.
        return unproject_ * vec3(position + vec2(bounds_.origin * view_.samples), nearness);
    }

    vec3 surface(vec2 position, DepthBuffer::Sample hit, const vec2* taps) const
    {
        const auto& triangle = model_.triangles()[hit.triangle];
        const auto& [a, b, c] = triangle.corners;
        const Material& material = model_.materialOf(triangle);
        const vec3 share = seen_.weights(hit.triangle, position);
        const vec3 point = pointAt(position, hit.nearness);

        // Surfaces have no back: whichever side is seen is the outside.
        const vec3 plane = glm::cross(b.position - a.position, c.position - a.position);
        // The flip compares sides of the flat triangle rather than testing the normal against the
        // eye, since a smooth normal near an edge may lean away from the viewer on a visible face.
        vec3 normal = glm::normalize(mat3(a.normal, b.normal, c.normal) * share);
        if (glm::dot(plane, eye_) * glm::dot(plane, normal) < 0)
            normal = -normal;

        const float facing = glm::dot(normal, sun_);
        // The start is lifted off the surface so that it does not shade itself. Faces turned from
        // the sun skip the lookup.
        const float sun = facing > 0 ? sunshine(point + normal * (4.5f / scale_), taps, 1) : 0;
        const float sky = (1 - 0.08f * normal.z + 0.16f * std::min(facing, 0.f)) *
                          (1 - 0.5f * occlusion(position, point, normal, taps));
        const vec3 paint =
            material.pattern ? material.pattern(mat3(a.local, b.local, c.local) * share) : material.colour;
        vec3 colour = paint * (kSkylight * sky + kSunlight * sun * std::sqrt(std::max(facing, 0.f)));
        if (material.gloss > 0)
            colour += material.gloss * sun * std::pow(std::max(glm::dot(normal, halfway_), 0.f), 28.f);
        if (isOnSilhouette(position, hit.nearness))
            colour *= vec3(0.6f, 0.6f, 0.68f);
        return glm::min(colour, 1.f);
    }

    float sunshine(vec3 point, const vec2* taps, float softness) const
    {
        const vec3 projected = lit_.project(point);
        int open = 0;
        // A tap is open if nothing lies clearly nearer the sun; the slack of 2.5 samples absorbs
        // the map's coarseness.
        for (int i = 0; i < kShadowTaps; ++i)
            open += lit_.at(vec2(projected) + taps[i] * 1.8f * softness).nearness < projected.z + 2.5f / scale_;
        return static_cast<float>(open) / kShadowTaps;
    }

    float occlusion(vec2 position, vec3 point, vec3 normal, const vec2* taps) const
    {
        const float reach = view_.occlusionReach;
        float sum = 0;
        for (int i = 0; i < kOcclusionTaps; ++i) {
            // Snapping to the sample's centre makes the position agree with the nearness stored
            // there.
            const vec2 there = glm::floor(position + taps[i] * reach * scale_) + 0.5f;
            const DepthBuffer::Sample other = seen_.at(there);
            if (other.triangle == DepthBuffer::kNothing)
                continue;
            const vec3 way = pointAt(there, other.nearness) - point;
            const float distance = glm::length(way) + 1e-3f;
            // Neighbours count by how steeply they rise above the surface, less 0.1 to ignore
            // nearly flat ones, and fade out at three times the reach. A slope of 0.6 at 3.5
            // units, with the default reach, adds 0.5 * 0.67 = 0.33.
            sum += std::max(glm::dot(way, normal) / distance - 0.1f, 0.f) * std::max(1 - distance / (3 * reach), 0.f);
        }
        return std::min(1.6f * sum / kOcclusionTaps, 1.f);
    }

    bool isOnSilhouette(vec2 position, float nearness) const
    {
        // The defaults give round(0.6 * 3) = 2 samples. Only a drop of over twice the reach, here
        // 7 units, counts, so small creases get no line, and the line falls on the nearer side.
        const float width = std::round(view_.outline * static_cast<float>(view_.samples));
        const float behind = nearness - 2 * view_.occlusionReach;
        return std::ranges::any_of(std::array<vec2, 4>{{{width, 0}, {-width, 0}, {0, width}, {0, -width}}},
                                   [&](vec2 step) { return seen_.at(position + step).nearness < behind; });
    }

    const Model& model_;
    const View& view_;
    vec3 sun_;
    vec3 eye_;
    vec3 halfway_;
    float scale_;
    // Members initialise in the order declared here: the bounds need sun_ and eye_, and seen_
    // needs the bounds and scale_.
    Bounds bounds_;
    mat3 unproject_;
    DepthBuffer seen_;
    DepthBuffer lit_;
    std::array<vec2, kSpiralPoints> spiral_;
};

std::uint32_t packed(vec4 colour)
{
    // Channels must lie within 0 to 1, as a larger one would spill into its neighbour's byte.
    // Adding 0.5 rounds, so 0.5 becomes 128.
    const glm::uvec4 bytes(colour * 255.f + 0.5f);
    return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

} // namespace

View View::denser(float density) const
{
    View view = *this;
    // The outline is in pixels and grows along; the reach is in units and stays.
    view.pixelsPerUnit *= density;
    view.outline *= density;
    view.samples = density >= 2 ? 2 : samples;
    return view;
}

Rendering render(const Model& model, const View& view)
{
    // Allows at most 4 samples a side, as 4 * 4 * 3 = 48.
    assert(view.samples * view.samples * kOcclusionTaps <= kSpiralPoints);
    const Shader shader(model, view);
    Rendering result{.size = shader.bounds().size, .origin = -shader.bounds().origin};
    const int side = view.samples;
    for (int y = 0; y < result.size.y; ++y)
        for (int x = 0; x < result.size.x; ++x) {
            vec4 sum{};
            // Here i equals the sample's pattern, so a pixel uses each pattern once. Averaging
            // premultiplied colours keeps transparent samples from tinting the edges.
            for (int i = 0; i < side * side; ++i)
                sum += shader.shade({x * side + i % side, y * side + i / side});
            result.pixels.push_back(packed(sum / static_cast<float>(side * side)));
        }
    return result;
}

} // namespace solid
