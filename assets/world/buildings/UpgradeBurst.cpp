/*
 * Draws the pictures of a burst into the caller's atlas and describes their motion in a skeleton
 * file. The parts are registered once and shared by two animations, one for ordinary plots and a
 * wider one for the stadium. Part names are built in both `upgradeBurst` and `animate` and have to
 * agree, as do the counts. Negative y is up.
 */
#include "world/buildings/UpgradeBurst.h"

#include "baker/Effects.h"
#include "baker/Palette.h"

#include <fmt/format.h>

namespace world {

namespace {

constexpr int kPuffs = 10;
constexpr int kStars = 9;
constexpr int kConfetti = 24;
constexpr double kDuration = 1.6;
constexpr std::array kConfettiColours{palette::red, palette::yellow, palette::blue, palette::white};

void addPictures(Atlas& atlas, int density)
{
    const auto add = [&](const std::string& name, Point size, const std::function<void(Canvas&)>& drawing) {
        Canvas canvas(int(size.x) * density, int(size.y) * density);
        // Moves the origin to the middle and scales by the density, so drawings work in points
        // around zero. At density 2 the glow fills 400 by 400 pixels.
        canvas.placed(canvas.box().centre(), density, 0, [&] { drawing(canvas); });
        atlas.add("anim/" + name, canvas);
    };
    add("glow", {200, 200}, [](Canvas& canvas) {
        const Color light = 0xFFF3A0;
        // The light turns fully transparent at 100, the radius of the tips, so the rays have no
        // hard end.
        const Paint fading =
            Paint::radial({}, 100, {{0, palette::white}, {0.3, light.withAlpha(0.8)}, {1, light.withAlpha(0)}});
        canvas.fill(Path::star({}, 100, 42, 14), fading);
    });
    add("puff", {56, 48}, [](Canvas& canvas) {
        for (const Point centre : {Point{0, -7}, Point{-12, 4}, Point{12, 3}, Point{0, 8}})
            canvas.fill(Path::circle(centre, 14), Paint::vertical(palette::white, 0xDDE6F2));
    });
    add("star", {36, 36}, [](Canvas& canvas) {
        // The stroke comes first, so the filling covers its inner half and leaves a thin outline.
        canvas.stroke(Path::star({}, 15, 7), palette::orange, 3);
        canvas.fill(Path::star({}, 15, 7), Paint::vertical(0xFFF7B0, palette::yellow));
    });
    for (std::size_t i = 0; i < kConfettiColours.size(); ++i)
        add(fmt::format("confetti_{}", i), {12, 8}, [&](Canvas& canvas) {
            canvas.fill(Path::rect({-5, -3, 10, 6}, 1), kConfettiColours[i]);
        });
}

void flash(SkeletonFile& file, const std::string& part, double fadeFrom, double gone)
{
    file.fade(part, 0, 0);
    file.fade(part, 0.06, 1);
    // This key holds the part at full strength. Without it the fade would already begin at 0.06.
    // The times must rise, so `fadeFrom` lies between 0.06 and `gone`.
    file.fade(part, fadeFrom, 1);
    file.fade(part, gone, 0);
}

/// Throws a part up from the building and lets it sink.
void toss(SkeletonFile& file, const std::string& part, int seed, double reach, double size)
{
    // With both hashes at 0.5 and a reach of 1 the peak is 120 straight up, and the part ends 70
    // lower. The second argument of `hash` keeps direction, height, spin and size from following
    // each other.
    const Point peak = Point{(hash(seed, 1) - 0.5) * 190, -70 - 100 * hash(seed, 2)} * reach;
    file.move(part, 0, {0, -20}, "out");
    file.move(part, 0.55, peak, "in");
    file.move(part, kDuration, {peak.x * 1.2, peak.y + 70 * reach});
    file.rotate(part, 0, 0);
    file.rotate(part, kDuration, (hash(seed, 3) - 0.5) * 1100);
    file.scale(part, 0, Point{1, 1} * size * (0.7 + 0.5 * hash(seed, 4)));
    flash(file, part, 1.1, kDuration);
}

/// `reach` is the plot's size, and `size` that of the pieces, both relative to an ordinary building's.
void animate(SkeletonFile& file, const std::string& name, double reach, double size)
{
    file.beginAnimation(name, kDuration);
    file.move("glow", 0, {0, -30 * reach});
    file.scale("glow", 0, Point{0.3, 0.3} * reach, "out");
    file.scale("glow", 0.7, Point{1.4, 1.4} * reach);
    file.rotate("glow", 0, 0);
    file.rotate("glow", 1, 40);
    flash(file, "glow", 0.25, 0.9);
    for (int i = 0; i < kPuffs; ++i) {
        const std::string part = fmt::format("puff_{}", i);
        const vec2 way = heading(360.f * float(i) / kPuffs);
        // The puffs spread over an ellipse twice as wide as high, like a circle on the ground seen
        // at a slant. They move from half of it to 1.15 times its size.
        const Point edge = Point{way.x * 80, way.y * 40} * reach;
        file.move(part, 0, edge * 0.5, "out");
        file.move(part, 0.9, edge * 1.15);
        file.scale(part, 0, Point{0.4, 0.4} * size, "out");
        file.scale(part, 0.9, Point{1.1, 1.1} * size);
        flash(file, part, 0.35, 0.9);
    }
    for (int i = 0; i < kStars + kConfetti; ++i)
        toss(file, fmt::format("piece_{}", i), i, (1 + reach) / 2, size);
}

} // namespace

SkeletonFile upgradeBurst(Atlas& atlas, int density)
{
    addPictures(atlas, density);
    SkeletonFile file;
    file.addPart("glow", "glow", {}, 0);
    for (int i = 0; i < kPuffs; ++i)
        file.addPart(fmt::format("puff_{}", i), "puff", {}, 0);
    for (int i = 0; i < kStars + kConfetti; ++i)
        file.addPart(fmt::format("piece_{}", i),
                     i < kStars ? "star" : fmt::format("confetti_{}", i % kConfettiColours.size()), {}, 0);
    animate(file, "upgrade", 1, 1);
    animate(file, "upgrade_stadium", 3.2, 1.9);
    return file;
}

} // namespace world
