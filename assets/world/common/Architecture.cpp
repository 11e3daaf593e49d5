/*
 * Builds the reusable parts of houses, with fronts that face +y. `walls` turns a block into
 * storeys with windows, and each of the roof functions calls it and sets its roof on the block's
 * top, so a caller picks one roof and does not add the walls again. Doors, windows, awnings and
 * porticos are separate models with their origin at the wall, for the caller to place. Nested
 * layers differ in depth or size, so that their faces do not coincide.
 */
#include "world/common/Architecture.h"

namespace world {

using namespace paint;

namespace {

constexpr float kEaves = 2.2f;

/// The upper half of an ellipse that stands in the plane y = 0.
Ring arch(vec2 radii, float z)
{
    Ring points;
    for (float angle = 0; angle <= 180; angle += 15)
        points.emplace_back(heading(angle).x * radii.x, 0, z + heading(angle).y * radii.y);
    return points;
}

Model glazing(float width, float height, const Block& block)
{
    Model model;
    model.box({}, {width, 0.6f, height}, block.glass).box(-kUp * 0.6f, {width + 1, 1.6f, 0.7f}, block.trim);
    // A width of 26 gives 4 panes and 5 bars, as both ends get one. The width has to round to at
    // least one pane, since the bars' positions are divided by that number.
    const float panes = std::round(width / 6.5f);
    for (float i = 0; i <= panes; ++i)
        model.box({width * (i / panes - 0.5f), 0, 0}, {0.55f, 1, height}, white);
    return model;
}

/// The windows of one storey of one wall.
Model windowRow(float length, const Block& block)
{
    Model model;
    if (block.windows == Windows::Ribbon)
        return model.add(glazing(length - 6, 6, block), kUp * 5.f);
    if (block.windows == Windows::Curtain)
        return model.add(glazing(length - 3, kStorey - 2, block), kUp * 2.f);
    const bool arched = block.windows == Windows::Arched;
    // Short walls still get one window. A length of 40 gives 4, spaced 9.5 apart and centred in
    // their shares of the wall: -14.25, -4.75, 4.75 and 14.25.
    const float count = std::max(std::floor((length - 2) / 9.5f), 1.f);
    for (float i = 0.5f; i < count; ++i)
        model.add(window({4.6f, arched ? 5 : 6}, white, block.glass, arched),
                  {(length - 2) * (i / count - 0.5f), 0, 4.6f});
    return model;
}

// The corners go round in order from the one with the lowest x and y, so two rectangles can be
// joined corner to corner.
Ring rectangle(vec3 centre, vec2 half)
{
    return {centre + vec3(-half, 0), centre + vec3(half.x, -half.y, 0), centre + vec3(half, 0),
            centre + vec3(-half.x, half.y, 0)};
}

} // namespace

Model walls(const Block& block)
{
    Model model;
    model.box(block.base, {block.size, block.height()}, block.wall);
    model.box(block.base, {block.size + 0.8f, 1.8f}, block.wall.shaded(0.78f));
    for (int storey = 0; storey < block.storeys; ++storey) {
        const vec3 floor = kUp * kStorey * float(storey);
        // The ground floor has no band, as the darker plinth marks its foot.
        if (storey > 0)
            model.box(block.base + floor + kUp * 0.6f, {block.size + 1.f, 1}, block.trim);
        if (block.windows == Windows::None)
            continue;
        // Only the front and one side get windows; the back and the other side stay plain.
        model.add(windowRow(block.size.x, block), block.front() + floor);
        model.add(windowRow(block.size.y, block), block.side() + floor, kToSide);
    }
    return model;
}

Model flatRoofed(const Block& block, const Material& deck)
{
    const vec2 half = block.size / 2.f;
    const vec3 top = block.top();
    Model model = walls(block);
    // The rings trace a parapet: up the outside from 1.2 below the top to 1.8 above it, 2 inwards,
    // and down to the deck.
    model.tube({rectangle(top - kUp * 1.2f, half + 1.f), rectangle(top + kUp * 1.8f, half + 1.f),
                rectangle(top + kUp * 1.8f, half - 1.f), rectangle(top, half - 1.f)},
               block.trim, Shading::Flat);
    return model.box(top, {block.size, 0.2f}, deck);
}

Model gabled(const Block& block, const Material& tiles, float pitch)
{
    const float half = block.size.x / 2, rise = block.size.x * pitch, depth = block.size.y + 2 * kEaves;
    Model roof;
    roof.prism({{-half, -block.size.y / 2, 0}, {half, -block.size.y / 2, 0}, {0, -block.size.y / 2, rise}},
               kY * block.size.y, block.wall);
    for (const float side : {-1.f, 1.f}) {
        // The eave lies on the extended line of the slope, so the overhang does not bend. With a
        // width of 20 and a pitch of 0.5 the rise is 10, and the eave sits at x = 12.2 and z =
        // -2.2.
        const vec3 ridge(0, -depth / 2, rise), eave(side * (half + kEaves), -depth / 2, -kEaves * rise / half);
        const Ring slab{ridge, eave, eave + kUp * 1.4f, ridge + kUp * 1.4f};
        roof.prism(slab, kY * depth, coursed(tiles, 1.9f, 3.5f));
        // A thin slab of trim closes the front end of the tiles.
        roof.add(Model().prism(slab, kY * 0.5f, block.trim), kY * depth);
    }
    roof.rod({{0, -depth / 2, rise + 1.4f}, {0, depth / 2, rise + 1.4f}}, 0.8f, tiles.shaded(1.1f));
    return walls(block).add(roof, block.top());
}

Model hipped(const Block& block, const Material& tiles, float rise)
{
    const vec2 half = block.size / 2.f + kEaves;
    // Taking off the shorter half leaves a ridge along the longer side: a block of 40 by 30 has
    // half measures of 22.2 and 17.2, so its ridge is 10 long. A square block ends in a point.
    const vec2 ridge = half - std::min(half.x, half.y);
    Model model = walls(block);
    model.box(block.top() - kUp, {half * 2.f - 0.6f, 1}, block.trim);
    return model.tube({rectangle(block.top(), half), rectangle(block.top() + kUp * rise, ridge)},
                      coursed(tiles, 1.9f, 3.5f), Shading::Flat);
}

Model vaulted(const Block& block, const Material& cover)
{
    const vec2 radii(block.size.x / 2 + 1, block.size.x * 0.33f);
    const float half = block.size.y / 2 + 1;
    Ring back = arch(radii, 0), front = back;
    for (std::size_t i = 0; i < back.size(); ++i) {
        back[i].y = -half;
        front[i].y = half;
    }
    Model roof;
    // The glass end is slightly smaller than the vault and set back by 1, so the cover frames it.
    roof.sheet({back, front}, cover).add(Model().face(arch(radii - 0.5f, 0), block.glass), kY * (half - 1));
    // A depth of 38 makes `half` 20 and gives 5 ribs, 10 apart, the front one thicker. `half` must
    // be at least 2.5, or the division by `ribs` would be by zero.
    const float ribs = std::round(half / 5);
    for (float i = 0; i <= ribs; ++i)
        roof.add(Model().rod(arch(radii, 0), i == ribs ? 1.1f : 0.5f, block.trim), kY * half * (2 * i / ribs - 1));
    // These are the points at 60, 90 and 120 degrees, where upright bars divide the glass.
    for (const vec3 point : {front[4], front[6], front[8]})
        roof.rod({{point.x, half - 0.8f, 0}, point - kY * 0.8f}, 0.4f, white);
    roof.box(-kUp, {block.size + 2.f, 1.4f}, block.trim);
    return walls(block).add(roof, block.top());
}

// The origin is the middle of the glass's lower edge. An arch adds a half circle on top of `size`,
// so a 7 by 5 window has glass up to 8.5.
Model window(vec2 size, const Material& frame, const Material& glass, bool arched)
{
    Model model;
    model.box(-kUp * 0.7f, {size.x + 1.4f, 0.6f, size.y + 1.4f}, frame).box({}, {size.x, 0.9f, size.y}, glass);
    model.box(-kUp, {size.x + 2, 2, 0.6f}, frame).box({}, {0.4f, 1.1f, size.y}, frame);
    if (arched) {
        model.prism(arch(vec2(size.x / 2 + 0.7f), size.y), kY * 0.3f, frame);
        model.prism(arch(vec2(size.x / 2), size.y), kY * 0.45f, glass);
    }
    return model;
}

Model door(const Material& leaf, float width)
{
    Model model;
    model.box({}, {width + 2.4f, 2.4f, 11.6f}, white).box({}, {width, 2.7f, 10.2f}, leaf);
    return model.box({}, {0.4f, 2.9f, 10.2f}, leaf.shaded(0.6f)).box({0, 2, 0}, {width + 4, 4, 0.9f}, stone);
}

Model awning(float width, const Material& colour)
{
    Model model;
    // The number is odd, so both outer stripes have the awning's colour: a width of 21 gives 7
    // stripes of 3.
    const int stripes = int(width / 7) * 2 + 1;
    const float step = width / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = step * float(i) - width / 2;
        const Material& cloth = i % 2 ? white : colour;
        model.prism({{x, 0, 14}, {x, 6, 11}, {x, 6, 10}, {x, 0, 10}}, kX * step, cloth);
        model.ellipsoid({x + step / 2, 5.8f, 10}, {step / 2, 0.3f, 1.3f}, cloth);
    }
    return model;
}

Model canopy(float width, const Material& colour)
{
    // The door takes the width less 8, so `width` must be more than that. The posts end inside the
    // roof slab, which starts at 11.6.
    Model model = door(glass, width - 8);
    model.box({0, 4, 11.6f}, {width, 8, 1.8f}, colour);
    return model.cylinder({1 - width / 2, 7, 0}, 0.6f, 12, white).cylinder({width / 2 - 1, 7, 0}, 0.6f, 12, white);
}

// `height` is where the beam over the columns begins, measured from the ground. Four columns make
// `half` 15 and stand at -11.25, -3.75, 3.75 and 11.25.
Model portico(int columns, float height, const Material& roof)
{
    constexpr float kBay = 7.5f, kDepth = 8;
    const float half = kBay * float(columns) / 2, rise = half * 0.46f;
    Model model;
    // Three steps of 0.8, each smaller than the one below, lift the columns' feet to 2.4.
    for (const float step : {0.f, 1.f, 2.f})
        model.box({0, kDepth / 2, step * 0.8f}, {2 * half + 5 - 2 * step, kDepth + 8 - 3.5f * step, 0.8f}, stone);
    for (float x = kBay / 2 - half; x < half; x += kBay) {
        model.lathe({x, kDepth - 2, 2.4f}, {{2.2f, 0}, {1.6f, 1}, {1.5f, 2}, {1.3f, height - 4}}, white, 12);
        model.box({x, kDepth - 2, height - 1.8f}, {3.8f, 3.8f, 1.8f}, gold);
    }
    model.box({0, kDepth / 2, height}, {2 * half, kDepth, 2.4f}, white);

    Model pediment;
    // The gable starts at y = -6, behind the wall's plane, so that it runs back into the
    // building's roof.
    pediment.prism({{-half, -6, 0}, {half, -6, 0}, {0, -6, rise}}, kY * (kDepth + 5.5f), white);
    for (const float side : {-half - 1.2f, half + 1.2f})
        pediment.prism({{side, -6, -0.4f}, {0, -6, rise}, {0, -6, rise + 1.3f}, {side, -6, 0.9f}}, kY * (kDepth + 6.6f),
                       roof);
    pediment.ellipsoid({0, kDepth - 0.4f, rise * 0.4f}, {rise * 0.28f, 0.6f, rise * 0.28f}, gold);
    return model.add(pediment, kUp * (height + 2.4f)).add(door(darkWood), kUp * 2.f);
}

Model airConditioner()
{
    return Model().box({}, {6, 5, 3}, white).cylinder(kUp * 3.f, 1.8f, 0.3f, slate);
}

} // namespace world
