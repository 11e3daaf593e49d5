/*
 * Models four of the town's buildings, each at a chosen skin, along with small props that stand on
 * or beside them. A building opens a Site for its skin and colour and adds parts to it; tests on
 * the skin switch parts on or swap them, and tables of ten entries give storeys by skin. Where a
 * block is built only from a later skin, the zeros in its table cover the skins before, so test
 * and table must change together. The sign comes after the other parts, at a point worked out from
 * the roofs, and the landscape follows it.
 */
#include "world/buildings/Buildings.h"
#include "world/buildings/Emblems.h"

namespace world::buildings {

using namespace paint;

namespace {

Model coinStack(int coins)
{
    Model model;
    // The coins are 1.15 thick but set 1.4 apart, and the gap of 0.25 keeps them distinct in the
    // stack.
    for (int i = 0; i < coins; ++i)
        model.cylinder({hash(i) - 0.5f, hash(i, 1) - 0.5f, 1.4f * float(i)}, 3.2f, 1.15f, gold);
    return model;
}

Model ambulance()
{
    Model model = props::car(white);
    // The red band is 0.2 larger each way than the white body, so it stands out by 0.1 and their
    // faces don't coincide. The light sits at 9.4, the body's top: 3 + 6.4.
    model.box({-2.5f, 0, 3}, {13, 8.2f, 6.4f}, white).box({-2.5f, 0, 4.4f}, {13.2f, 8.4f, 1.5f}, red);
    return model.box({2, 0, 9.4f}, {1.6f, 5, 1}, blue);
}

Model helipad()
{
    Model model;
    // The slate disc is 0.1 taller than the red one and 1.6 smaller in radius, which leaves a red
    // rim; the bars then rise above the slate and form an H.
    model.cylinder({}, 5, 3, concrete).cylinder(kUp * 3.f, 12, 1, red).cylinder(kUp * 3.f, 10.4f, 1.1f, slate);
    for (const float x : {-3.f, 3.f})
        model.box({x, 0, 4}, {1.6f, 10, 0.3f}, white);
    return model.box(kUp * 4.f, {6, 1.6f, 0.3f}, white);
}

Model satelliteDish()
{
    Model dish;
    dish.lathe({}, {{0, 0}, {3, 0.5f}, {5.5f, 2}}, white)
        .rod({{}, kUp * 5.f}, 0.3f, slate)
        .sphere(kUp * 5.f, 0.8f, red);
    // The turn applies first and the lift second; swapped, the dish would swing away from its
    // stand.
    return Model().cone({}, 2, 6, slate).add(dish, moved(kUp * 5.5f) * turned(-50, kX));
}

} // namespace

Model shop(int skin)
{
    Site site(skin, orange);
    const Material wall = site.from(6) ? Material(0xFFE2A8) : coursed(0xFFD98A, 2.2f, 30);
    const vec2 size = skin < 4 ? vec2(31 + 5 * skin, 28 + 4 * skin) : vec2(site.growing(48, 54), site.growing(42, 52));
    const Block floor{{-2, -3, 0}, size, 1, wall, orange, Windows::Curtain};
    site.add(site.from(3) ? flatRoofed(floor, 0xFFF3DA) : hipped(floor, orange, 8));
    site.add(awning(size.x - 2, terracotta), floor.front()).add(door(orange, 6), floor.front(2) - kUp * 2.f);
    if (site.from(2))
        site.add(awning(size.y - 2, terracotta), floor.side(), kToSide);

    // The point for the sign: 6 above the walls while the roof is hipped, on the flat roof later,
    // and on the upper block once there is one.
    vec3 roof = floor.top() + kUp * (site.from(3) ? 0.f : 6.f);
    if (site.from(4)) {
        const Block upper{floor.top() + vec3(-3, -4, 0),
                          size - (site.from(5) ? 12.f : 22.f),
                          site.bySkin({0, 0, 0, 1, 1, 2, 2, 2, 3, 3}),
                          site.from(7) ? orange : wall,
                          site.gilded(site.from(7) ? white : orange),
                          site.from(6) ? Windows::Ribbon : Windows::Square};
        site.add(flatRoofed(upper, 0xFFF3DA)).add(airConditioner(), upper.top() + vec3(-9, 8, 0));
        roof = upper.top();
    }
    if (site.from(7)) {
        // A glass drum on the corner turns the shop into a department store.
        const vec3 corner = floor.top() + vec3(size / 2.f - 11.f, 0);
        // The rings' radius of 11 equals the corner's inset, so they come flush with both outer
        // walls. The six zeros match from(7).
        const int storeys = site.bySkin({0, 0, 0, 0, 0, 0, 1, 2, 2, 3});
        site.cylinder(corner, 10, kStorey * float(storeys), glass);
        for (int i = 1; i <= storeys; ++i)
            site.cylinder(corner + kUp * kStorey * float(i), 11, 1.6f, site.gilded(orange));
        site.dome(corner + kUp * (kStorey * float(storeys) + 1.6f), 9, 5, site.gilded(white));
    }
    if (site.from(3))
        site.add(props::parasol(orange), {22, 29, 0}, 0, 0.9f);
    site.crown(emblems::shirt(), roof);
    site.landscape();
    return site;
}

Model bank(int skin)
{
    Site site(skin, green);
    const Material roof = site.from(kSkins) ? gold : Material(0x2FB578, 0.2f);
    const Block hall{{-1, -7, 0},
                     {site.growing(36, 46), site.growing(34, 46)},
                     site.bySkin({1, 1, 1, 2, 2, 2, 2, 3, 3, 3}),
                     coursed(0xF8F0DE, 3.2f, 7),
                     site.gilded(white),
                     Windows::Arched,
                     glazed(0x2E7FB8)};
    site.add(site.from(5) ? flatRoofed(hall, roof) : hipped(hall, roof, 9));
    site.add(portico(site.bySkin({2, 3, 4, 4, 4, 4, 5, 5, 6, 6}), std::min(hall.height() - 1, 30.f), roof),
             hall.front());

    if (site.from(3))
        for (const float side : {-1.f, 1.f}) {
            // Each wing overlaps the hall by 3 to leave no gap: with a hall 36 wide, the right one
            // runs from 15 to 27 off its centre. Its front stays 9 behind the hall's.
            const Block wing{hall.base + vec3(side * (hall.size.x / 2 + 3), -3, 0),
                             {12, hall.size.y - 12},
                             site.from(6) ? 2 : 1,
                             hall.wall,
                             hall.trim,
                             Windows::Arched,
                             hall.glass};
            site.add(flatRoofed(wing, roof));
            if (site.from(7))
                site.dome(wing.top() + vec3(side * 2, 8, 1), 5, 6, gold);
        }

    vec3 top = hall.top() + kUp * 7.f;
    if (site.from(5)) {
        const float radius = site.growing(7, 16), drum = site.growing(-1, 10);
        site.cylinder(hall.top(), radius - 1, drum, glass).cylinder(hall.top() + kUp * drum, radius + 1, 1.4f, white);
        for (const vec3 column : oval(vec2(radius - 0.5f), 0, 14))
            site.cylinder(hall.top() + column, 1.1f, drum, white);
        site.dome(hall.top() + kUp * (drum + 1.4f), radius, radius * 0.85f, site.from(8) ? gold : roof);
        // The cornice's 1.4 is left out, so the sign's foot sinks that far into the dome rather
        // than hovering over it.
        top = hall.top() + kUp * (drum + radius * 0.85f);
    }
    // Integer division makes the stacks grow in steps: 3 and 1 coins at skin 2, 7 and 4 at skin
    // 10.
    if (site.from(2))
        site.add(coinStack(skin / 2 + 2), {27, 22, 0}).add(coinStack(skin / 3 + 1), {23, 29, 0});
    site.crown(emblems::coin(), top);
    site.landscape();
    return site;
}

Model clinic(int skin)
{
    Site site(skin, red);
    const Material deck = 0xBFE3EE, panes = glazed(0x35BCE0);
    // The ward moves left at skin 3 to make room for the wing: it then spans -30 to 8 and the wing
    // 7 to 29, an overlap of 1.
    const Block ward{{site.from(3) ? -11 : -2, -6, 0},
                     {site.from(2) ? 38 : 33, site.growing(36, 48)},
                     site.bySkin({1, 1, 1, 2, 2, 3, 3, 4, 4, 5}),
                     white,
                     red,
                     site.from(4) ? Windows::Ribbon : Windows::Square,
                     panes};
    site.add(site.from(3) ? flatRoofed(ward, deck) : gabled(ward, red, 0.3f));
    site.add(site.from(2) ? canopy(18, site.gilded(red)) : door(red), ward.front());

    if (site.from(3)) {
        const Block wing{{18, -4, 0}, {22, site.growing(24, 40)}, site.bySkin({0, 0, 1, 1, 2, 2, 2, 2, 3, 3}),
                         white,       site.gilded(white),         site.from(7) ? Windows::Curtain : Windows::Square,
                         panes};
        site.add(flatRoofed(wing, deck)).add(site.from(7) ? helipad() : airConditioner(), wing.top() + vec3(2, 4, 0));
        site.add(airConditioner(), ward.top() + vec3(-10, 10, 0));
    }
    if (site.from(2))
        site.add(ambulance(), {20, 25, 0}, 0, 0.95f);
    // The 0.3 must match the gable's above, so that the sign meets the ridge.
    site.crown(emblems::cross(), ward.top() + kUp * (site.from(3) ? 0.f : ward.size.x * 0.3f));
    site.landscape();
    return site;
}

Model recruiter(int skin)
{
    Site site(skin, purple);
    const Material wall = 0xDCC8FA, panes = glazed(0x6A5CE0), deck = 0xEFE6FF;
    const Block lobby{{-2, -3, 0}, skin < 4 ? vec2(31 + 5 * skin, 29 + 5 * skin) : vec2(site.growing(44, 54)),
                      1,           wall,
                      purple,      site.from(3) ? Windows::Ribbon : Windows::Square,
                      panes};
    site.add(site.from(2) ? flatRoofed(lobby, deck) : hipped(lobby, purple, 8));
    site.add(site.from(3) ? canopy(18, site.gilded(purple)) : door(purple), lobby.front());

    vec3 top = lobby.top() + kUp * (site.from(2) ? 0.f : 6.f);
    if (site.from(3)) {
        const Block tower{lobby.top() + vec3(-5, -5, 0),
                          vec2(site.growing(19, 32)),
                          site.bySkin({0, 0, 1, 2, 2, 3, 3, 4, 4, 5}),
                          purple,
                          site.gilded(white),
                          site.from(5) ? Windows::Curtain : Windows::Square,
                          panes};
        site.add(flatRoofed(tower, deck));
        top = tower.top();
        if (site.from(6))
            site.rod({top + vec3(-10, -10, 0), top + vec3(-10, -10, 24)}, 0.5f, striped(red, white, kUp, 4));
    }
    // The dish's place, 8 in from the side of the lobby and 12 from its front. From skin 5 the
    // annex stands there, and the point moves to its roof.
    vec3 terrace = lobby.top() + vec3(lobby.size / 2.f - vec2(8, 12), 0);
    if (site.from(5)) {
        const Block annex{terrace - vec3(1, 3, 0), {14, 24}, site.bySkin({0, 0, 0, 0, 1, 1, 2, 2, 3, 3}), white, purple,
                          Windows::Ribbon,         panes};
        site.add(flatRoofed(annex, deck));
        terrace = annex.top() + kY * 5.f;
    }
    if (site.from(2))
        site.add(satelliteDish(), terrace, -20, site.growing(0.8f, 1.3f));
    if (site.from(4))
        site.add(props::car(site.gilded(ink)), {21, 29, 0}, 0, 0.85f);
    site.crown(emblems::magnifier(), top);
    site.landscape();
    return site;
}

} // namespace world::buildings
