// Medals, trophies and titles. None holds a word, so they serve every language.

#include "interface/Sections.h"

namespace art {
namespace {

// The common last step of most pictures here. They leave a few pixels free at the edge of the
// canvas for it.
Canvas shadowed(const Canvas& picture)
{
    return withShadow(picture, {1, 2}, 1, ink.withAlpha(0.5));
}

/// The face is pale, for a dark number.
Canvas medal(Color metal, int teeth, int size = 88)
{
    Canvas canvas(size, size);
    const Point centre = canvas.box().centre();
    // For the usual 88 pixels this is 40, which leaves 4 on each side for the edge and the shadow.
    const double radius = size / 2.0 - 4;
    // With 16 teeth the rim runs between radius 40 and 35.2. Without teeth it is a plain circle of
    // 38.
    solid(canvas, teeth > 0 ? Path::star(centre, radius, radius * 0.88, teeth) : Path::circle(centre, radius - 2),
          metal);
    // The two discs have radii of 32 and 30, and their gradients run opposite ways. The 2 pixels
    // of the lower one that show make the face look sunk into the metal.
    canvas.fill(Path::circle(centre, radius * 0.8), Paint::vertical(metal.darker(0.3), metal.lighter(0.6)));
    canvas.fill(Path::circle(centre, radius * 0.75), Paint::vertical(metal.lighter(0.75), metal.lighter(0.15)));
    return shadowed(canvas);
}

Canvas qualityStar()
{
    Canvas canvas(100, 100);
    solid(canvas, Path::star({50, 52}, 48, 32), gold, 4);
    canvas.fill(Path::star({50, 52}, 41, 27), Paint::vertical(gold.lighter(0.8), gold));
    return shadowed(canvas);
}

// Call it before drawing what the wreath surrounds, since it paints straight onto the canvas. A
// leaf is 26 units long for a radius of 95 and scales with the radius.
void laurels(Canvas& canvas, Point centre, double radius, Color color)
{
    const Path leaf =
        Path().moveTo({}).quadTo({-9, -12}, {0, -26}).quadTo({9, -12}, {}).close().scaled(radius / 95, radius / 95);
    // Angles 10, -2 and so on to -74 make eight steps. With two leaves a step and their mirror
    // images, the wreath has 32 leaves.
    for (double angle = 10; angle > -75; angle -= 12)
        for (const double lean : {-32, 22}) {
            // The order matters: the leaf leans about its own base while that is at the origin,
            // then moves to the circle, then turns about the wreath's centre.
            const Path left = leaf.rotated(lean).moved(centre.x - radius, centre.y).rotated(angle, centre);
            solid(canvas, left, color, 2);
            solid(canvas, left.scaled(-1, 1, centre), color, 2);
        }
}

Canvas leagueShield()
{
    Canvas canvas(220, 164);
    laurels(canvas, {110, 66}, 90, gold);
    const Rect box{30, 4, 160, 154};
    solid(canvas, shield(box), gold);
    solid(canvas, shield(box.inset(7)), 0x1C5FC4, 2);
    // The red field is a plain rectangle down to y = 66; the clip gives it the outline of the
    // shield.
    canvas.clipped(shield(box.inset(7)), [&] { canvas.fill(Path::rect({0, 0, 220, 66}), sheen(0xD42F3A)); });
    return shadowed(canvas);
}

/// The level is written on the ribbon, and the rank's medal hangs below it.
Canvas record(Color metal, Color sash)
{
    // Painted from back to front. The plinth comes before the trophy, whose foot ends at 8 + 0.97
    // * 340 = 338, just below the plinth's top at 334, so that the cup stands on it. The ribbon
    // then crosses the bowl.
    Canvas canvas(340, 440);
    sunburst(canvas, {170, 170}, 170, metal.lighter(0.5).withAlpha(0.8));
    solid(canvas, Path::rect({50, 400, 240, 32}, 8), navy);
    solid(canvas, Path::rect({74, 334, 192, 70}, 8), 0x27488F);
    solid(canvas, Path::rect({74, 392, 192, 8}), metal, 1);
    canvas.draw(trophy(metal, 340), {0, 8});
    ribbon(canvas, {40, 176, 260, 60}, sash);
    sparkle(canvas, {100, 48}, 24);
    return canvas;
}

Canvas winnersPodium()
{
    Canvas canvas(800, 260);
    // The winner is last because the slabs on top are 4 pixels wider than their blocks on each
    // side: the gold one spans 266 to 534 and must lie over its neighbours, which end at 272 and
    // start at 528.
    const struct {
        double x, height;
        int cupSize;
        Color metal;
    } places[] = {{8, 96, 110, silver}, {532, 72, 100, bronze}, {270, 128, 124, gold}};
    for (const auto& [x, height, cupSize, metal] : places) {
        const double top = 254 - height;
        const Point middle{x + 130, top + height / 2 - 2};
        solid(canvas, Path::rect({x, top, 260, height}, 8), blue.darker(0.15));
        solid(canvas, Path::rect({x - 4, top, 268, 16}, 6), metal);
        place(canvas, facetedStar(metal, int(height * 0.42)), middle + Point{0, 3});
        // Sets the lower edge of the cup's canvas 6 pixels below the top of the block. The foot
        // ends 3 percent above that edge, so a cup of 124 sinks about 2 pixels into the slab and
        // does not float.
        place(canvas, trophy(metal, cupSize), {middle.x, top + 6 - cupSize / 2.0});
    }
    return canvas;
}

Canvas versus()
{
    Canvas canvas(220, 160);
    // Widened about its own centre, the star reaches 76 * 1.35 = 103 pixels to each side, which
    // still fits the width of 220.
    solid(canvas, Path::star({110, 80}, 76, 54, 12).scaled(1.35, 1, {110, 80}), red, 4);
    const Path letters = lettering("VS", {52, 40, 116, 78}, "Roboto Condensed, Bold Italic");
    canvas.stroke(letters.moved(0, 2), ink, 12);
    canvas.fill(letters, Paint::vertical(white, yellow));
    return shadowed(canvas);
}

/// A ribbon with a picture in the middle and two stars on each side, of which `litStars` shine.
Canvas resultTitle(Color color, const Canvas& picture, int litStars)
{
    Canvas canvas(720, 150);
    ribbon(canvas, {6, 36, 708, 108}, color);
    // i counts outwards, so litStars lights pairs from the middle: 1 gives two gold stars, 2 gives
    // all four. The inner stars are 68 wide and 140 from the centre, the outer ones 56 and 224.
    for (const double side : {-1, 1})
        for (int i = 0; i < 2; ++i)
            place(canvas, facetedStar(i < litStars ? gold : steel.darker(0.3), 68 - 12 * i),
                  {360 + side * (140 + 84 * i), 80}, side * 10);
    // The ring is gold as soon as one pair shines, and silver for a defeat.
    solid(canvas, Path::circle({360, 75}, 71), litStars > 0 ? gold : silver);
    solid(canvas, Path::circle({360, 75}, 63), navy, 2);
    sunburst(canvas, {360, 75}, 63, sky.withAlpha(0.8));
    place(canvas, picture, {360, 76});
    return canvas;
}

Canvas offerBanner()
{
    Canvas canvas(400, 76);
    ribbon(canvas, canvas.box().inset(2), red);
    return canvas;
}

} // namespace

void addEmblems(Atlas& atlas)
{
    atlas.add("ranks/rank_gold", medal(gold, 16));
    atlas.add("ranks/rank_silver", medal(silver.darker(0.08), 16));
    atlas.add("ranks/rank_bronze", medal(bronze, 16));
    // Zero teeth choose the plain round medal, so that having no rank differs in shape as well as
    // in colour.
    atlas.add("ranks/rank_default", medal(0x8FC0F5, 0));
    atlas.add("icons/icon_quality_big", qualityStar());
    atlas.add("league/league_background", leagueShield());
    atlas.add("records/league", record(silver, blue));
    atlas.add("records/hcup", record(gold, red));
    atlas.add("podium", winnersPodium());
    atlas.add("vs", versus());
    atlas.add("victory", resultTitle(green, trophy(gold, 100), 2));
    atlas.add("draw", resultTitle(blue, asIcon(emoji("🤝"), 108), 1));
    atlas.add("defeat", resultTitle(red, asIcon(emoji("🌧️"), 100), 0));
    atlas.add("banner_offer", offerBanner());
}

} // namespace art
