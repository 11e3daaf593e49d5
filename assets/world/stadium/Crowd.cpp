#include "baker/Palette.h"
#include "world/common/Figure.h"
#include "world/stadium/Stadium.h"

#include <fmt/format.h>

namespace world::stadium {

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 144;
constexpr int kRow = 24;
constexpr int kFrames = 6;
constexpr int kFans = 22;
/// From seated to on his feet with his arms up.
constexpr int kCheers = 4;

/// How the pictures of one kind of stand are drawn.
struct Stand {
    const char* suffix;
    float fanHeading;
    int seatWidth;
    /// Takes what is upright on screen to the stand's picture.
    cairo_matrix_t upright;
};

// The far stand faces the camera. A lateral one runs down the screen and climbs outwards, so its fans lie on their
// sides in the picture, sheared against the slope, to be seen standing.
constexpr Stand kFarStand{"", 90, 16, {1, 0, 0, 1, 0, 0}};
constexpr Stand kLateralStand{"_lateral", 150, 32, {1.1, -1.4, 1.5, 0, 0, 0}};

Pose cheering(int level)
{
    const Pose seated{{}, {2, 0, -14}, {82, 8, 84, 0}, {82, 8, 84, 0}, {18, 8, 60}, {18, 8, 60}};
    const Pose leaping{{}, {-4, 0, -18}, {4, 5, 6, 10}, {4, 5, 6, 10}, {168, 26, 10}, {168, 26, 10}, 3};
    return seated.mixed(leaping, float(level) / (kCheers - 1));
}

using Fan = std::vector<Canvas>;

std::vector<Fan> shootFans(const Stand& stand)
{
    const View view{.yaw = 0,
                    .elevation = 16,
                    .pixelsPerUnit = 0.36f * kDensity,
                    .towardsSun = {-0.4f, 0.7f, 0.7f},
                    .groundShadow = 0};
    std::vector<Fan> fans(kFans);
    for (int i = 0; i < kFans; ++i) {
        const Material& shirt = paint::supporters[i % paint::supporters.size()];
        const Figure figure({.shirt = shirt,
                             .trim = i % 2 ? shirt : paint::white,
                             .shorts = paint::slate,
                             .skin = paint::pick(paint::skins, i),
                             .hair = paint::pick(paint::hairs, i, 1)});
        for (int level = 0; level < kCheers; ++level) {
            const Model fan =
                Model().add(figure.posed(cheering(level)), {}, stand.fanHeading + 36 * (hash(i, 9) - 0.5f));
            fans[i].push_back(Sprite(fan, view).centred());
        }
    }
    return fans;
}

/// `drawing` works around `foot` as if on the screen.
void upright(Canvas& canvas, const Stand& stand, Point foot, const std::function<void()>& drawing)
{
    canvas.placed(foot, 1, 0, [&] {
        cairo_transform(canvas.context(), &stand.upright);
        drawing();
    });
}

void paintTerraces(Canvas& canvas)
{
    for (double y = 0; y < kHeight; y += kRow) {
        canvas.fill(Path::rect({0, y, kWidth, kRow}), Paint::vertical(0x8C9CBC, 0x55648A));
        for (double x = 0; x < kWidth; x += 16)
            canvas.fill(Path::rect({x + 1.5, y + 5, 13, 14}, 3), Paint::vertical(0x2F74D4, palette::navy));
    }
}

Canvas crowd(const Stand& stand, const std::vector<Fan>& fans, int frame)
{
    // Frame 0 is held for a while; over the others each eager fan jumps up and sits down again.
    constexpr int kJump[][kFrames]{
        {0, 2, 3, 3, 2, 1}, {0, 1, 2, 3, 3, 1}, {0, 0, 1, 1, 1, 0}, {3, 2, 3, 2, 3, 2}, {}, {}};
    const int rows = kHeight / kRow, seats = kWidth / stand.seatWidth;
    return drawn(kWidth, kHeight, [&](Canvas& canvas) {
        paintTerraces(canvas);
        // The fans of the neighbouring tiles reach into this one.
        for (int row = -1; row < rows + 2; ++row)
            for (int seat = -2; seat < seats + 3; ++seat) {
                const int who = (row + rows) % rows * seats + (seat + seats) % seats;
                if (hash(who, 1) < 0.05f)
                    continue;
                const Canvas& fan = paint::pick(fans, who, 2)[kJump[int(hash(who, 3) * std::size(kJump))][frame]];
                const Point foot{(seat + 0.5 * (row & 1)) * stand.seatWidth + 3 * hash(who, 4), (row + 1.0) * kRow};
                upright(canvas, stand, foot, [&] {
                    canvas.placed({}, 1.0 / kDensity, 0, [&] { canvas.draw(fan, Point{} - fan.box().centre()); });
                });
            }
    });
}

/// A chequered flag on a pole that is swung to `degrees`, with its ripples at `phase` of their way.
Canvas flag(const Stand& stand, double degrees, double phase)
{
    const auto cloth = [phase](double u, double v) {
        return Point{17 * u, -24 + 11 * v + 2 * u * std::sin(2 * std::numbers::pi * (u - phase))};
    };
    return drawn(64, 64, [&](Canvas& canvas) {
        const bool lateral = &stand == &kLateralStand;
        upright(canvas, stand, lateral ? Point{44, 33} : Point{24, 32}, [&] {
            // A lateral stand rises towards the camera, which enlarges its flags.
            canvas.placed({}, lateral ? 0.7 : 1, degrees, [&] {
                constexpr double kStrip = 1.0 / 12;
                for (int i = 0; i < 12; ++i)
                    for (const double v : {0.0, 0.5}) {
                        const double u = i * kStrip, end = u + kStrip * 1.3;
                        const Color colour = (i / 4 % 2 == 0) == (v == 0) ? palette::yellow : palette::white;
                        canvas.fill(Path::polygon({cloth(u, v), cloth(end, v), cloth(end, v + 0.5), cloth(u, v + 0.5)}),
                                    colour.darker(0.1 + 0.1 * std::cos(2 * std::numbers::pi * (u - phase))));
                    }
                canvas.stroke(Path::line({{0, 0}, {0, -25}}), 0x4A2A16, 0.9);
            });
        });
    });
}

void addStand(Atlas& atlas, const Stand& stand, int flagFrames, double swingPerFrame)
{
    const std::vector<Fan> fans = shootFans(stand);
    for (int frame = 0; frame < kFrames; ++frame)
        atlas.addUntrimmed(fmt::format("bench{}/{:02}", stand.suffix, frame + 1), crowd(stand, fans, frame));
    for (int frame = 0; frame < flagFrames; ++frame)
        atlas.add(fmt::format("flag{}/{:02}", stand.suffix, frame),
                  flag(stand, 16 * heading(float(frame * swingPerFrame)).x, frame / 12.0));
}

} // namespace

void addCrowd(Atlas& atlas)
{
    // The far stand's flags loop; the lateral ones hold half a swing, which is played there and back.
    addStand(atlas, kFarStand, 24, 15);
    addStand(atlas, kLateralStand, 11, 18);
    atlas.add(
        "flash", drawn(96, 96, [](Canvas& canvas) {
            const Point centre{48, 48};
            const Color light = palette::white;
            canvas.fill(Path::circle(centre, 36), Paint::radial(centre, 36, {{0.2, light}, {1, light.withAlpha(0)}}));
            canvas.fill(Path::star(centre, 47, 7, 4), light);
        }));
}

} // namespace world::stadium
