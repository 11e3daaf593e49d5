/*
 * Makes materials whose colour depends on the point being shaded. Each maker copies a base
 * material and attaches a function that holds its own copies of the colours, so the result does
 * not depend on the lifetime of its inputs. Uneven tints come from hash(), which keeps no state,
 * so a point gets the same colour on each call.
 */
#include "solid/Material.h"

#include <cmath>
#include <numbers>

namespace solid {

namespace {

Material withPattern(Material material, std::function<vec3(vec3)> pattern)
{
    material.pattern = std::move(pattern);
    return material;
}

int cell(float coordinate)
{
    // A plain cast would round towards zero and merge the cells on either side of it into one of
    // double width.
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

vec3 rgb(std::uint32_t hex)
{
    return vec3(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF) / 255.f;
}

float hash(int a, int b, int c)
{
    // Unsigned arithmetic wraps, so negative cells and large products are well defined.
    auto bits = static_cast<std::uint32_t>(a) * 0x8DA6B343u + static_cast<std::uint32_t>(b) * 0xD8163841u +
                static_cast<std::uint32_t>(c) * 0xCB1AB31Fu + 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

Material Material::shaded(float factor) const
{
    Material result = *this;
    result.colour *= factor;
    // The pattern replaces the colour, so it has to be scaled as well.
    if (pattern)
        result.pattern = [inner = pattern, factor](vec3 point) { return inner(point) * factor; };
    return result;
}

Material striped(const Material& first, const Material& second, vec3 axis, float width)
{
    // The axis should have length 1 for the bands to be `width` wide. With a width of 4, a
    // distance of 5 falls in cell 1 and takes the second colour. Gloss comes from the first
    // material.
    return withPattern(first, [a = first.colour, b = second.colour, step = axis / width](vec3 point) {
        return cell(glm::dot(point, step)) % 2 == 0 ? a : b;
    });
}

Material coursed(const Material& base, float rowHeight, float pieceLength)
{
    return withPattern(base, [=, colour = base.colour](vec3 point) {
        const float row = point.z / rowHeight;
        // Each row shifts by half a piece, so the ends do not line up with those in the next row.
        // Adding x and y lets pieces run along walls in either direction.
        const float piece = (point.x + point.y) / pieceLength + 0.5f * static_cast<float>(cell(row));
        // The top fifth of each row is darkened as its joint.
        const float joint = glm::fract(row) > 0.8f ? 0.84f : 1.f;
        return colour * joint * (0.95f + 0.12f * hash(cell(row), cell(piece)));
    });
}

Material paved(const Material& base, float size)
{
    return withPattern(base, [size, colour = base.colour](vec3 point) {
        const vec2 grid = vec2(point) / size;
        const bool joint = glm::fract(grid.x) < 0.08f || glm::fract(grid.y) < 0.08f;
        return colour * (joint ? 0.88f : 0.97f + 0.06f * hash(cell(grid.x), cell(grid.y)));
    });
}

Material glazed(const Material& tint)
{
    Material glass = withPattern(tint, [colour = tint.colour](vec3 point) {
        const float slant = point.x - point.y + 0.9f * point.z;
        // Two waves of unequal length keep the streaks from repeating evenly.
        const float streak = std::sin(slant * 0.33f) + 0.6f * std::sin(slant * 0.83f);
        return glm::mix(colour, vec3(0.9f, 0.98f, 1.f), 0.08f + 0.42f * glm::smoothstep(0.2f, 1.1f, streak));
    });
    glass.gloss = 0.5f;
    return glass;
}

Material footballLeather(const Material& light, const Material& dark)
{
    // The pentagons lie at the twelve corners of an icosahedron.
    std::vector<vec3> centres;
    for (const float a : {-1.f, 1.f})
        for (const float b : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>})
            for (const vec3 corner : {vec3(0, a, b), vec3(a, b, 0), vec3(b, 0, a)})
                centres.push_back(glm::normalize(corner));

    return withPattern(light, [centres, white = light.colour, black = dark.colour](vec3 point) {
        const vec3 direction = glm::normalize(point);
        float nearest = -1, second = -1;
        for (const vec3 centre : centres) {
            const float closeness = glm::dot(direction, centre);
            // This must come before `nearest` changes: with 0.9 and 0.5 held, a closeness of 0.95
            // has to move 0.9 into second place.
            second = std::max(second, std::min(nearest, closeness));
            nearest = std::max(nearest, closeness);
        }
        // The difference is 0 midway between two centres and about 0.55 at a centre, so the limit
        // sets the size of the patches and gives them straight edges.
        return nearest - second > 0.27f ? black : white;
    });
}

} // namespace solid
