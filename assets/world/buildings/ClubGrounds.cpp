/*
 * Models four of the club's buildings with their grounds, each at a chosen skin. Local helpers
 * make the round storeys, turrets, battlements, clock faces and running track; each building adds
 * its parts to a Site and swaps or stacks them as the skin rises. Heights are chained: the top of
 * one part is the base of the next, and in the end of the sign, so a change low down moves what
 * stands on it. Tables of ten entries give storeys by skin, and their leading zeros must agree
 * with the skin from which a block is built.
 */
#include "world/buildings/Buildings.h"
#include "world/buildings/Emblems.h"

namespace world::buildings {

using namespace paint;

namespace {

Model runningTrack(vec2 radii)
{
    Model model;
    // Faces and lines are stacked at 0.3, 0.4 and 0.5 so that none lies in the plane of another.
    // The lines reach 6.5 inwards, so both radii must be larger than that.
    model.face(oval(radii, 0.3f, 32, 3), 0xE8643C).face(oval(radii - 6.f, 0.4f, 32, 3), lawn);
    for (const float lane : {0.3f, 3.f, 6.f})
        model.tube({oval(radii - lane, 0.5f, 32, 3), oval(radii - lane - 0.5f, 0.5f, 32, 3)}, white);
    return model;
}

Model clockFace()
{
    Model model;
    model.ellipsoid({}, {4.4f, 0.6f, 4.4f}, ink).ellipsoid({0, 0.4f, 0}, {3.7f, 0.6f, 3.7f}, white);
    // One bent rod draws both hands, at 1.1 in y to clear the white face, whose front reaches 1.
    return model.rod({{0, 1.1f, 2.8f}, {0, 1.1f, 0}, {2, 1.1f, -0.6f}}, 0.35f, ink);
}

/// Round storeys of glass between white slabs.
Model rotunda(float radius, int storeys, const Material& band)
{
    Model model;
    for (int storey = 0; storey < storeys; ++storey) {
        const vec3 floor = kUp * kStorey * float(storey);
        model.cylinder(floor, radius, 4, white).cylinder(floor, radius - 0.7f, kStorey, glazed(0x1590B8));
        // One mullion for each whole unit of radius keeps them about 6 apart whatever the size.
        for (const vec3 mullion : oval(vec2(radius - 0.5f), 0, int(radius)))
            model.cylinder(floor + mullion, 0.5f, kStorey, white);
        model.cylinder(floor + kUp * (kStorey - 2.4f), radius + 1.4f, 2.4f, band);
    }
    return model.cylinder(kUp * kStorey * float(storeys), radius - 0.6f, 0.2f, 0xDDF6F4);
}

Model turret(float radius, float height, const Material& wall, const Material& roof, bool flagged)
{
    const float spire = radius * 2.3f;
    Model model;
    model.cylinder({}, radius, height, wall).cylinder(kUp * (height - 2.5f), radius + 0.9f, 2.5f, white);
    // The roof narrows fast, then slowly: a turret of radius 5 has eaves of radius 7, 2.75 at a
    // height of 4.6, and a point at 11.5.
    model.lathe(kUp * height, {{radius + 2, 0}, {radius * 0.55f, spire * 0.4f}, {0, spire}}, roof);
    // Windows keep 8 clear at foot and top, so a turret 16 high or less has none. The turn of -35
    // is 55 - 90, which faces the window outwards.
    for (float z = 8; z < height - 8; z += kStorey)
        model.add(window({2.2f, 3.6f}, white, ink, true), {heading(55) * (radius - 0.2f), z}, -35);
    return flagged ? model.add(props::flag(yellow, 7), kUp * (height + spire - 1)) : model;
}

Model battlemented(const Block& block)
{
    Model model = flatRoofed(block, 0xB8AE9E);
    Ring corners;
    for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1), vec2(-1, -1)})
        corners.push_back(block.top() + vec3(corner * block.size / 2.f, 1.8f));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Rounding fits whole merlons to a side: a length of 40 gives 7, about 5.7 apart. A side
        // leaves out its far corner, which the next side starts with, so no corner is doubled.
        const float count = std::round(glm::distance(corners[i - 1], corners[i]) / 5.5f);
        for (float j = 0; j < count; ++j)
            model.box(glm::mix(corners[i - 1], corners[i], j / count), {2.6f, 2.6f, 2.4f}, block.trim);
    }
    return model;
}

} // namespace

Model trainingCentre(int skin)
{
    Site site(skin, blue);
    const Block hall{{site.from(3) ? -13 : -6, -14, 0},
                     {site.growing(34, 40), site.growing(31, 38)},
                     site.bySkin({1, 1, 1, 1, 2, 2, 2, 3, 3, 4}),
                     0xE4F0FF,
                     site.gilded(white),
                     site.from(7)   ? Windows::Curtain
                     : site.from(2) ? Windows::Ribbon
                                    : Windows::Square};
    site.add(vaulted(hall, Material(0x1E88F0, 0.4f))).add(door(orange), hall.front());
    if (site.from(3)) {
        const Block annex{{17, -13, 0}, {20, site.growing(20, 32)}, site.bySkin({0, 0, 1, 1, 1, 1, 2, 2, 3, 3}),
                          blue,         site.gilded(white),         Windows::Ribbon};
        // Vaulted at skins 4 and 5 only: the pool added at 6 needs a flat roof.
        site.add(site.from(4) && !site.from(6) ? vaulted(annex, orange) : flatRoofed(annex));
        // The water is 1 narrower on every side than the white box and 0.2 higher; at the same
        // height or lower, the solid box would hide it.
        if (site.from(6))
            site.box(annex.top(), {annex.size - 4.f, 1}, white)
                .box(annex.top(), {annex.size - 6.f, 1.2f}, striped(water, 0x8FE6FF, kX, 2.4f));
    }
    if (site.from(2))
        site.add(runningTrack({site.growing(22, 29), 12}), {5, 20, 0});
    for (float i = 0; i < 4; ++i)
        site.cone({7 * i - 5, 20, 0.4f}, 1.6f, 4.2f, striped(orange, white, kUp, 1.7f));
    site.add(props::bystander(skin), {20, 28, 0.4f}, 0, 1.2f);
    site.crown(emblems::dumbbell(), hall.top() + kUp * hall.size.x * 0.32f);
    site.landscape();
    return site;
}

Model academy(int skin)
{
    Site site(skin, yellow);
    const Material wall = coursed(0xFFD84E, 2.4f, 6), roof = 0x3DAE3A;
    const Block school{{-2, -19, 0},
                       {skin < 4 ? 33 + 7.f * float(skin) : 58, site.growing(20, 26)},
                       site.bySkin({1, 1, 1, 1, 2, 2, 2, 3, 3, 4}),
                       wall,
                       site.gilded(white)};
    site.add(hipped(school, roof));
    vec3 top = school.top() + kUp * 8.f;
    if (site.from(3)) {
        const Block tower{school.front(2) - kY * 4.f,
                          vec2(site.growing(13, 18)),
                          school.storeys + (site.from(7) ? 2 : 1),
                          site.from(6) ? coursed(terracotta, 2, 4) : wall,
                          school.trim,
                          Windows::None};
        site.add(hipped(tower, site.from(kSkins) ? gold : roof, 9)).add(door(roof), tower.front());
        site.add(clockFace(), tower.front() + kUp * (tower.height() - 7.5f));
        site.add(clockFace(), tower.side() + kUp * (tower.height() - 7.5f), kToSide);
        // The ground storey has the door and the top one the clock, so both are skipped: a tower
        // of 2 storeys gets no window here, one of 6 gets four.
        for (int storey = 1; storey < tower.storeys - 1; ++storey)
            site.add(window({5, 5}, white, glass, true), tower.front() + kUp * (kStorey * float(storey) + 4));
        top = tower.top() + kUp * 6.f;
    } else {
        site.add(door(roof), school.front());
    }
    if (site.from(4))
        site.add(gabled({{-24, 2, 0}, {16, 30}, site.bySkin({0, 0, 0, 1, 1, 2, 2, 2, 3, 3}), wall, school.trim}, roof,
                        0.45f));
    site.add(props::pitch({site.growing(32, 39), site.growing(20, 26)}), {9, 16, 0});
    // The hash takes the index and a constant, not the skin, so bystanders keep their places when
    // more join: 1 at skin 1, 6 at skin 10.
    for (int i = 0; i <= skin / 2; ++i)
        site.add(props::bystander(i), {5.f * float(i) - 3, 9 + 14 * hash(i, 4), 0.4f}, 0, 0.9f);
    site.crown(emblems::ball(), top);
    site.landscape();
    return site;
}

Model strategyCentre(int skin)
{
    Site site(skin, teal);
    const Material band = site.gilded(teal);
    const float radius = skin < 4 ? 17 + 2.5f * float(skin) : site.growing(23, 29);
    const int storeys = site.bySkin({1, 1, 1, 1, 2, 2, 2, 2, 2, 3});
    // From here on `top` is the base of the next part, and `upper` will be the radius the dome has
    // to cover; each tier must update both for what follows.
    vec3 top(-2, -2, 0);
    site.add(rotunda(radius, storeys, teal), top);
    site.add(site.from(3) ? canopy(15, band) : door(teal), top + kY * (radius - 1));
    top.z += kStorey * float(storeys);

    float upper = radius - 2;
    if (site.from(4)) {
        const int more = site.bySkin({0, 0, 0, 1, 1, 1, 2, 2, 2, 2});
        upper = radius * 0.6f;
        site.add(rotunda(upper, more, band), top);
        if (site.from(6))
            for (const vec3 spot : oval(vec2(radius - 5), 0, 9))
                site.add(props::bush(1), top + spot, 0, 0.8f);
        top.z += kStorey * float(more);
    }
    if (site.from(8)) {
        // The lookout flares like a control tower's.
        site.lathe(top, {{upper - 3, 0}, {upper + 4, 8}}, glass, 32).cylinder(top + kUp * 8.f, upper + 5, 2, band);
        // The flare's 8 plus the rim's 2. The dome widens as well, to suit the broader lookout.
        top.z += 10;
        upper += 2;
    }
    const float rise = upper * 0.5f;
    site.dome(top, upper - 1, rise, Material(0x20CBD0, 0.5f));
    if (site.from(2))
        site.add(props::bench(), {22, 29, 0});
    site.crown(emblems::tacticsBoard(), top + kUp * (rise - 1));
    site.landscape();
    return site;
}

Model guildHall(int skin)
{
    Site site(skin, crimson);
    const Material wall = coursed(site.from(8) ? 0xF4ECE0 : 0xD6CCBE, 2.8f, 5.5f);
    const Material roof = coursed(crimson, 2, 4), spire = site.from(kSkins) ? gold : roof;
    const Block hall{{-2, -3, 0},
                     vec2(skin < 5 ? 31 + 2.5f * float(skin) : site.growing(38, 48)),
                     site.bySkin({1, 1, 1, 2, 2, 2, 2, 2, 3, 3}),
                     site.from(2) ? wall : coursed(wood, 2.2f, 40),
                     site.gilded(white),
                     Windows::Arched};
    site.add(site.from(5) ? battlemented(hall) : gabled(hall, crimson, 0.42f)).add(door(darkWood, 8), hall.front());
    site.box(hall.front() + kY * 7.f, {7, 13, 0.4f}, crimson);

    // Holds while the hall is gabled, and so repeats the gable's 0.42; from skin 5 the keep's roof
    // replaces it.
    vec3 top = hall.top() + kUp * hall.size.x * 0.42f;
    if (site.from(5)) {
        const Block keep{hall.top() - vec3(2, 2, 0),
                         vec2(site.growing(18, 26)),
                         site.bySkin({0, 0, 0, 0, 1, 1, 2, 2, 2, 3}),
                         wall,
                         hall.trim,
                         Windows::Arched};
        site.add(hipped(keep, crimson, 13));
        top = keep.top() + kUp * 10.f;
    }
    // The order decides which turrets appear first: one at skin 2, a second at 3, the third at 6
    // and the fourth at 8. The loop takes index 2 for the nearest and gives flags to 0 and 1, so a
    // new order must change those tests too.
    const std::array<vec2, 4> corners{{{1, -1}, {-1, 1}, {1, 1}, {-1, -1}}};
    for (int i = 0; i < site.bySkin({0, 1, 2, 2, 2, 3, 3, 4, 4, 4}); ++i) {
        // The nearest turret stays low, or it would hide the keep.
        const float height = hall.height() + (i == 2 ? 1 : site.growing(4, 13));
        site.add(turret(site.growing(5, 7), height, wall, spire, site.from(4) && i < 2),
                 hall.base + vec3(corners[i] * hall.size / 2.f, 0));
    }
    site.crown(emblems::shield(), top);
    site.landscape();
    return site;
}

} // namespace world::buildings
