// The pictures of the menu's tiles, the help column and the next-match card.

#include "interface/Scenery.h"
#include "interface/Sections.h"

namespace art {
namespace {

// Holds a reference, not a copy. The pictures made inside a braced list last until the call that
// takes the list has ended, so a Prop must not be kept for later.
struct Prop {
    const Canvas& picture;
    Point centre;
    double degrees = 0;
};

/// Props on the pitch, with light around the last, which stands in front.
Canvas staged(Canvas scene, std::initializer_list<Prop> props)
{
    // The light goes under all the props, and its centre is taken from the last one, so the order
    // of the list decides both what overlaps and what is lit. The list must not be empty.
    sunburst(scene, std::rbegin(props)->centre, scene.height() * 0.8, white.withAlpha(0.6));
    for (const Prop& prop : props)
        place(scene, prop.picture, prop.centre, prop.degrees);
    return scene;
}

/// Shaded towards the left, where the tile writes.
Canvas tileScene(int width, Color skyColor)
{
    // The blur sets the stadium back, so that the sharp props stand out from it.
    const Canvas scene = blurred(stadiumScene(width, 290, 0.68, skyColor), 1);
    // The blue fades from 75 percent at the left edge to nothing at three quarters of the width: x
    // = 615 on a tile of 820. Props on the left of a wide tile are therefore placed over the
    // shaded part.
    return tinted(scene, Paint::linear({}, {double(width), 0}, {{0, {0x1247A8, 0.75}}, {0.75, {0x1247A8, 0}}}));
}

void addTiles(Atlas& atlas)
{
    // The tiles share a height of 290, and props are placed in the tile's own pixels. The middle
    // of a narrow tile is at 198, where its main prop stands.
    constexpr int wide = 820, narrow = 395;
    auto add = [&](const std::string& kind, const Canvas& picture) {
        atlas.addUntrimmed("tiles/tile_background_" + kind, picture);
    };
    // The ball is listed first although it is nearer the corner, so that the trophy gets the
    // light.
    add("league", staged(tileScene(wide, blue), {{motif("ball", 96), {756, 226}}, {trophy(gold, 250), {640, 148}}}));
    // The shirts lean away from each other by the same angle, and the ball comes last to cover the
    // gap between them.
    add("exhibition", staged(tileScene(wide, orange), {{shirt(blue, 170), {570, 140}, -12},
                                                       {shirt(red, 170), {722, 140}, 12},
                                                       {motif("ball", 112), {646, 210}}}));
    add("junior", staged(tileScene(wide, yellow), {{motif("trainingPoints", 100), {536, 226}},
                                                   {motif("ball", 90), {764, 232}},
                                                   {portrait(yellow, 250, blond), {650, 166}}}));
    add("guild", staged(tileScene(narrow, pink), {{portrait(red, 170, blond), {92, 206}},
                                                  {portrait(yellow, 170, dark), {303, 206}},
                                                  {portrait(blue, 210), {198, 186}}}));
    add("bank", staged(tileScene(narrow, green), {{motif("money", 110), {104, 200}, -14},
                                                  {motif("money", 110), {292, 200}, 14},
                                                  {motif("premium", 180), {198, 160}}}));
}

void addHelp(Atlas& atlas)
{
    // The same staging as the tiles, but on a scene of 380 by 230 without the shade, since nothing
    // here tints it. The corners are rounded last, so that they cut the props and the light as
    // well.
    auto add = [&](const std::string& topic, std::initializer_list<Prop> props) {
        atlas.add("help/help_" + topic, rounded(staged(blurred(stadiumScene(380, 230, 0.6), 1), props), 6));
    };
    add("training", {{motif("time", 100), {76, 150}, -12},
                     {motif("ball", 90), {304, 168}},
                     {motif("trainingPoints", 180), {190, 120}}});
    add("exhibition",
        {{shirt(blue, 150), {104, 112}, -12}, {shirt(red, 150), {276, 112}, 12}, {motif("ball", 104), {190, 160}}});
    add("recruiter", {{portrait(red, 160, dark), {76, 151}},
                      {portrait(green, 160, blond), {304, 151}},
                      {motif("recruiterPoints", 190), {204, 122}}});
    // The board is listed last and is wide enough to overlap both the shirt and the ball.
    add("strategy",
        {{shirt(blue, 100), {66, 150}, -10}, {motif("ball", 86), {312, 170}}, {motif("strategy", 196), {190, 114}, 6}});
    add("junior", {{motif("trainingPoints", 92), {66, 168}},
                   {motif("ball", 84), {314, 174}},
                   {portrait(yellow, 210, blond), {190, 126}}});
}

/// A slab of turf, dark enough for the names and figures written over it.
Canvas field()
{
    Canvas canvas(1300, 400);
    const Path slab = Path::rect({4, 4, 1292, 390}, 22);
    canvas.fill(slab, Paint::vertical(darkGreen.darker(0.25), grass.mixed(darkGreen, 0.55)));
    // The lines get a canvas of their own so that they can be laid over the turf at 60 percent in
    // one go. Drawn faintly one by one, they would show brighter spots where they cross.
    Canvas markings(1300, 400);
    drawPitch(markings, {650, 376, 22, 1256, 1020, true}, 4);
    canvas.draw(markings, {}, 0.6);
    // Comes after the markings, so that the border covers their ends where they meet it.
    canvas.stroke(slab, Paint::vertical(white, sky), 4);
    return canvas;
}

} // namespace

void addIllustrations(Atlas& atlas)
{
    addTiles(atlas);
    addHelp(atlas);
    atlas.add("field", field());
}

} // namespace art
