/*
 * Paints a football ground from back to front: sky with rays and clouds, stands with floodlights
 * and crowd, grass, and a pitch in perspective on top. Callers can ask for the whole scene or
 * combine ground and pitch themselves. The pitch is laid out in metres, which PitchView::project()
 * turns into pixels, while sky and stands are scaled from the canvas width and the horizon. Random
 * details come from a generator that starts afresh in each drawing, so the same arguments give the
 * same picture.
 */
#include "interface/Scenery.h"

#include <cmath>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr double pitchLength = 100, pitchWidth = 67;
// Repeated entries come up more often in the crowd. The first four also colour the boards, in this
// order.
constexpr Color crowdColors[] = {white, red, yellow, blue, sky, white, orange, blue};

/// The same numbers at every bake.
class Dice {
public:
    // The upper limit itself is never reached. The standard fixes this engine's sequence but not
    // the results of the library's distributions, so plain arithmetic keeps the numbers equal
    // across libraries.
    double between(double from, double to) { return from + (to - from) * (engine_() % 10000) / 10000; }
    Color color() { return crowdColors[engine_() % std::size(crowdColors)]; }

private:
    std::minstd_rand engine_;
};

// Takes a copy of the points, so the caller's stay in metres. Straight lines stay straight in
// perspective and need only their corners, while arcs need many points.
Path projected(const PitchView& view, std::vector<Point> points)
{
    for (Point& point : points)
        point = view.project(point);
    return Path::line(points);
}

std::vector<Point> corners(Rect box)
{
    return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}, {box.x, box.y}};
}

std::vector<Point> arcPoints(Point centre, double radius, double fromDegrees, double toDegrees)
{
    // Both ends are included, so a full circle closes; its points lie 7.5 degrees apart.
    constexpr int steps = 48;
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double angle = std::lerp(fromDegrees, toDegrees, double(i) / steps) * std::numbers::pi / 180;
        points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

void drawSky(Canvas& canvas, double horizon, Color color)
{
    const double width = canvas.width();
    canvas.fill(Path::rect(canvas.box()),
                Paint::linear({}, {0, horizon * 0.8}, {{0, color}, {1, color.mixed(sky, 0.5).lighter(0.6)}}));
    sunburst(canvas, {width * 0.1, 0}, width * 0.6, Color(0xFFF8D0, 0.5));
    const Point clouds[] = {{0.2, 0.36}, {0.43, 0.14}, {0.66, 0.42}, {0.88, 0.18}};
    for (const Point at : clouds)
        canvas.placed({at.x * width, at.y * horizon}, horizon / 480, 0, [&] {
            const Path puffs =
                Path::rect({-90, 0, 180, 36}, 18).add(Path::circle({-30, 2}, 32)).add(Path::circle({20, -8}, 42));
            canvas.fill(puffs, Paint::vertical(white.withAlpha(0.95), silver.withAlpha(0.7)));
        });
}

void drawFloodlight(Canvas& canvas, Point head, double scale, double degrees)
{
    canvas.placed(head, scale, degrees, [&] {
        solid(canvas, Path::polygon({{-4, 0}, {4, 0}, {8, 200}, {-8, 200}}), silver, 2);
        solid(canvas, Path::rect({-44, -26, 88, 50}, 6), steel, 2);
        for (int lamp = 0; lamp < 8; ++lamp)
            canvas.fill(Path::circle({-30 + lamp % 4 * 20.0, -11 + lamp / 4 * 20.0}, 8), 0xFFFBE0);
        canvas.fill(Path::circle({}, 110), glow({}, 110, white.withAlpha(0.55)));
    });
}

/// The bowl of the stands, which rise towards the picture's sides.
void drawStands(Canvas& canvas, double horizon)
{
    const double width = canvas.width(), height = horizon * 0.36;
    auto level = [&](double x, double share) {
        // Share 0 is the foot of the stands and 1 the top, which rises 55% higher at the sides.
        // With the horizon at 100 the top is at 64 in the middle and at 44.2 at the edges.
        return horizon - height * share * (1 + 0.55 * std::pow(2 * x / width - 1, 2));
    };
    auto band = [&](double from, double to) {
        const auto control = [&](double share) {
            // The middle of a quadratic curve lies halfway between its control point and its level
            // ends, so this control makes the curve pass through level() there. In the same
            // example it is 2 * 64 - 44.2 = 83.8.
            return Point{width / 2, 2 * level(width / 2, share) - level(0, share)};
        };
        Path path = Path().moveTo({0, level(0, from)}).quadTo(control(from), {width, level(0, from)});
        return path.lineTo({width, level(0, to)}).quadTo(control(to), {0, level(0, to)}).close();
    };
    // The masts come first so that the stands hide their feet.
    for (const double side : {0.12, 0.88})
        drawFloodlight(canvas, {width * side, level(width * side, 1.5)}, horizon / 560, (0.5 - side) * 12);

    canvas.fill(band(0, 1), Paint::vertical(navy, blue.darker(0.25)));
    constexpr int rows = 13;
    const double seat = height / 15;
    Dice dice;
    // From the back row to the front, so that nearer people cover those behind. Odd rows are
    // shifted by half the spacing. There is no row 1, whose place is behind the boards.
    for (int row = rows; row > 1; --row)
        for (double x = row % 2 * seat * 0.6; x < width; x += seat * 1.2) {
            const Point at{x + dice.between(-0.2, 0.2) * seat, level(x, row / (rows + 1.5))};
            const Color shade = dice.color().darker(0.035 * row);
            canvas.fill(Path::rect(Rect::around(at, seat, seat * 1.3), seat * 0.4), shade);
            canvas.fill(Path::circle(at - Point{0, seat * 0.75}, seat * 0.32),
                        Color(0xF5B988).darker(dice.between(0.05, 0.5)));
        }
    canvas.fill(band(0.52, 0.58), silver);
    canvas.fill(band(0.86, 1), ink.withAlpha(0.45));
    solid(canvas, band(0.98, 1.1), 0xEEF4FC, 1.5);

    const double board = height * 0.13;
    for (int i = 0; i * board * 6 < width; ++i)
        solid(canvas, Path::rect({i * board * 6, horizon - board, board * 6, board}), crowdColors[i % 4], 1);
}

} // namespace

Point PitchView::project(Point metres) const
{
    const Point share{metres.x / pitchLength, metres.y / pitchWidth};
    const double away = fromTouchline ? share.y : share.x, sideways = fromTouchline ? share.x : share.y;
    // The reciprocal of the width grows evenly along the pitch, and the height in the picture
    // follows the width. With 900 near and 600 far, halfway gives 720, which lies 0.6 of the way
    // up and not 0.5. The two widths must differ, and neither may be 0.
    const double width = 1 / std::lerp(1 / nearWidth, 1 / farWidth, away);
    return {centreX + (sideways - 0.5) * width, std::lerp(nearY, farY, (nearWidth - width) / (nearWidth - farWidth))};
}

void drawPitch(Canvas& canvas, const PitchView& view, double lineWidth)
{
    constexpr double stripe = pitchLength / 14, middle = pitchWidth / 2, circleRadius = 9.15;
    // Paints every second stripe, seven in all. The margin of 1 keeps rounding from adding another
    // at the far end.
    for (double x = 0; x < pitchLength - 1; x += 2 * stripe)
        canvas.fill(projected(view, corners({x, 0, stripe, pitchWidth})), Color(0xE8FF90, 0.16));

    Path lines = projected(view, arcPoints({pitchLength / 2, middle}, circleRadius, 0, 360));
    // These belong to one half, and each is drawn again mirrored. The arc ends at 53 degrees since
    // 11 + 9.15 * cos(53) is about 16.5, the edge of the penalty area.
    for (std::vector<Point> marking :
         {corners({0, 0, pitchLength / 2, pitchWidth}), corners({0, middle - 20, 16.5, 40}),
          corners({0, middle - 9, 5.5, 18}), arcPoints({11, middle}, circleRadius, -53, 53)}) {
        lines.add(projected(view, marking));
        for (Point& point : marking)
            point.x = pitchLength - point.x;
        lines.add(projected(view, marking));
    }
    // All lines go in one stroke, so the halfway line, which both halves contain, does not turn
    // out brighter than the others.
    canvas.stroke(lines, white.withAlpha(0.75), lineWidth);
}

void drawGround(Canvas& canvas, double horizon, Color skyColor)
{
    drawSky(canvas, horizon, skyColor);
    drawStands(canvas, horizon);
    canvas.fill(Path::rect({0, horizon, canvas.box().w, canvas.box().h - horizon}), Paint::vertical(grass, darkGreen));
}

Canvas stadiumScene(int width, int height, double horizonShare, Color skyColor)
{
    Canvas canvas(width, height);
    const double horizon = height * horizonShare, depth = height - horizon;
    drawGround(canvas, horizon, skyColor);
    // The near edge lies half the grass's depth below the picture and is 2.3 times as wide as it,
    // so the pitch runs out at the bottom.
    drawPitch(canvas, {width / 2.0, height + depth * 0.5, horizon + depth * 0.07, width * 2.3, width * 0.92, true},
              1 + depth / 130);
    return canvas;
}

void confetti(Canvas& canvas, int pieces)
{
    Dice dice;
    const double size = canvas.height() / 45.0;
    for (int i = 0; i < pieces; ++i) {
        // The order of the draws decides the picture: one more in between would change the pieces
        // after it.
        const Point at{dice.between(0, canvas.width()), dice.between(0, canvas.height())};
        const double degrees = dice.between(0, 180);
        canvas.fill(Path::rect(Rect::around(at, size * 1.6, size * 0.8)).rotated(degrees, at), dice.color());
    }
}

} // namespace art
