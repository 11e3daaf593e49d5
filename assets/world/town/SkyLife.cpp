/*
 * Supplies the moving things of the sky: a flock of five gulls, with pictures and flight, and the
 * helicopter's pictures alone. Gulls are modelled once per wing beat and animated by switching
 * pictures, while each rotor is a single flat picture.
 */
#include "baker/Palette.h"
#include "world/town/Landmarks.h"
#include "world/town/Life.h"

#include <fmt/format.h>

namespace world::town {

namespace {

constexpr int kWingBeats = 6;

// `flap` runs from -1 to 1. At 1 the wrist is at height 6 and the tip at 10, at -1 they are at -2
// and -8, so the wing bends as it beats.
Model gull(float flap)
{
    Model model;
    model.ellipsoid({}, {7, 2.2f, 2.2f}, paint::white).sphere({6, 0, 1}, 1.9f, paint::white);
    model.limb({7, 0, 1}, {10.5f, 0, 0.6f}, 0.9f, 0, paint::orange)
        .face({{-4, 0, 0}, {-10, 2.5f, 0}, {-10, -2.5f, 0}}, paint::white);
    for (const float side : {-1.f, 1.f}) {
        const vec3 wrist(1, 8 * side, 2 + 4 * flap), tip(-4, 16 * side, 1 + 9 * flap);
        model.face({{3, 0, 1}, wrist + kX * 3.f, wrist - kX * 3.f, {-3, 0, 1}}, paint::white);
        model.face({wrist + kX * 3.f, tip, wrist - kX * 3.f}, paint::concrete);
    }
    return model;
}

Canvas rotor(int size, int blades)
{
    Canvas canvas(size, size);
    const Point hub = canvas.box().centre();
    // The hub is the exact centre of a square canvas, so the picture can turn about its middle; 2
    // pixels stay free at the rim.
    const double radius = hub.x - 2;
    canvas.fill(Path::circle(hub, radius), palette::white.withAlpha(0.22));
    for (int i = 0; i < blades; ++i) {
        const double angle = 360.0 * i / blades;
        // A faint wedge covers the 38 degrees before each blade's angle, as a blur. The blade is
        // painted over it.
        canvas.fill(Path::arc(hub, radius, angle - 38, angle).lineTo(hub).close(), palette::ink.withAlpha(0.16));
        canvas.fill(Path::rect({hub.x, hub.y - radius / 18, radius, radius / 9}, radius / 20).rotated(angle, hub),
                    0x34446A);
    }
    canvas.fill(Path::circle(hub, radius / 9), palette::yellow);
    return canvas;
}

} // namespace

SkeletonFile skySkeleton(Atlas& atlas)
{
    for (int i = 0; i < kWingBeats; ++i) {
        // Six evenly spaced angles of a full circle, so the last picture leads back to the first.
        const Model bird = gull(heading(360.f * float(i) / kWingBeats).y);
        atlas.add(fmt::format("gull_{}", i), Sprite(Model().add(bird, {}, -68), {.groundShadow = 0}).centred());
    }

    constexpr double kFlight = 20, kFramesPerSecond = 11;
    SkeletonFile file;
    file.beginAnimation("birds", kFlight);
    for (int place = -2; place <= 2; ++place) {
        const std::string part = fmt::format("gull_{}", place + 2);
        // Forms a V: the middle bird leads at (-1080, 330), and the outer two start at (-1192,
        // 270) and (-1152, 390).
        file.addPart(part, "gull_0", {-1080 - 46.0 * std::abs(place) + 10 * place, 330 + 30.0 * place}, 0);
        file.move(part, 0, {});
        // The moves are offsets from the start. A hash per bird varies the midpoint, so the
        // formation loosens on the way.
        file.move(part, kFlight / 2, {1130, -300 + 30 * hash(place)});
        file.move(part, kFlight, {2280, -640});
        file.fade(part, 0, 1, "step");
        file.fade(part, kFlight, 0);
        // 220 picture changes in 20 seconds. Neighbours are two beats apart, and the added 4 keeps
        // the sum from going negative at place -2, where the remainder would name no picture.
        for (int frame = 0; frame < kFlight * kFramesPerSecond; ++frame)
            file.show(part, frame / kFramesPerSecond, fmt::format("gull_{}", (frame + 2 * place + 4) % kWingBeats));
    }
    return file;
}

void addHelicopter(Atlas& atlas)
{
    const View fromTheSide{.yaw = 18, .elevation = 16, .pixelsPerUnit = 1.9f, .groundShadow = 0};
    // The parts are drawn separately, so that rotors, rope and gift can move on their own; both
    // models leave out the ground shadow.
    atlas.add("helicopter/body", Sprite(helicopter(), fromTheSide).centred());
    atlas.add("helicopter/gift", Sprite(giftBox(), {.pixelsPerUnit = 1.8f, .groundShadow = 0}).centred());
    atlas.add("helicopter/rotor", rotor(190, 3));
    atlas.add("helicopter/tail_rotor", rotor(40, 2));
    Canvas rope(6, 36);
    rope.stroke(Path::line({{3, 2}, {3, 34}}), 0x7A4A28, 2.5);
    atlas.add("helicopter/rope", rope);
}

} // namespace world::town
