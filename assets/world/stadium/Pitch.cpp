#include "baker/Palette.h"
#include "world/common/Props.h"
#include "world/stadium/Stadium.h"

namespace world::stadium {

namespace {

using palette::white;

constexpr double kMetre = 18;
constexpr int kHalfLength = 900;
constexpr int kWidth = 1206;

/// The grass starts 300 units before the goal line, so stripes of 100 end on both goal lines and the halfway line.
Canvas grass()
{
    constexpr int kStripe = 100, kTile = 4 * kStripe;
    return drawn(kTile, kTile, [](Canvas& canvas) {
        for (double x = 0; x < kTile; x += kStripe)
            canvas.fill(Path::rect({x, 0, kStripe, kTile}), int(x / kStripe) % 2 ? 0x4BAA30 : 0x5ABB39);
        for (int i = 0; i < 30000; ++i) {
            const Point root{kTile * hash(i, 1), kTile * hash(i, 2)}, lean{hash(i, 3) * 1.6 - 0.8, -2 - 2 * hash(i, 4)};
            const Color blade = i % 2 ? Color(0xB4EC6C, 0.15) : Color(0x1C7020, 0.14);
            // A blade that crosses the tile's top edge comes back in at the bottom.
            for (const Point at : {root, root + Point{0, kTile}})
                if (at.y + lean.y < kTile)
                    canvas.stroke(Path::line({at, at + lean}), blade, 0.8);
        }
    });
}

Canvas markings()
{
    return drawn(kHalfLength, kWidth, [](Canvas& canvas) {
        constexpr double kLine = 3.4, kEdge = kLine / 2, kMiddle = kWidth / 2.0, kCircle = 9.15 * kMetre;
        const Point spot{11 * kMetre, kMiddle}, centre{kHalfLength, kMiddle};
        const Color worn = 0xB5B060;
        canvas.fill(Path::circle({40, kMiddle}, 90),
                    Paint::radial({40, kMiddle}, 40, {{0, worn.withAlpha(0.35)}, {1, worn.withAlpha(0)}}));

        // Half of the halfway line is cut off: the mirrored half of the pitch brings the rest.
        Path lines = Path::rect({kEdge, kEdge, kHalfLength - kEdge, kWidth - kLine});
        for (const Point area : {Point{16.5, 40.3} * kMetre, Point{5.5, 19.6} * kMetre})
            lines.add(Path::rect({kEdge, kMiddle - area.y / 2, area.x, area.y}));
        lines.add(Path::circle(centre, kCircle)).add(Path::arc(spot, kCircle, -52, 52));
        lines.add(Path::arc({kEdge, kEdge}, kMetre, 0, 90)).add(Path::arc({kEdge, kWidth - kEdge}, kMetre, -90, 0));
        canvas.stroke(lines, white.withAlpha(0.92), kLine);
        canvas.fill(Path::circle(spot, 4).add(Path::circle(centre, 5)), white);
    });
}

/// One tile of netting, as deep as the goal. With `frame`, its right edge is the post, or on the roof the crossbar.
Canvas net(bool frame)
{
    constexpr int kSide = 56;
    return drawn(kSide, kSide, [frame](Canvas& canvas) {
        canvas.fill(Path::rect({0, 0, kSide, kSide}), white.withAlpha(0.1));
        Path cords;
        for (double x = -kSide; x <= kSide; x += 7)
            cords.add(Path::line({{x, 0}, {x + kSide, kSide}})).add(Path::line({{x + kSide, 0}, {x, kSide}}));
        canvas.stroke(cords, white.withAlpha(0.62), 0.7);
        if (!frame)
            return;
        canvas.fill(Path::rect({0, 0, 1.5, kSide}), palette::silver);
        canvas.fill(Path::rect({kSide - 5, 0, 5, kSide}),
                    Paint::linear({kSide - 5, 0}, {kSide, 0}, {{0, 0xD5E1F0}, {0.4, white}, {1, 0xC4D0E2}}));
    });
}

Canvas selectionCircle()
{
    // White, because the match screen tints it with the side's colour.
    return drawn(64, 64, [](Canvas& canvas) {
        canvas.fill(Path::circle({32, 32}, 23), white.withAlpha(0.35));
        for (double angle = 0; angle < 360; angle += 60)
            canvas.stroke(Path::arc({32, 32}, 28, angle, angle + 36), white, 6);
    });
}

void addBall(Atlas& atlas)
{
    // The ball and its shadow share one width, and both stand on their bottom edge.
    constexpr int kSide = 24;
    const View closeUp{
        .pixelsPerUnit = kSide * kDensity / 2 - 0.5f, .groundShadow = 0, .occlusionReach = 0.3f, .outline = 1};
    const Sprite ball(props::football(Material().shaded(1.15f)), closeUp);
    atlas.add("ball/ball", ball.framed(kSide * kDensity, kSide * kDensity, Point{kSide, kSide} * (kDensity / 2.0)));
    atlas.add("ball/shadow", drawn(kSide, kSide, [](Canvas& canvas) {
                  const Color shade = 0x08200E;
                  canvas.fill(Path::circle({12, 12}, 12),
                              Paint::radial({12, 12}, 12, {{0.55, shade.withAlpha(0.55)}, {1, shade.withAlpha(0)}}));
              }));
}

} // namespace

void addPitch(Atlas& atlas)
{
    atlas.addUntrimmed("grass", grass());
    atlas.addUntrimmed("field_half", markings());
    atlas.addUntrimmed("net/left", net(true));
    atlas.addUntrimmed("net/back", net(false));
    atlas.addUntrimmed(
        "shadow_ground", drawn(16, 24, [](Canvas& canvas) {
            canvas.fill(Path::rect({0, 0, 16, 24}), Paint::vertical(Color(0x08200E, 0.34), Color(0x08200E, 0)));
        }));
    atlas.add("circle", selectionCircle());
    addBall(atlas);
}

} // namespace world::stadium
