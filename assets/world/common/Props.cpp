/*
 * Assembles small scenery out of primitive solids, sheets and rods, with each function returning a
 * new model by value. Larger props are composed from smaller ones through transforms: broadleaf
 * trees and bushes share one leaf cloud, and a pitch contains two goals. Variation comes from a
 * variety number that feeds angles, colours and hashes, so the same arguments rebuild the same
 * shape.
 */
#include "world/common/Props.h"

namespace world::props {

using namespace paint;

namespace {

/// A cloud of leafy balls, lighter towards the top.
Model foliage(const Material& leaves, float radius, int variety)
{
    constexpr int kClumps = 13;
    Model model;
    model.sphere({}, radius * 0.78f, leaves.shaded(0.85f));
    for (int i = 0; i < kClumps; ++i) {
        // Clumps climb from 25 degrees below the horizontal to about 77 above it, while steps of
        // 137.5 degrees around keep successive ones from lining up. `way` has length 1, so its z,
        // from about -0.42 to 0.97, can also set the brightness.
        const vec2 rise = heading(-25 + 110.f * float(i) / kClumps);
        const vec3 way(heading(137.5f * float(i) + 50 * float(variety)) * rise.x, rise.y);
        model.sphere(way * radius * 0.62f, radius * (0.36f + 0.14f * hash(i, variety)),
                     leaves.shaded(0.92f + 0.2f * way.z));
    }
    return model;
}

Model broadleaf(const Material& leaves, int variety)
{
    return Model().limb({}, {0, 0, 12}, 1.7f, 1.1f, darkWood).add(foliage(leaves, 10, variety), kUp * 15.f);
}

Model frond(const Material& leaf)
{
    std::vector<Ring> rows;
    // Steps of 0.125 are exact in binary, so the loop does reach 1 and lays nine rows. The rib
    // rises to about 2 and then droops to -4, and the sine in the width narrows the leaf to a
    // point there.
    for (float along = 0; along <= 1; along += 0.125f) {
        const vec3 rib(13 * along, 0, 11 * along - 15 * along * along);
        const float width = 2.5f * heading(170 * along + 10).y;
        rows.push_back({rib + vec3(0, -width, -0.5f * width), rib, rib + vec3(0, width, -0.5f * width)});
    }
    return Model().sheet(rows, leaf);
}

} // namespace

Model tree(int variety)
{
    static const std::array<Material, 3> greens{0x4FB52E, 0x2F9E3E, 0x86C72E};
    return broadleaf(greens[variety % greens.size()], variety);
}

Model blossomTree()
{
    return broadleaf(0xFF9EC4, 1);
}

Model pine()
{
    Model model;
    model.limb({}, {0, 0, 6}, 1.4f, 1.2f, darkWood);
    for (const float tier : {0.f, 1.f, 2.f, 3.f})
        model.cone({0, 0, 4 + 5.5f * tier}, 8.5f - 1.7f * tier, 11 - 0.5f * tier,
                   Material(0x1F8F4E).shaded(0.9f + 0.09f * tier));
    return model;
}

Model palm(int variety)
{
    Ring trunk;
    // The lean grows with the square of the height, so the trunk leaves the ground upright and
    // ends 5 units out at a height of 25. The crown is placed at its last point.
    for (float along = 0; along <= 1; along += 0.25f)
        trunk.emplace_back(heading(130.f * float(variety)) * 5.f * along * along, 25 * along);
    Model model;
    model.rod(trunk, 1.15f, striped(wood, wood.shaded(0.8f), kUp, 1.5f)).sphere(trunk.back() - kUp, 1.9f, darkWood);
    // Each frond is tilted first, then turned about the trunk and carried to the top. In the other
    // order they would all tilt about one fixed axis instead of rising or drooping outwards.
    for (int i = 0; i < 9; ++i)
        model.add(frond(i % 2 ? 0x3DB33A : 0x68CC38),
                  moved(trunk.back()) * turned(40.f * float(i)) * turned(i % 2 ? 8 : -18, kY));
    return model;
}

Model bush(int variety)
{
    return Model().add(foliage(variety % 2 ? 0x3FA838 : 0x5DBE34, 3.8f, variety), kUp * 2.f);
}

Model flowerBed(const Material& petals)
{
    Model model;
    model.ellipsoid({}, {4.5f, 4.5f, 2.4f}, 0x3A9E38);
    for (int i = 0; i < 14; ++i) {
        // The square root spreads the flowers evenly by area; without it they would crowd in the
        // middle.
        const float out = std::sqrt(float(i) / 14);
        model.sphere({heading(137.5f * float(i)) * out * 4.f, 2.6f - 1.3f * out * out}, 0.85f, i % 4 ? petals : white);
    }
    return model;
}

Model lamp()
{
    Model model;
    model.cone({}, 1.2f, 3, ink).rod({{}, {0, 0, 13}}, 0.45f, ink).sphere({0, 0, 14}, 1.6f, 0xFFF6C0);
    return model.cone({0, 0, 15}, 1.7f, 1.4f, ink);
}

Model bench()
{
    Model model;
    model.box({0, 0, 1.8f}, {9, 2.8f, 0.6f}, wood).box({0, -1.4f, 2.8f}, {9, 0.5f, 2}, wood);
    return model.box({-3.5f, 0, 0}, {0.6f, 2.6f, 1.8f}, ink).box({3.5f, 0, 0}, {0.6f, 2.6f, 1.8f}, ink);
}

Model parasol(const Material& colour)
{
    Model model;
    model.rod({{}, {0, 0, 11.5f}}, 0.35f, white);
    for (int i = 0; i < 10; ++i)
        model.face({{0, 0, 11}, {heading(36.f * float(i)) * 6.5f, 8}, {heading(36.f * float(i + 1)) * 6.5f, 8}},
                   i % 2 ? white : colour);
    return model;
}

Model flag(const Material& cloth, float height, float ripple)
{
    std::vector<Ring> rows;
    for (float along = 0; along <= 1; along += 0.125f) {
        // Multiplying by `along` holds the cloth still at the pole and lets it swing most towards
        // the free end. A ripple of 1 shifts the sine by a full 360 degrees, so it matches 0 and
        // the waving can loop.
        const float wave = heading(400 * along - 360 * ripple).y * along;
        const vec3 top(5.5f * along + wave, -5.5f * along + wave, height - 0.6f * along);
        rows.push_back({top, top - kUp * 4.5f});
    }
    return Model().rod({{}, {0, 0, height}}, 0.35f, white).sphere({0, 0, height + 0.5f}, 0.7f, gold).sheet(rows, cloth);
}

Model fountain()
{
    Model model;
    model.lathe({}, {{12, 0}, {12, 2.4f}, {11.4f, 3}, {10.4f, 3}, {10, 1.5f}}, white, 28);
    model.cylinder({}, 10.3f, 2, water).lathe({}, {{2.6f, 2}, {1.2f, 4}, {1.4f, 6}, {5, 8}}, white);
    return model.cylinder({0, 0, 7.8f}, 4.5f, 0.3f, water).cone({0, 0, 8}, 1.2f, 4, white);
}

Model car(const Material& colour)
{
    const auto slice = [](float length, float width, float z) { return oval({length, width}, z, 20, 6); };
    Model model;
    model.tube({slice(9.4f, 4, 1.2f), slice(9.6f, 4.2f, 3.4f), slice(9, 3.8f, 4.6f), slice(0, 0, 4.8f)}, colour);
    Model cabin;
    cabin.tube({slice(5.8f, 3.7f, 4.5f), slice(4.2f, 3.2f, 7.3f)}, Material(0x2B5A8C, 0.5f));
    cabin.tube({slice(4.3f, 3.3f, 7.2f), slice(3.7f, 2.8f, 7.8f), slice(0, 0, 7.9f)}, colour);
    model.add(cabin, {-1, 0, 0});
    for (const float side : {-1.f, 1.f}) {
        for (const float axle : {-5.6f, 5.6f})
            model.ellipsoid({axle, 3.8f * side, 1.8f}, {1.9f, 0.9f, 1.9f}, ink);
        model.sphere({9, 2.6f * side, 3.2f}, 0.8f, 0xFFF6C0).sphere({-9, 2.6f * side, 3.2f}, 0.8f, red);
    }
    return model;
}

Model bystander(int variety)
{
    Model model;
    model.box({}, {1.5f, 1.5f, 2}, ink).box({0, 0, 2}, {2.1f, 2.1f, 2.5f}, pick(supporters, variety));
    model.box({0, 0, 4.5f}, {1.5f, 1.5f, 1.3f}, pick(skins, variety, 1));
    return model.box({0, 0, 5.8f}, {1.6f, 1.6f, 0.5f}, pick(hairs, variety, 2));
}

Model goal(float width)
{
    const float half = width / 2, height = width * 0.42f, depth = width * 0.3f;
    Model model;
    model.rod({{0, -half, 0}, {0, -half, height}, {0, half, height}, {0, half, 0}}, 0.5f, white);
    // The 0.1 absorbs rounding in the repeated addition, so that the ninth strand, at the far
    // post, isn't lost.
    for (float y = -half; y <= half + 0.1f; y += width / 8)
        model.rod({{0, y, height}, {-depth * 0.6f, y, height}, {-depth, y, 0}}, 0.16f, white);
    for (const float up : {0.f, 0.33f, 0.66f, 1.f}) {
        // This gives the full depth at the ground and 0.6 of it at the top, the same corners as
        // the strands above, so the ropes lie on the net's slope.
        const float x = -depth * (1 - 0.4f * up), z = height * up;
        model.rod({{0, -half, z}, {x, -half, z}, {x, half, z}, {0, half, z}}, 0.16f, white);
    }
    return model;
}

Model pitch(vec2 size)
{
    constexpr float kTurf = 0.4f;
    const float line = 0.3f + size.x / 700;
    Model half;
    const auto outline = [&](float from, float to, float width) {
        const float y = width / 2;
        half.rod({{to, -y, kTurf}, {from, -y, kTurf}, {from, y, kTurf}, {to, y, kTurf}, {to, -y, kTurf}}, line, white);
    };
    const float end = -size.x / 2;
    // For a pitch of 120 by 80, `end` is -60 and the smaller box reaches to -42 and is 44.8 wide.
    // Only this end is built, with its goal facing the centre; a copy turned by 180 degrees makes
    // the other.
    outline(end, 0, size.y);
    outline(end, end * 0.7f, size.y * 0.56f);
    half.add(goal(5 + size.y * 0.16f), {end, 0, kTurf});

    Ring circle = oval(vec2(size.y * 0.15f), kTurf);
    circle.push_back(circle.front());
    Model model;
    model.box({}, {size * 1.08f, kTurf}, striped(0x4DB332, 0x63C63E, kX, size.x / 12));
    return model.rod(circle, line, white).add(half).add(half, {}, 180);
}

Model football(const Material& leather, const Material& patches)
{
    Material skin = footballLeather(leather, patches);
    skin.gloss = 0.4f;
    return Model().add(Model().sphere({}, 10, skin), turned(20, kX) * scaled(vec3(0.1f)));
}

Model trophy()
{
    Model model;
    model.box({}, {6, 6, 2.5f}, ink);
    // The profile goes up the outside, over the rim at 14 and back down to the axis at 11, which
    // leaves the cup hollow.
    model.lathe({}, {{2.6f, 2.5f}, {0.8f, 4}, {0.8f, 6}, {3, 8}, {4, 11}, {4.2f, 14}, {3.6f, 14}, {0, 11}}, gold);
    for (const vec3 side : {vec3(0.7f, -0.7f, 0), vec3(-0.7f, 0.7f, 0)})
        model.rod({side * 4.f + kUp * 13.f, side * 6.8f + kUp * 13.f, side * 6.f + kUp * 10.f, side * 2.5f + kUp * 8.f},
                  0.55f, gold);
    return model;
}

} // namespace world::props
