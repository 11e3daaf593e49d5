/*
 * Draws the small icons for text lines, the larger ones for menus and the pictures of the home and
 * loading screens. Most start as a motif, an emoji or a composition on a large canvas, which
 * asIcon then trims, reduces and gives an outline and a shadow. The home pictures are put together
 * from parts that are already reduced, and the two loading pictures go to the atlas as they are.
 */
#include "interface/Sections.h"

namespace art {
namespace {

constexpr int inlineSize = 58, menuSize = 88;
constexpr int modelSize = 176; // Motifs are drawn this large, then reduced.

Canvas pictogram(const std::string& name, Color color)
{
    Canvas canvas(modelSize, modelSize);
    // The inset leaves room for the edge, half of whose 6 pixels fall outside the shape.
    solid(canvas, icon(name, canvas.box().inset(6)), color, 6);
    return canvas;
}

Canvas injury()
{
    Canvas canvas(modelSize, modelSize);
    solid(canvas, Path::circle({88, 88}, 82), white, 4);
    solid(canvas, Path::rect({30, 68, 116, 40}, 6).add(Path::rect({68, 30, 40, 116}, 6)), red, 3);
    return canvas;
}

Canvas supporters()
{
    Canvas canvas(260, 200);
    // The two at the back come first, so that the larger one in the middle covers their inner
    // shoulders. The left one starts outside the canvas and loses a strip of 10 pixels.
    canvas.draw(portrait(red, 150, blond), {-10, 14});
    canvas.draw(portrait(yellow, 150, dark), {120, 14});
    canvas.draw(portrait(blue, 180), {40, 20});
    return canvas;
}

Canvas junior()
{
    Canvas canvas = shirt(yellow, modelSize);
    place(canvas, motif("ball", 92), {122, 122});
    return canvas;
}

Canvas steps(const std::vector<std::pair<double, Color>>& columns)
{
    Canvas canvas(modelSize, modelSize);
    // Columns are 53 wide and start 54 apart, so their edges overlap. Three of them span 7 to 168
    // and fill the canvas; a fourth would not fit. All stand on y = 170.
    for (double x = 7; const auto& [height, color] : columns) {
        solid(canvas, Path::rect({x, 170 - height, 53, height}, 6), color, 5);
        x += 54;
    }
    return canvas;
}

Canvas podium()
{
    Canvas canvas = steps({{64, silver}, {94, gold}, {44, bronze}});
    // The star is 76 high and the middle column starts at 170 - 94 = 76, so the star rests on it.
    // A change to that height must move the star too.
    canvas.draw(facetedStar(gold, 76), {50, 0});
    return canvas;
}

/// For the two large buttons of the city, whose labels cover the lower part of the picture.
Canvas homePicture(const Canvas& left, const Canvas& right)
{
    Canvas canvas(260, 190);
    sunburst(canvas, {130, 70}, 70, sky.withAlpha(0.8));
    place(canvas, left, {98, 60});
    place(canvas, right, {172, 72});
    return canvas;
}

Canvas spinnerRing()
{
    Canvas canvas(180, 180);
    // Three tails of 80 degrees with gaps of 40. Each is made of strokes of one degree, because
    // colour and width change along the way: the width falls from 13 to about 2.7.
    for (const double start : {0, 120, 240})
        for (int step = 0; step < 80; ++step)
            canvas.stroke(Path::arc({90, 90}, 78, start + step, start + step + 1), yellow.mixed(sky, step / 80.0),
                          13 - step * 0.13);
    return canvas;
}

} // namespace

void addIcons(Atlas& atlas)
{
    // The names serve twice, as the motif's file and as the end of the atlas name, so neither can
    // be renamed alone.
    for (const std::string name : {"premium", "money", "heals", "trainingPoints", "recruiterPoints", "time"})
        atlas.add("icons/icon_" + name, asIcon(motif(name, modelSize), inlineSize));
    atlas.add("icons/icon_quality", asIcon(facetedStar(gold, modelSize), inlineSize));
    atlas.add("icons/icon_energy", asIcon(pictogram("bolt", yellow), inlineSize));
    atlas.add("icons/icon_injury", asIcon(injury(), 40));
    atlas.add("icons/icon_junior", asIcon(junior(), 72));

    auto addLarge = [&](const std::string& name, const Canvas& picture) { atlas.add(name, asIcon(picture, menuSize)); };
    addLarge("icons/icon_supporter", supporters());
    addLarge("menu/icon_stadium2", emoji("🏟️"));
    addLarge("menu/icon_strategy", motif("strategy", modelSize));
    addLarge("menu/icon_training", motif("trainingPoints", modelSize));
    addLarge("menu/icon_coppercup", trophy(bronze, modelSize));
    addLarge("menu/icon_cup", trophy(gold, modelSize));
    addLarge("menu/icon_podium", podium());
    addLarge("menu/icon_bank", motif("premium", modelSize));
    addLarge("menu/icon_palmares", emoji("🏅"));
    addLarge("buttons/icon_achievements", emoji("🏅"));
    addLarge("buttons/icon_options", pictogram("settings", silver));
    for (const std::string name : {"menu/icon_ranking", "buttons/icon_ranking"})
        addLarge(name, steps({{70, sky}, {112, green}, {160, yellow}}));

    // These parts get their final size here, as homePicture places them without scaling. The right
    // one is placed last and overlaps the left.
    atlas.add("home_build", homePicture(asIcon(emoji("🏗️"), 116), asIcon(emoji("🏠"), 92)));
    atlas.add("home_play", homePicture(shirt(red, 108), motif("ball", 80)));
    atlas.add("loading/loading", motif("ball", 124));
    atlas.add("loading/loading_circle", spinnerRing());
}

} // namespace art
