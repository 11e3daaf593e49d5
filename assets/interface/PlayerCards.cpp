/*
 * Draws a card and a small shirt for each post, and one steel card without a post, and adds them
 * to the atlas. A card is built from the frame inwards: two nested rounded shapes, then the
 * portrait and the bands for text clipped to the inner one, then the symbols on top. The shadow is
 * added last, around the finished card.
 */
#include "interface/Sections.h"

namespace art {
namespace {

/// The post is written on the shirt, the name on the dark band, and attack and defence beside their symbols.
Canvas card(Color color, Complexion complexion)
{
    Canvas canvas(250, 322);
    const Rect frame{6, 4, 238, 310}, inner = frame.inset(7);
    solid(canvas, Path::rect(frame, 26), silver.lighter(0.4));
    solid(canvas, Path::rect(inner, 20), color.darker(0.2), 2);
    // The bands are drawn 250 wide and rely on the clip for their ends and corners. The portrait
    // reaches down to y = 201 and the dark band, drawn later, starts at 194, so it hides where the
    // shoulders end.
    canvas.clipped(Path::rect(inner, 20), [&] {
        sunburst(canvas, {125, 80}, 190, color.lighter(0.7));
        place(canvas, portrait(color, 190, complexion), {125, 106});
        canvas.fill(Path::rect({0, 236, 250, 80}), Paint::vertical(0x1F5DB8, navy));
        canvas.fill(Path::rect({0, 194, 250, 44}), ink);
        canvas.fill(Path::rect({0, 192, 250, 3}), color.lighter(0.5));
        canvas.fill(Path::rect({0, 299, 125, 8}), yellow);
        canvas.fill(Path::rect({125, 299, 125, 8}), green);
    });
    solid(canvas, icon("bolt", {17, 252, 18, 30}), yellow, 2);
    solid(canvas, shield({214, 255, 19, 24}), green, 2);
    canvas.fill(Path::rect({124, 246, 2, 44}), sky.withAlpha(0.5));
    return withShadow(canvas, {1, 3}, 1, ink.withAlpha(0.5));
}

} // namespace

void addPlayerCards(Atlas& atlas)
{
    atlas.add("players/player_background", card(steel, fair));
    const std::tuple<std::string, Color, Complexion> posts[] = {
        {"blue", blue, fair}, {"green", green, dark}, {"orange", orange, blond}, {"red", red, fair}};
    for (const auto& [name, color, complexion] : posts) {
        atlas.add("players/player_background_" + name, card(color, complexion));
        atlas.add("players/player_small_" + name, asIcon(shirt(color, 152), 76));
    }
}

} // namespace art
