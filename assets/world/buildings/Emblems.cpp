/*
 * Builds small upright signs out of flat outlines, discs and hoops, with the ground at z = 0. The
 * helpers centre their shapes on the plane y = 0, and layers that lie over each other differ in
 * thickness, so that the thicker one shows in front. All but the shield and the star stand on the
 * same post, which reaches up into the shape above it.
 */
#include "world/buildings/Emblems.h"

namespace world::emblems {

using namespace paint;

namespace {

/// A flat shape, given as seen from the front, with its centre at `height`.
Model cutOut(const std::vector<vec2>& outline, float thickness, const Material& material, float height = 9)
{
    Ring ring;
    for (const vec2 point : outline)
        ring.emplace_back(point.x, -thickness / 2, point.y + height);
    return Model().prism(ring, kY * thickness, material);
}

// Even points lie at the full radius and odd ones at 0.46 of it, 36 degrees apart from the top on:
// radius 5 gives tips at 5 and notches at 2.3.
std::vector<vec2> starOutline(float radius)
{
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(heading(90 + 36.f * float(i)) * radius * (i % 2 ? 0.46f : 1));
    return points;
}

Model disc(float radius, float thickness, const Material& material, float height = 9)
{
    return Model().add(Model().cylinder(-kUp * thickness / 2.f, radius, thickness, material),
                       moved(kUp * height) * turned(90, kX));
}

// `thickness` is the radius of the tube, not its width: radius 7.2 with thickness 1.4 reaches from
// 5.8 to 8.6. The profile repeats its first point at 360 degrees, which closes the tube.
Model hoop(vec3 centre, float radius, float thickness, const Material& material)
{
    std::vector<vec2> profile;
    for (float angle = 0; angle <= 360; angle += 45)
        profile.push_back(vec2(radius, 0) + heading(angle) * thickness);
    return Model().add(Model().lathe({}, profile, material), moved(centre) * turned(90, kX));
}

Model post()
{
    return Model().box({}, {5, 3, 1}, slate).cylinder({}, 0.8f, 4, slate);
}

} // namespace

Model shirt()
{
    const Material stripes = striped(blue, white, kX, 2.1f);
    Model model = post();
    // The edges at -4.2 and 6.3 are multiples of the stripe width of 2.1, so the body is five
    // stripes wide. The shift then brings it back to the middle, from -5.2 to 5.3.
    model.add(Model().add(cutOut({{-4.2f, -7}, {6.3f, -7}, {6.3f, 6}, {1, 7}, {-4.2f, 6}}, 2.6f, stripes), -kX));
    for (const float side : {-1.f, 1.f})
        model.add(cutOut({{4 * side, 6.6f}, {10 * side, 3}, {8 * side, -0.8f}, {4 * side, 1.4f}}, 2.4f, blue));
    return model.add(disc(2.2f, 2.9f, navy, 15));
}

Model coin()
{
    Model model = post();
    model.add(disc(7.4f, 2.2f, Material(0xFFAE10, 0.5f))).add(hoop(kUp * 9.f, 7.2f, 1.4f, gold));
    return model.add(cutOut(starOutline(5), 3.4f, 0xFFF09A));
}

Model cross()
{
    Model model = post();
    model.add(disc(8, 2, white)).add(hoop(kUp * 9.f, 7.8f, 0.9f, red));
    // Both bars are centred at height 9 like the disc: 3.8 + 10.4 / 2 and 7.2 + 3.6 / 2.
    return model.box(kUp * 3.8f, {3.6f, 3.4f, 10.4f}, red).box(kUp * 7.2f, {10.4f, 3.4f, 3.6f}, red);
}

Model dumbbell()
{
    Model bar;
    bar.cylinder(-kUp * 11.f, 1.1f, 22, white);
    for (const float side : {-1.f, 1.f})
        bar.cylinder(kUp * (5.6f * side - 1.3f), 5.6f, 2.6f, orange)
            .cylinder(kUp * (8.3f * side - 1.1f), 4.2f, 2.2f, ink);
    // The rightmost turn comes first: it lays the upright bar down to 10 degrees short of level.
    return post().add(bar, moved(kUp * 7.5f) * turned(18) * turned(80, kY));
}

Model ball()
{
    return post().add(props::football(), kUp * 8.5f, 0, 7);
}

Model magnifier()
{
    const vec3 centre(1.5f, 0, 12);
    Model model = post();
    model.add(disc(5.6f, 1, glazed(0x8FE0FF), centre.z), kX * centre.x).add(hoop(centre, 6, 1.3f, gold));
    // The handle ends about 6 from the centre, which is the hoop's radius, and points straight at
    // the centre.
    return model.limb({-4.5f, 0, 0}, centre - vec3(2.7f, 0, 5.4f), 1.7f, 1.3f, ink);
}

Model tacticsBoard()
{
    // The green face lies at y = 1, so strokes at 1.2 stand out from it.
    constexpr float kChalk = 1.2f;
    Model model = post();
    model.box(kUp * 3.f, {20, 1.6f, 14}, white).box(kUp * 4.f, {18, 2, 12}, 0x178A4E);
    model.add(hoop({-5.5f, kChalk, 7.2f}, 1.7f, 0.55f, white));
    for (const vec3 mark : {vec3(-4.5f, kChalk, 13), vec3(5.5f, kChalk, 7)})
        for (const vec3 stroke : {vec3(1.5f, 0, 1.5f), vec3(1.5f, 0, -1.5f)})
            model.rod({mark - stroke, mark + stroke}, 0.55f, white);
    model.rod({{-3, kChalk, 7.4f}, {0.5f, kChalk, 8.8f}, {3.6f, kChalk, 12}}, 0.6f, yellow);
    return model.limb({3, kChalk, 11.4f}, {5.8f, kChalk, 14.6f}, 1.8f, 0, yellow);
}

Model shield()
{
    std::vector<vec2> outline{{0, 8.4f},  {7, 6.6f},      {7, -1},  {4.6f, -5.4f},
                              {0, -8.6f}, {-4.6f, -5.4f}, {-7, -1}, {-7, 6.6f}};
    Model model = cutOut(outline, 2, gold);
    // The gold plate is already built, so the outline can be shrunk in place for the navy one. It
    // is still centred on zero here, which leaves an even gold border.
    for (vec2& point : outline)
        point *= 0.8f;
    return model.add(cutOut(outline, 2.6f, navy)).add(cutOut(starOutline(4.2f), 3.2f, white, 9.4f));
}

Model star()
{
    // Each arm is two facets that meet in a ridge, so that the star glints.
    const std::vector<vec2> points = starOutline(8);
    Ring outline;
    for (const vec2 point : points)
        outline.emplace_back(point.x, 0, point.y + 7);
    return Model().tube({outline, Ring(outline.size(), vec3(0, 3, 7))}, gold, Shading::Flat);
}

} // namespace world::emblems
