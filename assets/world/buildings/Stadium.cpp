/*
 * Models the stadium and its surroundings for one skin. `stadium` lays the grounds, pitch and rail
 * first, then adds either separate straight stands up to skin 5 or a closed bowl from skin 6. The
 * bowl's terraces, facade and roof take their rings from `rim`, so they share one outline and one
 * dip and meet without gaps. Distances called `out` are measured from the bowl's first row, and
 * crowds are chosen by numbers passed to `hash`.
 */
#include "world/buildings/Buildings.h"
#include "world/buildings/Emblems.h"

namespace world::buildings {

using namespace paint;

namespace {

constexpr float kGrounds = 294;
constexpr vec2 kPitch{150, 98};
constexpr float kRowDepth = 4.6f;
constexpr float kRowRise = 3;

// The number decides whether the place is taken and is also passed on to pick the figure. Sinking
// the figure by 1.9 hides its legs in the row, so that it seems to sit.
void seat(Model& model, vec3 place, int number, float attendance)
{
    if (hash(number, 7) < attendance)
        model.add(props::bystander(number), place - kUp * 1.9f, 0, 1.05f);
}

/// A straight stand whose first row lies along x and which rises towards -y.
Model stand(float length, int rows, const Material& seats, const Material* roof)
{
    const float depth = kRowDepth * float(rows), height = kRowRise * float(rows) + 2;
    Model model;
    for (int row = 0; row < rows; ++row) {
        const vec3 step(0, -kRowDepth * (float(row) + 0.5f), kRowRise * float(row) + 2);
        // Each step is a solid block from the ground up to its row, so nothing shows through from
        // the side.
        model.box({0, step.y, 0}, {length, kRowDepth, step.z}, concrete)
            .box(step, {length - 3, kRowDepth - 1, 0.6f}, seats);
        // Seats are 3.8 apart, which moves the number by about 11, while a row moves it by 997. No
        // two seats of a stand share a number at the lengths used here.
        for (float x = 4 - length / 2; x < length / 2 - 3; x += 3.8f)
            seat(model, step + vec3(x, 0, 0.6f), row * 997 + int(x * 3 + length), 0.6f);
    }
    model.box({0, -depth, 0}, {length + 1, 1.4f, height + 1}, white);
    model.box({0, -depth, height - 3}, {length + 1.4f, 1.8f, 2.4f}, seats);
    // Seven posts, one at each sixth of the length. The extra 1 in the limit keeps the last post
    // when the sum of the steps is rounded up.
    for (float x = -length / 2; x <= length / 2 + 1; x += length / 6) {
        model.box({x, -depth - 0.6f, 0}, {2, 2, height + (roof ? 13 : 1)}, white);
        if (roof)
            model.rod({{x, -depth, height + 14}, {x, -depth * 0.35f, height + 17}}, 0.7f, white);
    }
    if (roof) {
        // The roof climbs towards the pitch and stops at 35 percent of the depth, so the front
        // rows stay uncovered. Its section is extruded along x and stands out 2 beyond each end.
        const vec3 back(-length / 2 - 2, -depth - 2, height + 12), front(back.x, -depth * 0.35f, height + 15.4f);
        model.prism({back, front, front + kUp, back + kUp}, kX * (length + 4),
                    striped(*roof, roof->shaded(0.9f), kX, 4));
    }
    return model;
}

Model floodlight(float height)
{
    Model lamps;
    lamps.box({}, {17, 2, 10}, slate);
    for (const float z : {2.7f, 7.3f})
        for (const float x : {-6.f, -2.f, 2.f, 6.f})
            lamps.sphere({x, 0.8f, z}, 1.9f, 0xFFFBD8);
    // Turning by -15 about x tips the lamps' front, which faces +y, down towards the ground.
    return Model().limb({}, kUp * height, 2, 1, white).add(lamps, moved(kUp * height) * turned(-15, kX));
}

void addFloodlights(Model& model, vec2 corner, float height)
{
    // The nearest mast would stand in front of the pitch.
    for (const vec2 spot : {-corner, vec2(corner.x, -corner.y), vec2(-corner.x, corner.y)})
        model.add(floodlight(height), {spot, 0}, glm::degrees(std::atan2(spot.x, -spot.y)) * 0.4f + kToViewer * 0.7f);
}

// `legs` is the height of the panel's lower edge. Each layer of the panel is 0.4 deeper than the
// one behind it, so its front stands out by 0.2.
Model scoreboard(float legs)
{
    Model model;
    model.box({-11, 0, 0}, {2, 2, legs}, slate).box({11, 0, 0}, {2, 2, legs}, slate);
    model.box(kUp * legs, {32, 3, 17}, white).box(kUp * (legs + 1.5f), {29, 3.4f, 14}, ink);
    model.box({-8, 0, legs + 4.5f}, {7, 3.8f, 8}, blue).box({8, 0, legs + 4.5f}, {7, 3.8f, 8}, red);
    return model.box(kUp * (legs + 7.7f), {4, 3.8f, 1.6f}, yellow);
}

/// A rail around the pitch: a wooden fence in the village, advertising boards later.
Model perimeter(bool boards)
{
    const std::array<Material, 5> adverts{red, white, yellow, blue, orange};
    Model model;
    for (int side = 0; side < 4; ++side) {
        // Each side is built along x and then turned, so odd sides swap the pitch's measures. The
        // rail runs 9 outside the pitch: half a side is 84 or 58, and a piece 16.8 or 11.6.
        const vec2 half = (side % 2 ? vec2(kPitch.y, kPitch.x) : kPitch) / 2.f + 9.f;
        const float piece = half.x / 5;
        Model rail;
        for (int i = -5; i < 5; ++i) {
            const vec3 start(piece * float(i), half.y, 0);
            // Boards are centred on their piece, while fence posts stand at its start. The post at
            // the far end of a side comes from the first piece of the neighbouring side.
            if (boards)
                rail.box(start + kX * piece / 2.f, {piece - 0.4f, 0.8f, 3.6f}, adverts[(i + 5 + side) % 5]);
            else
                rail.box(start, {1.3f, 1.3f, 5.5f}, white)
                    .box(start + vec3(piece / 2, 0, 3.4f), {piece, 0.7f, 1}, white);
        }
        model.add(rail, {}, 90.f * float(side));
    }
    return model;
}

/// Skins 1 to 5: a village pitch that gains its stands one by one.
void addOpenGround(Model& model, int skin)
{
    const vec2 edge = kPitch / 2.f + 14.f;
    if (skin < 5) {
        const Block clubhouse{{-108, 108, 0}, {34, 28}, skin < 3 ? 1 : 2, skin < 2 ? coursed(wood, 2.2f, 40) : cream};
        model.add(gabled(clubhouse, blue))
            .add(door(blue), clubhouse.front())
            .add(props::flag(red, 22), {-84, 124, 0}, 0, 1.6f);
    }
    if (skin == 1)
        for (const float x : {-45.f, -15.f, 15.f, 45.f})
            model.add(props::bench(), {x, -edge.y - 4, 0}, 0, 1.6f)
                .add(props::bystander(int(x)), {x + 12, -edge.y, 0}, 0, 1.3f);
    // The far stand grows first and largest: 4 rows at skin 2 and 10 at skin 5, with a roof from
    // skin 3. The two stands nearer the viewer stay at 5 rows or fewer and get no roof, which
    // keeps the pitch in view.
    if (skin >= 2)
        model.add(stand(60.f + 20.f * float(skin), 2 * skin, skin == 2 ? wood : blue, skin >= 3 ? &blue : nullptr),
                  {0, -edge.y, 0});
    if (skin >= 3)
        model.add(stand(104, 2 * skin - 2, red, skin >= 5 ? &white : nullptr), {-edge.x, 0, 0}, -90);
    if (skin >= 4)
        model.add(stand(150, 2 * skin - 5, blue, nullptr), {0, edge.y, 0}, 180);
    if (skin >= 5)
        model.add(stand(104, 5, red, nullptr), {edge.x, 0, 0}, 90);
    if (skin >= 2)
        model.add(scoreboard(4.f * float(skin)), {-102, -80, 0}, kToViewer);
    if (skin >= 4)
        addFloodlights(model, edge + vec2(20, 26), 14.f * float(skin));
}

/// The outline of the bowl, `out` from its first row.
Ring bowlRing(float out, float z, int points = 72)
{
    // The first row lies 94 and 70 from the centre. The last argument falls as the ring moves out,
    // from 3.6 to 3 at `out` 33, so the outline changes gradually from row to row.
    return oval(kPitch / 2.f + vec2(19, 21) + out, z, points, 3.6f - out / 55);
}

/// The bowl is lower at the near corner, so that the pitch stays in view.
Ring dipped(Ring ring)
{
    for (vec3& point : ring)
        point.z *= 0.8f - 0.2f * glm::dot(glm::normalize(vec2(point)), heading(45));
    return ring;
}

Ring rim(float out, float z, int points = 72)
{
    return dipped(bowlRing(out, z, points));
}

void addTerraces(Model& model, int rows, float rise)
{
    for (int row = 0; row < rows; ++row) {
        // Rows are 3.68 apart, and each tube goes up the riser from the row before and then out
        // over the tread. The last tread therefore ends at 3.68 times `rows`, exactly where the
        // facade begins.
        const float out = kRowDepth * 0.8f * float(row), z = 4 + rise * float(row);
        // Only bowls of ten rows or more have a gangway, an empty white row that parts the blue
        // seats from the red.
        const bool gangway = rows > 9 && row == rows / 2;
        const Material& seats = gangway ? white : row > rows / 2 ? red : blue;
        model.tube({rim(out, row ? z - rise : 0), rim(out, z), rim(out + kRowDepth * 0.8f, z)}, seats, Shading::Flat);
        int number = row * 997;
        // Taking the number modulo 997 gives the place within the row, from 1 to 170. Every
        // fourteenth stays empty, and as this holds for the same places in every row, the gaps
        // line up as stairs.
        for (const vec3 place : rim(out + 2, z, 170))
            if (++number % 997 % 14 != 0 && !gangway)
                seat(model, place, number, 0.78f);
    }
}

void addFacade(Model& model, int skin, float out, float height)
{
    const Material& trim = skin >= 10 ? gold : white;
    model.tube({rim(out, 0), rim(out, height)}, skin >= 8 ? glass : coursed(skin == 6 ? stone : white, 4, 9));
    for (const float level : {0.45f, 0.92f}) {
        const float z = height * level;
        model.tube({rim(out + 1.5f, z - 2), rim(out + 1.5f, z + 3), rim(out - 1, z + 3)}, skin >= 9 ? trim : navy,
                   Shading::Flat);
    }
    // All three rings have 40 points, so an index means the same direction at the foot, at the
    // head and on the wall.
    const Ring feet = rim(out + (skin >= 9 ? 1 : 4), 0, 40), heads = rim(out + 2, height, 40), gates = rim(out, 0, 40);
    for (std::size_t i = 0; i < feet.size(); ++i) {
        const std::size_t next = (i + 1) % feet.size();
        // Crossed rods tie each foot to the neighbouring heads on the grandest skins; before that,
        // plain pillars lean inwards.
        if (skin >= 9)
            model.rod({feet[i], heads[next]}, 1.1f, white).rod({feet[next], heads[i]}, 1.1f, white);
        else
            model.limb(feet[i], heads[i], 2, 1.5f, white);
        const vec3 along = gates[next] - gates[i];
        // A window faces +y, so turning it along the wall would point it to the left of `along`.
        // The extra 180 turns it to the other side. The glass walls from skin 8 on need no
        // windows.
        if (skin < 8)
            model.add(window({7, 5}, white, ink, true), gates[i] + along / 2.f,
                      glm::degrees(std::atan2(along.y, along.x)) + 180);
    }
}

void addRoof(Model& model, int skin, float out, float height)
{
    // The roof reaches further in with each skin: 9.4 at skin 7 and 19.6 at skin 10.
    const float reach = 6 + 3.4f * float(skin - 6);
    const std::array<Ring, 3> rings{rim(out + 4, height + 3), rim(out - reach * 0.4f, height + 12),
                                    rim(out - reach, height + 13)};
    const std::size_t count = rings[0].size();
    // A panel spans three ring points, with the middle one raised by 1.2 to make it bulge. The
    // count must be even: i + 1 then stays in range, and only i + 2 has to wrap.
    for (std::size_t i = 0; i < count; i += 2) {
        // At first only the far half is covered.
        if (skin == 7 && rings[0][i].x + rings[0][i].y > 0)
            continue;
        std::vector<Ring> panel;
        for (const Ring& ring : rings)
            panel.push_back({ring[i], ring[i + 1] + kUp * 1.2f, ring[(i + 2) % count]});
        model.sheet(panel, skin != 8 && i % 4 ? (skin >= 10 ? gold : blue) : white);
        model.rod({rings[0][i] - kUp * 5.f, rings[0][i], rings[1][i], rings[2][i]}, 0.7f, skin == 8 ? blue : white);
        model.rod(panel[2], 1.3f, skin >= 10 ? gold : navy);
        // Twelve flags for 72 points, alternately yellow and red.
        if (skin >= 8 && i % 6 == 0)
            model.add(props::flag(i % 12 ? red : yellow, 11), rings[1][i], 0, 1.4f);
    }
}

/// An arch over the length of the bowl that leans outwards and carries the roof on cables.
Model arch(float span, float height, float y, const Material& steel)
{
    Model model;
    Ring curve;
    for (float angle = 0; angle <= 180; angle += 7.5f) {
        const vec2 way = heading(angle);
        // `span` is half the width. The feet stand at 0.8 of `y` and the crown at the full `y`,
        // which makes the lean. Cables hang only from the 13 points between 45 and 135 degrees.
        curve.emplace_back(way.x * span, y * (0.8f + 0.2f * way.y), way.y * height);
        if (angle > 40 && angle < 140)
            model.rod({curve.back(), {way.x * span * 0.85f, y * 1.15f, height * 0.52f}}, 0.3f, white);
    }
    return model.rod(curve, 3, steel);
}

/// Skins 6 to 10: a closed bowl.
void addArena(Model& model, int skin)
{
    // Skin 6 gives 8 rows that rise 2.9 each, so `out` is 29.44 and `height` 29.2. The rows stop
    // at 11, so skin 10 grows over skin 9 only by a steeper rise.
    const int rows = std::min(skin + 2, 11);
    const float rise = 2.4f + 0.5f * float(skin - 5);
    const float out = kRowDepth * 0.8f * float(rows), height = 6 + rise * float(rows);
    model.face(bowlRing(1, 0.2f), skin >= 8 ? Material(0x3FA030) : Material(0xE8643C));
    addTerraces(model, rows, rise);
    addFacade(model, skin, out, height);
    if (skin >= 7)
        addRoof(model, skin, out, height);
    // The masts go when the arch arrives at skin 9.
    if (skin <= 8)
        addFloodlights(model, {118, 98}, height + 40);
    if (skin >= 9)
        model.add(arch(134, height + 52, -84, skin >= 10 ? gold : white));
    if (skin >= 10)
        model.add(emblems::star(), {0, -84, height + 54}, kToViewer, 1.7f);
    model.add(scoreboard(height + 6), {-kPitch.x / 2 - 17 - out, 0, 0}, kToSide);
    model.add(Model().add(canopy(26, skin >= 10 ? gold : red), scaled(vec3(1.5f))), {0, kPitch.y / 2 + 24 + out, 0});
    model.add(props::fountain(), {122, 122, 0}, 0, 1.2f);
    if (skin >= 8)
        model.add(props::trophy(), {122, 122, 8}, 0, 0.5f * float(skin - 5));
}

void addGrounds(Model& model, int skin)
{
    model.box(-kUp * 1.6f, {kGrounds, kGrounds, 1.5f}, skin >= 10 ? gold : stone);
    model.box(-kUp, {kGrounds - 5, kGrounds - 5, 1}, skin >= 6 ? paved(0xF1E8D4, 12) : striped(lawn, 0x80CF4A, kY, 18));
    if (skin < 6) {
        const Material path = skin < 3 ? Material(0xE6CC94) : paved(0xE9D9B8, 8);
        // The path, the car park and the ground end at slightly different heights, from 0 to 0.2,
        // so that overlapping surfaces do not coincide.
        model.face(oval(kPitch / 2.f + 16.f + 7.f * float(skin), 0.1f, 48, 7), path)
            .box({0, 104, 0}, {20, 80, 0.12f}, path);
        model.box({72, 126, 0}, {84, 30, 0.2f}, striped(0x76839A, 0x8490A6, kX, 14));
        for (int i = 0; i < skin; ++i)
            model.add(props::car(pick(supporters, i, 3)), {37 + 14.f * float(i), 126, 0}, 90);
    }
    for (int i = 0; i < 5; ++i) {
        const float along = 26.f * float(i);
        const Model plant = skin >= 8 ? props::palm(i) : props::tree(i);
        // From skin 6 on, the rows along the two edges shrink to their first plant, and three more
        // go to the front left.
        if (skin < 6 || i < 1)
            model.add(plant, {130, along - 128, 0}).add(plant, {along - 130, -130, 0}, 0, 1.2f);
        if (skin >= 6 && i < 3)
            model.add(plant, {along - 130, 133, 0}, 0, 0.9f);
        model.add(props::flowerBed(i % 2 ? pink : yellow), {137, 20 + along * 0.75f, 0});
        if (skin >= 3)
            model.add(props::lamp(), {along * 1.5f - 55, 142, 0});
    }
    for (int i = 0; i < 3 * skin; ++i)
        model.add(props::bystander(i), {(hash(i, 1) - 0.5f) * (skin < 6 ? 60 : 150), 122 + 18 * hash(i, 2), 0}, 0,
                  1.2f);
}

} // namespace

Model stadium(int skin)
{
    Model model;
    addGrounds(model, skin);
    model.add(props::pitch(kPitch), kUp * 0.2f).add(perimeter(skin >= 3));
    for (int i = 0; i < 12; ++i)
        model.add(props::bystander(i), {(vec2(hash(i, 5), hash(i, 6)) - 0.5f) * kPitch * 0.8f, 0.6f}, 0, 1.15f);
    if (skin <= 5)
        addOpenGround(model, skin);
    else
        addArena(model, skin);
    return model;
}

} // namespace world::buildings
