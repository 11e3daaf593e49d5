/*
 * Paints the town's still scenery with shapes and gradients: a sky, a distant view with mountains,
 * a city and hills, and the ground the town stands on. Depth comes from painting order alone, as
 * each later shape covers part of the earlier ones, so the calls can't be swapped freely. The
 * ground follows the curves and street plan of the layout code, and its position-dependent details
 * come from `hash` with fixed seeds. Ground spots become map pixels through `onMap` or
 * `Area::outline`; the curves are already in pixels.
 */
#include "world/town/Landscape.h"

#include "baker/Effects.h"
#include "baker/Palette.h"

#include <algorithm>
#include <cmath>

namespace world::town {

namespace {

using palette::white;
using Contour = std::function<double(double)>;

// Samples the contour every 8 pixels from -16 to 2064, so that the ends of a stroke or fill lie
// outside the picture and don't show at its edges.
Path lineAlong(const Contour& contour, double shift = 0)
{
    std::vector<Point> points;
    for (double x = -16; x <= kMapWidth + 16; x += 8)
        points.push_back({x, contour(x) + shift});
    return Path::line(points);
}

// Closes the contour along the bottom of the map. On a shorter canvas, such as the one in
// `distance`, the shape just runs past the lower edge.
Path below(const Contour& contour, double shift = 0)
{
    return lineAlong(contour, shift).lineTo({kMapWidth + 16, kMapHeight}).lineTo({-16, kMapHeight}).close();
}

// The limits are absolute heights on the canvas, not fractions of the shape, so shapes filled with
// the same limits shade alike wherever they begin.
Paint downwards(double from, double to, Color top, Color bottom)
{
    return Paint::linear({0, from}, {0, to}, {{0, top}, {1, bottom}});
}

void glow(Canvas& canvas, Point centre, double radius, Color colour)
{
    canvas.fill(Path::circle(centre, radius), Paint::radial(centre, radius, {{0, colour}, {1, colour.withAlpha(0)}}));
}

void paintCloud(Canvas& canvas, Point base, double size, int seed)
{
    // Built round the origin with its flat underside at y = 0, then scaled before it is moved, so
    // that `base` stays the middle of the underside.
    Path cloud = Path::rect({-105, -26, 210, 26}, 13);
    for (int i = -2; i <= 2; ++i) {
        // The puffs shrink outwards: with a hash of 0.5 the middle one has a radius of 42 and the
        // outer two 28. Lifting each by its radius plus 1 keeps them from bulging below the bar.
        const double radius = 36 - 7 * std::abs(i) + 12 * hash(seed, i);
        cloud.add(Path::circle({33.0 * i, -radius - 1}, radius));
    }
    canvas.fill(cloud.scaled(size, size * 0.85).moved(base.x, base.y),
                Paint::vertical({{0, white}, {0.55, white}, {1, 0xCDE8FB}}));
}

void paintMountain(Canvas& canvas, Point peak, int seed, Color rock)
{
    constexpr double kFoot = 520;
    const double height = kFoot - peak.y;
    // Walks from the peak down to the foot in six equal drops, going sideways by `lean` drops each
    // time, plus a wobble. The wobble depends on `seed` and `salt` but not on `lean`, so two
    // slopes with the same salt have the same bumps.
    const auto slope = [&](double lean, int salt) {
        std::vector<Point> points{peak};
        for (int i = 1; i <= 6; ++i)
            points.push_back(peak + Point{lean * i + (hash(seed, i, salt) - 0.5) * 0.9, double(i)} * (height / 6));
        return points;
    };
    // Goes down the left slope and back up the right one, hence the reversed order. Both must
    // start at the peak.
    const auto between = [](std::vector<Point> left, const std::vector<Point>& right) {
        left.insert(left.end(), right.rbegin(), right.rend());
        return Path::polygon(left);
    };
    const Path whole = between(slope(-1.35, 0), slope(1.35, 1));
    canvas.fill(whole, rock);
    canvas.clipped(whole, [&] {
        // The star is centred on the peak, and the clip leaves only its lower points, which make
        // the ragged edge of the snow.
        canvas.fill(Path::star(peak, height * 0.34, height * 0.21, 11), white);
        // Shades the right flank, snow included. It shares salt 1 with the mountain's right edge
        // but leans further, 2 against 1.35, so it reaches past that edge at every step and the
        // clip trims it without a gap.
        canvas.fill(between(slope(0.15, 2), slope(2, 1)), Color(0x2C4E9E, 0.26));
        // The haze comes last, as it has to fade rock, snow and shade together towards the foot.
        canvas.fill(whole, downwards(peak.y + 60, 470, Color(0xCDEEF8, 0), Color(0xCDEEF8, 0.9)));
    });
}

void paintSkyline(Canvas& canvas, double left, int towers)
{
    for (int i = 0; i < towers; ++i) {
        // Raises the middle of the city: with 15 towers the swell is 1 at number 7 but only about
        // 0.1 at the first and the last.
        const double swell = std::sin(std::numbers::pi * (i + 0.5) / towers);
        // The height of the box is fixed, so a higher top also lifts the bottom. A tower that
        // rises 110 above 372 ends at 432, still below the lowest crest of the first row of hills,
        // 413, which is painted over it.
        const Rect tower{left + 25 * i, 372 - (25 + 85 * hash(i, towers)) * swell, 20 + 8 * hash(i, 2), 170};
        canvas.fill(Path::rect(tower, 2), Paint::vertical(i % 2 ? 0xEAF5FF : 0xA9CDF0, 0xB4DCEC));
        canvas.fill(Path::rect({tower.right() - 7, tower.y, 7, tower.h}), Color(0x3C6CB4, 0.22));
        // The windows end 9 pixels before the right side and so stay 2 clear of the shaded strip.
        for (double y = tower.y + 6; y < tower.bottom(); y += 8)
            canvas.fill(Path::rect({tower.x + 3, y, tower.w - 12, 3}), Color(0x4C8CD0, 0.4));
    }
}

void paintMeadows(Canvas& map)
{
    const Path land = below(ridgeAt);
    map.fill(land, downwards(450, 900, 0x9AD858, 0x72C43E));
    map.clipped(land, [&] {
        for (int i = 0; i < 260; ++i)
            glow(map, {kMapWidth * hash(i, 1), 450 + 950 * hash(i, 2)}, 40 + 70 * hash(i, 3),
                 i % 2 ? Color(0xC4EC66, 0.24) : Color(0x2F9A3A, 0.2));
        for (int i = 0; i < 7000; ++i) {
            const Point at{kMapWidth * hash(i, 4), 470 + 950 * hash(i, 5)};
            // Every ninth mark is a flower. As 9 is odd, the multiples alternate between even and
            // odd, which gives yellow at 0, white at 9 and yellow again at 18.
            if (i % 9 == 0)
                map.fill(Path::circle(at, 1.3), i % 2 ? white : palette::yellow);
            else
                map.stroke(Path::line({at + Point{-2, -3}, at, at + Point{1.5, -3.5}}), Color(0x2F8F30, 0.28), 1);
        }
    });
}

void paintCoast(Canvas& map)
{
    // Each fill reaches down to the bottom of the map, so only the strip above the next one stays
    // visible: 3 pixels of dark grass, 5 of shaded sand, then the beach. They must go from the
    // land outwards.
    map.fill(below(coastAt), 0x4E9E34);
    map.fill(below(coastAt, 3), 0xDDBE7C);
    map.fill(below(coastAt, 8), 0xFBE7B0);
    for (int i = 0; i < 1500; ++i) {
        const double x = kMapWidth * hash(i, 6);
        map.fill(Path::ellipse({x, coastAt(x) + 10 + kBeachWidth * hash(i, 7)}, 1.5, 0.8), Color(0xC79F5A, 0.4));
    }
    // Wet sand fills the last 9 pixels before the water. It also hides the specks that were strewn
    // too far out, so it has to follow them.
    map.fill(below(coastAt, kBeachWidth - 9), 0xEBD094);

    // The sea deepens in bands that follow the shore.
    const Color shallows = 0x86EBDD, lagoon = 0x25BFE0, deep = 0x1480D6;
    for (int band = 0; band < 30; ++band) {
        // Band 0 is pure `shallows`, band 10 exactly `lagoon`, and band 29 is 19/20 of the way to
        // `deep`.
        const Color colour = band < 10 ? shallows.mixed(lagoon, band / 10.0) : lagoon.mixed(deep, (band - 10) / 20.0);
        const auto contour = [band](double x) {
            // Band 0 lies on the shoreline itself. The bands widen outwards: number 1 begins about
            // 7 pixels out, number 29 about 304. The sine makes them waver, too little for one
            // contour to cross the next.
            return coastAt(x) + band * (7 + 0.12 * band + 0.5 * std::sin(x / 70 + band * 0.3));
        };
        map.fill(below(contour, kBeachWidth), colour);
    }
    map.stroke(lineAlong(coastAt, kBeachWidth), white.withAlpha(0.95), 4);
    map.stroke(lineAlong(coastAt, kBeachWidth + 11), white.withAlpha(0.5), 2, {60, 22, 18, 30});
    for (int i = 0; i < 420; ++i) {
        const Point at{kMapWidth * hash(i, 8), 1150 + 490 * hash(i, 9)};
        // Ripples start 30 pixels beyond the waterline, clear of the two surf lines.
        if (at.y > coastAt(at.x) + kBeachWidth + 30)
            map.stroke(Path()
                           .moveTo(at)
                           .quadTo(at + Point{6, 4}, at + Point{12, 0})
                           .quadTo(at + Point{18, 4}, at + Point{24, 0}),
                       white.withAlpha(0.1 + 0.2 * hash(i)), 1.6);
    }
}

bool isJunction(vec2 spot, float reach)
{
    // A spot on a street already lies in that street's own area, so it takes a second one to make
    // a junction. `reach` is measured in ground units.
    return std::ranges::count_if(streets(), [&](const Area& street) { return street.grown(reach).contains(spot); }) > 1;
}

void paintMarkings(Canvas& map, const Area& street)
{
    // Swapping the coordinates gives the perpendicular only because the streets run along an axis,
    // from low to high. Both vectors are then free of negative parts, which `mark` needs to get
    // its corners in the right order.
    const vec2 along = glm::normalize(street.high - street.low), across(along.y, along.x);
    const auto mark = [&](vec2 centre, float length, float width) {
        const vec2 half = along * length / 2.f + across * width / 2.f;
        map.fill(Area{centre - half, centre + half}.outline(), white.withAlpha(0.85));
    };
    float lastCrossing = -100;
    for (float way = 0; way < glm::distance(street.low, street.high); ++way) {
        const vec2 spot = street.low + along * way;
        if (!isJunction(spot, 42) && int(way) % 20 == 0)
            mark(spot, 9, 1.4f);
        // Holds only where the other street is between 23 and 25 units away. Several steps can
        // match, so the 8 units since `lastCrossing` allow one crossing per approach. On the first
        // street, the junction at x = 1334 is 794 units along and gets crossings near 769 and 818.
        if (isJunction(spot, 25) && !isJunction(spot, 23) && way > lastCrossing + 8) {
            lastCrossing = way;
            for (float stripe = -2; stripe <= 2; ++stripe)
                mark(spot + across * stripe * 4.8f, 9, 2.6f);
        }
    }
}

void paintStreets(Canvas& map)
{
    // Paints one layer for all the streets before the next, so that roads merge at junctions and
    // no pavement or kerb cuts across another road.
    const auto layer = [&](float halfWidth, double drop, Color colour) {
        for (const Area& street : streets())
            map.fill(street.grown(halfWidth).outline(halfWidth * 0.8).moved(0, drop), colour);
    };
    layer(kRoadHalfWidth + kPavement + 0.5f, 1.5, 0x5C9A3C);
    layer(kRoadHalfWidth + kPavement, 0, 0xF1E8D2);
    // The kerb is raised and the roadway lowered by 0.6 pixels, which leaves more of the kerb
    // visible on the far side.
    layer(kRoadHalfWidth + 0.8f, -0.6, 0xB5AE9E);
    layer(kRoadHalfWidth, 0.6, 0x727F98);
    for (const Area& street : streets())
        paintMarkings(map, street);
}

void paintSquares(Canvas& map)
{
    for (const vec2 fountain : kFountains) {
        const Color paving = 0xF1E2BE;
        // The paths reach 95 units one way and 82 the other to meet the streets: the first
        // fountain's end at 1657, by the street at 1658, the second's at 1170, on the pavement of
        // the one at 1185. The streets are painted later and cover the ends.
        map.fill(Area{fountain - vec2(95, 7), fountain + vec2(82, 7)}.outline(7), paving);
        map.fill(Area{fountain - vec2(7, 95), fountain + vec2(7, 82)}.outline(7), paving);
        map.fill(Path::ellipse(onMap(fountain), 66, 33), paving);
        for (const double radius : {44.0, 55.0, 66.0})
            map.stroke(Path::ellipse(onMap(fountain), radius, radius / 2), 0xD8C194, 1.4);
    }
}

void paintPlot(Canvas& map, const Area& plot)
{
    map.fill(plot.grown(1).outline(4).moved(0, 1.2), Color(0x3C8A30, 0.6));
    map.fill(plot.outline(4), 0xE9E0C4);
    const Area lawn = plot.grown(-2.5f);
    map.fill(lawn.outline(3), 0x8AD450);
    // Only whole stripes are mown. On a small plot the lawn is 71 units wide, and the fifth stripe
    // ends at 70.8.
    for (float x = lawn.low.x; x + 8 < lawn.high.x; x += 15.7f)
        map.fill(Area{{x, lawn.low.y}, {x + 8, lawn.high.y}}.outline(), 0x98DC5C);
}

} // namespace

Canvas sky()
{
    Canvas canvas(kMapWidth, 820);
    canvas.fill(Path::rect(canvas.box()),
                Paint::vertical({{0, 0x2F9BF2}, {0.32, 0x7FD0FC}, {0.6, 0xDDF6FF}, {1, 0xDDF6FF}}));
    glow(canvas, {365, 80}, 380, Color(0xF4FCFF, 0.7));
    glow(canvas, {365, 80}, 90, white);
    canvas.fill(Path::circle({365, 80}, 40), 0xFFFDEA);
    // The clouds follow the sun, so they may drift in front of it. Odd ones hang higher than even
    // ones.
    for (int i = 0; i < 11; ++i)
        paintCloud(canvas, {60 + 195.0 * i, (i % 2 ? 95 : 205) + 70 * hash(i, 3)}, 0.45 + 0.6 * hash(i, 4), i);
    return canvas;
}

Canvas distance()
{
    Canvas canvas(kMapWidth, 900);
    for (int i = 0; i < 8; ++i)
        paintMountain(canvas, {40 + 285.0 * i, 165 + 90 * hash(i, 11)}, i, 0x9DBCE8);
    // The nearer range has lower peaks and a darker colour. Its seeds start at 20 so that no
    // mountain repeats the outline of one behind it.
    for (int i = 0; i < 6; ++i)
        paintMountain(canvas, {170 + 370.0 * i, 235 + 60 * hash(i, 12)}, i + 20, 0x7FA8DC);
    paintSkyline(canvas, 1180, 15);
    for (int row = 0; row < 2; ++row) {
        const auto hills = [row](double x) {
            return 385 + 38 * row + 20 * std::sin(x / 170 + 2.4 * row) + 8 * std::sin(x / 61 + row);
        };
        const Color grass = row ? 0x84CE74 : 0x9AD8A6, trees = row ? 0x4FAC62 : 0x72BE92;
        canvas.fill(below(hills), downwards(380, 620, grass, trees));
        for (int i = 0; i < 2200; ++i) {
            // The trees stand in clumps where the sine allows them. Squaring the hash crowds them
            // towards the crest: 0.5 puts a tree 11 pixels down instead of 22.
            const double x = kMapWidth * hash(i, row, 1), radius = 3.5 + 1.5 * row + 2 * hash(i);
            if (std::sin(x / 75 + 3 * row) > -0.2)
                canvas.fill(Path::circle({x, hills(x) + 45 * std::pow(hash(i, row, 2), 2)}, radius),
                            Paint::vertical(trees.lighter(0.12), trees.darker(0.1)));
        }
    }
    return canvas;
}

// The coast must cover the lower meadows, and the streets the ends of the squares' paths.
void paintGround(Canvas& map)
{
    paintMeadows(map);
    paintCoast(map);
    paintSquares(map);
    paintStreets(map);
    for (const Area& plot : plots())
        paintPlot(map, plot);
}

} // namespace world::town
