/*
 * Builds the town's models, each put together from simple solids in a Model that is returned by
 * value. Larger ones reuse smaller ones: both boats start from hull, the lighthouse stands among
 * rocks, and the pier has the two boats beside it. Z points up. Where a function takes a variety,
 * that number alone decides how its copies differ.
 */
#include "world/town/Landmarks.h"

namespace world::town {

using namespace paint;

namespace {

Model hull(const Material& colour)
{
    const auto level = [](float size, float z) {
        Ring ring;
        for (const vec2 point :
             {vec2(-16, -5), vec2(0, -6.4f), vec2(11, -4.6f), vec2(20, 0), vec2(11, 4.6f), vec2(0, 6.4f), vec2(-16, 5)})
            ring.emplace_back(point * size, z);
        return ring;
    };
    Model model;
    model.tube({level(0.8f, 0), level(0.94f, 3)}, colour).tube({level(0.94f, 3), level(1, 5)}, white);
    // The planks lie 0.1 above the white face so that the two do not coincide, and at 0.84 of the
    // outline they leave a white rim.
    return model.face(level(1, 5), white).face(level(0.84f, 5.1f), striped(0xE2B070, 0xD09A58, kY, 1.4f));
}

} // namespace

Model house(int variety)
{
    // Pale walls and one family of roofs keep the town in the background of the club's own buildings.
    static const std::array<Material, 5> plasters{cream, white, 0xFFDCC8, 0xDCEEFA, 0xFFF2B0};
    // Five plasters and four roofs share no factor, so a pairing returns only after 20 varieties.
    // Variety 3 takes plaster 3, roof 3 and a gabled roof, and its body gets 2 as the third value
    // because 3 divides by 3.
    static const std::array<Material, 4> roofs{0xE4784C, 0xD0603F, 0xEB9558, 0x7088B0};
    const Block body{{},
                     {22 + 8 * hash(variety, 1), 24 + 8 * hash(variety, 2)},
                     1 + (variety % 3 == 0),
                     plasters[variety % plasters.size()]};
    const Material& roof = roofs[variety % roofs.size()];
    Model model = variety % 2 ? gabled(body, roof) : hipped(body, roof);
    model.add(door(pick(supporters, variety), 4), moved(body.front()) * scaled({1, 1, 0.85f}));
    model.box(body.top() + vec3(5, -4, 0), {3.4f, 3.4f, 12}, body.wall)
        .box(body.top() + vec3(5, -4, 12), {4.4f, 4.4f, 1}, slate);
    return model.add(props::bush(variety), body.front(-11) + kY * 4.f)
        .add(props::flowerBed(pink), body.side(8) + kX * 4.f, 0, 0.8f);
}

Model rocks(int variety)
{
    Model model;
    for (int i = 0; i < 4; ++i) {
        const float size = 8 - 1.5f * float(i);
        const Ring top = oval(vec2(size * 0.5f), size * 1.1f, 6);
        Model rock;
        rock.tube({oval(vec2(size), 0, 6), oval(vec2(size * 0.9f), size * 0.65f, 6), top}, 0xA9A6AE, Shading::Flat);
        model.add(rock.face(top, 0xB9B6BA), {heading(130.f * float(i + variety)) * (i ? 8.f : 0.f), 0},
                  60 * hash(i, variety));
    }
    return model;
}

Model lighthouse()
{
    Model model;
    // 13 steps of 27.7 degrees make 360.1, a closed ring. At radius 37 the rocks hide the edge of
    // the island, whose radius is 36.
    for (int i = 0; i < 13; ++i)
        model.add(rocks(i), {heading(27.7f * float(i)) * 37.f, 0}, 0, 1 + 0.4f * hash(i));
    model.cylinder({}, 36, 9, 0xA9A6AE).dome(kUp * 9.f, 36, 3, lawn);
    model.lathe({}, {{13, 10}, {7.5f, 85}}, striped(white, red, kUp, 14.2f), 28);
    model.cylinder(kUp * 85.f, 11.5f, 2, white).cylinder(kUp * 87.f, 6, 11, Material(0xFFEE90, 0.6f));
    // The posts run from 87 to 91.5 and so end within the rail, which spans 91 to 91.8.
    for (const vec3 post : oval(vec2(11), 87, 14))
        model.cylinder(post, 0.35f, 4.5f, ink);
    model.lathe({}, {{11, 91}, {11, 91.8f}}, ink).dome(kUp * 98.f, 8, 7, red).sphere(kUp * 106.f, 1.4f, gold);
    // The yaw is the direction less 90 degrees, so both must change by the same amount if the door
    // moves round the tower.
    model.add(door(navy, 5), {heading(60) * 11.8f, 11}, -30);
    return model.add(gabled({{-8, 21, 9}, {15, 16}, 1, white}, red)).add(props::palm(2), {18, -20, 10});
}

Model pier()
{
    const Material planks = striped(0xD9A262, 0xC48C4E, kX, 3);
    Model model;
    // The head spans 125 to 151 and overlaps the walkway, which ends at 130; its extra 0.1 of
    // thickness keeps the two tops from coinciding. They lie at 6.6 and 6.7, the heights at which
    // the people and props below are placed.
    model.box({65, 0, 5}, {130, 16, 1.6f}, planks).box({138, 0, 5}, {26, 46, 1.7f}, planks);
    for (float x = 10; x < 130; x += 19)
        model.cylinder({x, 8.5f, 0}, 1.3f, 10, darkWood).cylinder({x, -8.5f, 0}, 1.3f, 10, darkWood);
    for (const vec2 corner : {vec2(151, 23), vec2(151, -23), vec2(125, 23), vec2(151, 0)})
        model.cylinder({corner, 0}, 1.5f, 10, darkWood);
    model.add(props::parasol(red), {138, -11, 6.7f}, 0, 1.5f).add(props::lamp(), {146, 18, 6.7f}, 0, 1.3f);
    model.add(props::bystander(1), {70, 2, 6.6f}, 0, 1.3f).add(props::bystander(4), {137, 8, 6.7f}, 0, 1.3f);
    return model.add(motorBoat(navy), {92, 21, 0}).add(sailingBoat(orange), {96, -24, 0});
}

Model sunbed(const Material& colour)
{
    Model model;
    model.add(props::parasol(colour), {}, 0, 1.5f).box({2, 9, 0}, {13, 6, 0.5f}, striped(colour, white, kX, 2));
    // The green part of the colour picks the bystander, so sunbeds of one colour get the same one.
    return model.add(props::bystander(int(colour.colour.g * 99)), {12, 2, 0}, 0, 1.25f);
}

Model sailingBoat(const Material& colour)
{
    Model model = hull(colour);
    model.rod({{3, 0, 5}, {3, 0, 42}}, 0.6f, wood).face({{2, 0, 9}, {2, 0, 41}, {-6, 3, 25}, {-16, 2, 9}}, white);
    return model.face({{4, 0, 37}, {19, 0, 7}, {5, 3, 8}}, colour);
}

Model motorBoat(const Material& colour)
{
    Model model = hull(colour);
    model.prism({{-7, -4, 5}, {9, -4, 5}, {4, -4, 11}, {-7, -4, 11}}, kY * 8.f, glass);
    model.box({-2.5f, 0, 11}, {14, 9, 1.2f}, white).box({-17, 0, 2}, {3, 3.5f, 5.5f}, ink);
    return model.add(props::flag(colour, 9), {-13, 0, 5}, -130);
}

Model helicopter()
{
    const Material paintwork(0xFF4A38, 0.6f);
    Model model;
    model.ellipsoid({0, 0, 4}, {23, 13, 14}, paintwork)
        .ellipsoid({9.5f, 0, 7}, {14.5f, 11.4f, 10}, Material(0x58C4FA, 0.9f));
    model.ellipsoid({0, 0, -0.5f}, {22.6f, 13, 4}, white).ellipsoid({-4, 0, 17}, {11, 6, 4.5f}, yellow);
    model.ellipsoid({-7, 11, 8}, {4.4f, 1.6f, 4}, Material(0x58C4FA, 0.9f));
    model.limb({-15, 0, 7}, {-50, 0, 12}, 7, 2.4f, paintwork).cylinder({0, 0, 17}, 1.5f, 8, slate);
    // The outline lies at y -0.8 and is drawn out by 1.6, which centres the fin on the tail.
    model.prism({{-45, -0.8f, 11}, {-53, -0.8f, 25}, {-58, -0.8f, 25}, {-53, -0.8f, 7}}, kY * 1.6f, yellow);
    for (const float y : {-10.f, 10.f}) {
        model.rod({{-15, y, -16}, {15, y, -16}, {20, y, -13}}, 1.2f, slate);
        for (const float x : {-8.f, 8.f})
            model.rod({{x, y * 0.6f, -7}, {x, y, -16}}, 0.9f, slate);
    }
    return model;
}

Model giftBox()
{
    Model model;
    // The box reaches from -22 to -7 and the lid from -8 to -4, so the lid overlaps it by 1. Only
    // the bow rises above the origin.
    model.box(-kUp * 22.f, {20, 20, 15}, purple).box(-kUp * 8.f, {22, 22, 4}, purple.shaded(1.15f));
    // The second pass turns the same bands by 90 degrees to make a cross. They are 0.5 longer than
    // the box and the lid, and so stand out by 0.25 at each end.
    for (const float yaw : {0.f, 90.f})
        model.add(Model().box(-kUp * 22.f, {20.5f, 4.6f, 15}, gold).box(-kUp * 8.2f, {22.5f, 4.6f, 4.5f}, gold), {},
                  yaw);
    for (const float side : {-1.f, 1.f})
        model.sphere({3.2f * side, -3.2f * side, -1}, 3.8f, gold);
    return model;
}

} // namespace world::town
