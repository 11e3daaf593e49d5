/*
 * Builds the animated layer of the map. Each helper puts its pictures into the atlas, adds parts
 * that refer to them by name, and keys them in an animation of its own length. Parts are placed
 * relative to `kOrigin`, while positions are worked out in map pixels or, for traffic and
 * fountains, on the ground first. The street trees come from the finished scenery, the rest from
 * the layout or fixed routes.
 */
#include "baker/Palette.h"
#include "world/town/Landmarks.h"
#include "world/town/Life.h"

#include <algorithm>
#include <fmt/format.h>

namespace world::town {

namespace {

using palette::white;

/// The city view puts the skeleton at the centre of the front layer, and two pixels lower.
constexpr Point kOrigin{kMapWidth / 2, kFrontTop + (kMapHeight - kFrontTop) / 2 + 2};

/// Keys a slow swing between two states, `swings` times over `duration`, that is `phase` of a swing ahead.
void oscillate(double duration, int swings, double phase, const std::function<void(double time, double level)>& key)
{
    // Eight keys per swing, plus a closing one. With a whole number of swings the last key equals
    // the first, so the loop has no jump. The level stays between 0 and 1.
    const int steps = 8 * swings;
    for (int i = 0; i <= steps; ++i)
        key(duration * i / steps, 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (i / 8.0 + phase)));
}

void addWater(SkeletonFile& file, Atlas& atlas)
{
    Canvas wave(72, 16);
    wave.fill(Path().moveTo({2, 7}).curveTo({24, 0}, {44, 12}, {70, 5}).curveTo({44, 18}, {24, 5}, {2, 7}), white);
    atlas.add("wave", wave);

    constexpr double kPeriod = 5;
    file.beginAnimation("water", kPeriod);
    for (int i = 0; i < 44; ++i) {
        const std::string part = fmt::format("wave_{}", i);
        const double x = 20 + 46.5 * i;
        // Even waves are surf, 9 pixels off the waterline; odd ones lie 60 pixels or more out at
        // sea.
        const bool surf = i % 2 == 0;
        const Point at{x, coastAt(x) + kBeachWidth + (surf ? 9 : 60 + 150 * hash(i, 1))};
        // Leaves out waves round the lighthouse and in the stretch by the pier. Subtracting 50
        // from both ground coordinates shifts the centre 50 pixels up the map. The part numbers
        // therefore have gaps.
        if (glm::distance(onGround(at), onGround(kLighthouse) - 50.f) < 150 || (x > 1090 && x < 1340))
            continue;
        file.addPart(part, "wave", at - kOrigin, 0);
        // Surf is tilted to the shore's slope, taken over 50 pixels round the wave.
        file.rotate(part, 0, surf ? glm::degrees(std::atan2(coastAt(x + 25) - coastAt(x - 25), 50)) : 0);
        oscillate(kPeriod, 1, hash(i, 2),
                  [&](double time, double level) { file.fade(part, time, level * (surf ? 0.9 : 0.5)); });
        // A quarter swing ahead of the fading, so the wave moves shorewards, from 5 pixels below
        // its place to 5 above, while it is bright, and slips back while it is faint.
        oscillate(kPeriod, 1, hash(i, 2) + 0.25, [&](double time, double level) {
            file.move(part, time, {0, 10 * level - 5});
        });
    }
}

/// Sends a car round a closed route, on the right-hand side of the street, from its corner number `start`.
void drive(SkeletonFile& file, int car, int colour, std::vector<vec2> route, std::size_t start, double duration)
{
    constexpr float kLane = 6.2f, kTurn = 8;
    // The route is turned first and closed afterwards; the other way round, the repeated corner
    // would end up in the middle.
    std::ranges::rotate(route, route.begin() + long(start));
    route.push_back(route.front());
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += glm::distance(route[i - 1], route[i]);

    const std::string part = fmt::format("car_{}", car);
    float driven = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        // For a car heading along +x the lane lies towards +y, its right-hand side. The pictures
        // are numbered +x, +y, -x, -y, in the quarter turns that `addTraffic` draws.
        const vec2 way = glm::normalize(route[i] - route[i - 1]), lane = vec2(-way.y, way.x) * kLane;
        const std::string picture = fmt::format("car_{}_{}", colour, way.x > 0 ? 0 : way.y > 0 ? 1 : way.x < 0 ? 2 : 3);
        // The part sits at the map's corner, so the moves below can be plain map positions. It is
        // added here because its first picture depends on the first leg.
        if (i == 1)
            file.addPart(part, picture, Point{} - kOrigin);
        file.show(part, duration * driven / length, picture);
        // Time is proportional to the distance driven, which keeps the speed even. The keys lie 8
        // units after one corner and 8 before the next, so the car cuts the corner between them. A
        // leg has to be longer than 16 units; the shortest here is 37.
        file.move(part, duration * (driven + kTurn) / length, onMap(route[i - 1] + lane + way * kTurn));
        driven += glm::distance(route[i - 1], route[i]);
        file.move(part, duration * (driven - kTurn) / length, onMap(route[i] + lane - way * kTurn));
    }
}

void addTraffic(SkeletonFile& file, Atlas& atlas)
{
    const std::array colours{paint::red, paint::yellow, paint::blue, paint::white, paint::green};
    for (std::size_t colour = 0; colour < colours.size(); ++colour)
        for (int way = 0; way < 4; ++way)
            atlas.add(fmt::format("car_{}_{}", colour, way),
                      Sprite(Model().add(props::car(colours[colour]), {}, 90.f * float(way), 1.1f)).centred());

    // Where a route turns back on itself, it does so off the map.
    const std::vector<std::vector<vec2>> routes{{{540, 620}, {1985, 620}, {1985, -140}, {1985, 620}},
                                                {{940, 1024}, {1658, 1024}, {1658, -470}, {1658, 1024}},
                                                {{985, 452},
                                                 {1185, 452},
                                                 {1185, 135},
                                                 {1658, 135},
                                                 {1658, 98},
                                                 {1985, 98},
                                                 {1985, 253},
                                                 {1658, 253},
                                                 {1658, 762},
                                                 {985, 762}}};
    constexpr double kLap = 96;
    file.beginAnimation("cars", kLap);
    int car = 0;
    for (const auto& route : routes)
        for (std::size_t start = 0; start < route.size(); start += route.size() / 4, ++car)
            drive(file, car, car % int(colours.size()), route, start, kLap);
}

void addTrees(SkeletonFile& file, Atlas& atlas, const Scenery& scenery)
{
    constexpr double kPeriod = 4;
    file.beginAnimation("trees", kPeriod);
    std::map<const Sprite*, std::string> pictures;
    for (int i = 0; const Scenery::Item& tree : scenery.streetTrees()) {
        // Trees that share a sprite share a picture, recognised by its address. The size is read
        // before the insertion, so numbering starts at 0.
        const auto [picture, isNew] = pictures.emplace(tree.sprite, fmt::format("tree_{}", pictures.size()));
        if (isNew)
            atlas.add(picture->second, tree.sprite->centred());
        const std::string part = fmt::format("tree_{}", i++);
        file.addPart(part, picture->second, tree.feet - kOrigin);
        // The phase falls with x, so the sway passes from left to right like a gust: a tree 250
        // pixels further right is half a swing behind.
        oscillate(kPeriod, 1, -tree.feet.x / 500,
                  [&](double time, double level) { file.rotate(part, time, 5 * level - 2.5); });
    }
}

void addFountains(SkeletonFile& file, Atlas& atlas)
{
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        Canvas spray(72, 120);
        for (const vec3 way : oval(vec2(1), 0, 10))
            for (int drop = 0; drop < 9; ++drop) {
                // Each drop advances a sixth of the gap to the next one per frame, so after the
                // last frame it arrives where its neighbour began and the six pictures loop.
                const double t = (drop + double(frame) / kFrames) / 9;
                // Rises and falls along a parabola: for a jet that goes straight sideways, the top
                // is about 14 pixels above the nozzle at t = 0.38, and the end 23 below it.
                const Point at{36 + 24 * way.x * t, 32 + 12 * way.y * t - 72 * t + 95 * t * t};
                spray.fill(Path::ellipse(at, 1.2, 1.9), Color(drop % 2 ? 0xFFFFFF : 0xC4F2FF, 0.95 - 0.35 * t));
            }
        atlas.add(fmt::format("spray_{}", frame), spray);
    }
    constexpr double kPeriod = 0.3;
    file.beginAnimation("fountains", kPeriod);
    for (int i = 0; const vec2 fountain : kFountains) {
        const std::string part = fmt::format("fountain_{}", i++);
        file.addPart(part, "spray_0", onMap(fountain) - kOrigin);
        for (int frame = 0; frame < kFrames; ++frame)
            file.show(part, kPeriod * frame / kFrames, fmt::format("spray_{}", frame));
    }
}

void addBoat(SkeletonFile& file, Atlas& atlas, const std::string& name, const Material& colour, Point from, Point to)
{
    const double ahead = to.x > from.x ? 1 : -1;
    Canvas picture(300, 100);
    picture.placed(picture.box().centre(), 1, 0, [&] {
        // The foam fades out behind the boat. Gradient and polygon are both mirrored by `ahead`,
        // and the boat is stamped afterwards, on top of its wake.
        const Paint foam = Paint::linear({}, {-148 * ahead, 0}, {{0, white.withAlpha(0.9)}, {1, white.withAlpha(0)}});
        picture.fill(
            Path::polygon({{42, 1}, {10, -10}, {-148, -22}, {-60, -4}, {-140, 0}, {-60, 5}, {-148, 24}, {10, 13}})
                .scaled(ahead, 1),
            foam);
        Sprite(Model().add(motorBoat(colour), {}, ahead > 0 ? -42 : 132, 1.4f)).stamp(picture, {});
    });
    atlas.add(name, picture);

    constexpr double kCrossing = 24;
    file.addPart(name, name, from - kOrigin, 0);
    file.beginAnimation(name, kCrossing);
    // Here the part itself sits at `from`, so the moves are offsets from there, unlike those of
    // the cars.
    file.move(name, 0, {});
    file.move(name, kCrossing, to - from);
    // Stays opaque for the whole crossing. Both ends lie 160 pixels outside the map, more than
    // half of the 300-pixel picture, so the boat appears and vanishes unseen.
    file.fade(name, 0, 1, "step");
    file.fade(name, kCrossing, 0);
    oscillate(kCrossing, 16, 0, [&](double time, double level) { file.rotate(name, time, 2 * level - 1); });
}

void addBeacon(SkeletonFile& file, Atlas& atlas)
{
    Canvas beam(400, 70);
    const Color light = 0xFFF6B0;
    // The beam starts at the middle of the picture and fills only its right half, so a negative
    // horizontal scale throws it to the other side of the lamp.
    beam.fill(Path::polygon({{200, 32}, {400, 4}, {400, 66}, {200, 38}}),
              Paint::linear({200, 0}, {400, 0}, {{0, light.withAlpha(0.85)}, {1, light.withAlpha(0)}}));
    beam.fill(Path::circle({200, 35}, 16), Paint::radial({200, 35}, 16, {{0, white}, {1, light.withAlpha(0)}}));
    atlas.add("beam", beam);

    // Seen from the side, a turning beam shortens, flips and lengthens again.
    constexpr double kTurn = 7;
    // Lifts the beam about 114 pixels above the lighthouse's foot, to the lamp.
    file.addPart("beam", "beam", kLighthouse - Point{0, kLanternHeight * 1.225} - kOrigin);
    file.beginAnimation("phare", kTurn);
    file.scale("beam", 0, {1, 1}, "smooth");
    file.scale("beam", kTurn / 2, {-1, 1}, "smooth");
    file.scale("beam", kTurn, {1, 1});
}

} // namespace

// The trees are added after the traffic, to be drawn over the cars.
SkeletonFile mapSkeleton(Atlas& atlas, const Scenery& scenery)
{
    SkeletonFile file;
    addWater(file, atlas);
    addTraffic(file, atlas);
    addTrees(file, atlas, scenery);
    addFountains(file, atlas);
    addBoat(file, atlas, "vedette", paint::red, {-160, 1560}, {kMapWidth + 160, 1535});
    addBoat(file, atlas, "vedette_2", paint::orange, {kMapWidth + 160, 1585}, {-160, 1610});
    addBeacon(file, atlas);
    return file;
}

} // namespace world::town
