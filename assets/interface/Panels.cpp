// Backgrounds that are stretched or nine-sliced. Their sizes go with the theme's grids.

#include "interface/Sections.h"

namespace art {
namespace {

// Callouts and their arrows share calloutColor, so that no seam shows where they meet.
constexpr Color panelTop = 0x1F5DB8, panelBottom = 0x12346F, calloutColor = 0x123572;

Canvas panel(int width, int height, double radius, const Paint& fill, const Paint& edge, double edgeWidth = 2)
{
    Canvas canvas(width, height);
    // The path is inset by half the edge and its radius shrinks by as much, so the stroke's outer
    // side touches the canvas border with the corner radius asked for. A radius of 18 with an edge
    // of 4 gives a path inset by 2 with radius 16. The radius should be at least half the edge
    // width.
    const Path shape = Path::rect(canvas.box().inset(edgeWidth / 2), radius - edgeWidth / 2);
    canvas.fill(shape, fill);
    canvas.stroke(shape, edge, edgeWidth);
    return canvas;
}

Canvas filled(int width, int height, const Paint& paint)
{
    Canvas canvas(width, height);
    canvas.fill(Path::rect(canvas.box()), paint);
    return canvas;
}

/// The same in every column, so it can take any width.
Canvas strip(int width, int height, Color color)
{
    Canvas canvas = filled(width, height, Paint::vertical(color.lighter(0.1), color.darker(0.14)));
    canvas.fill(Path::rect({0, 0, canvas.box().w, 2}), color.lighter(0.35));
    canvas.fill(Path::rect({0, height - 3.0, canvas.box().w, 3}), color.darker(0.5));
    return canvas;
}

Canvas separator(int height)
{
    // The clear stops are sky too, so only the opacity changes along the line. At a height of 64
    // it has full strength from 16 to 48.
    const Color line = sky.withAlpha(0.55), clear = sky.withAlpha(0);
    return filled(2, height, Paint::vertical({{0, clear}, {0.25, line}, {0.75, line}, {1, clear}}));
}

Canvas fadingRight(int width, Color color)
{
    // Each stop scales the opacity that the colour came with: yellow at 0.5 falls to 0.175 at 40%
    // of the width and to 0 at the right.
    return filled(width, 16,
                  Paint::linear({}, {double(width), 0},
                                {{0, color}, {0.4, color.withAlpha(color.a * 0.35)}, {1, color.withAlpha(0)}}));
}

Canvas dialog()
{
    const Canvas body = panel(91, 91, 18, Paint::vertical(panelTop, panelBottom),
                              Paint::vertical(sky.lighter(0.7), sky.mixed(blue, 0.5)), 4);
    // The crop starts at negative coordinates and so adds a margin instead of cutting: 6 at the
    // left and right, 5 above and 9 below. The shadow needs that room, most of it below, since it
    // falls 3 pixels down.
    return withShadow(body.cropped({-6, -5, 103, 105}), {0, 3}, 2, ink.withAlpha(0.7));
}

/// Points down. Its top rows cover the callout's edge.
Canvas calloutArrow(int width, int height, Color edge)
{
    Canvas canvas(width, height);
    // The path is left open at the top. Filling closes it, but the stroke follows just the two
    // slanting sides, so no line separates the arrow from its callout.
    const Path tip = Path::line({{1, 2}, {width / 2.0, height - 2.0}, {width - 1.0, 2}});
    canvas.fill(Path::rect({2, 0, width - 4.0, 3}).add(tip), calloutColor);
    canvas.stroke(tip, edge, 2);
    return canvas;
}

/// The arc that the action buttons sit on, at half their scale.
Canvas actionRing()
{
    Canvas canvas(260, 160);
    const Path arc = Path::arc({130, 25}, 95, 0, 180);
    // Both paints are clear at the top, which lets the two ends of the arc fade out.
    canvas.stroke(arc, Paint::vertical(navy.withAlpha(0), navy.withAlpha(0.6)), 38);
    canvas.stroke(arc, Paint::vertical(white.withAlpha(0), white.withAlpha(0.8)), 2);
    return blurred(canvas, 1);
}

Canvas titlePlate()
{
    Canvas canvas =
        panel(215, 79, 16, Paint::vertical(panelTop.withAlpha(0.95), panelBottom.withAlpha(0.95)), sheen(gold), 3);
    // Covers 3 to 5 pixels from the border, just inside the gold rim of 3.
    canvas.stroke(Path::rect(canvas.box().inset(4), 12), ink.withAlpha(0.4), 2);
    return canvas;
}

Canvas disc(int size, Color color, Color rim)
{
    // A radius of half the size turns the panel into a circle.
    return panel(size, size, size / 2.0, sheen(color), rim, 3);
}

void addBars(Atlas& atlas)
{
    // The bars have the size and corners of their background, so that one covers the other
    // exactly.
    atlas.addUntrimmed("progress/progress_background", panel(18, 14, 2.5, Paint::vertical(ink, navy), ink, 1));
    atlas.addUntrimmed("progress/progress_bar_green", panel(18, 14, 2.5, sheen(green), green.darker(0.5), 1));
    atlas.addUntrimmed("progress/progress_bar_orange", panel(18, 14, 2.5, sheen(orange), orange.darker(0.5), 1));
    atlas.add("progress/progress_cursor", disc(40, silver, navy));
    atlas.add("progress/progress_glow_green", filled(34, 34, glow({17, 17}, 17, 0xF0FFB0)));
    atlas.addUntrimmed("header/currency_progressbar", filled(16, 59, sheen(blue.withAlpha(0.75))));
}

void addRows(Atlas& atlas)
{
    // The first two let a little of what is behind them through. The name becomes the end of the
    // picture's name, as in items/item_background_dark.
    const std::pair<std::string, Color> rows[] = {
        {"dark", {0x123168, 0.94}}, {"light", {0x1E4C96, 0.94}}, {"blue", 0x1C68CC},   {"green", 0x35962A},
        {"green2", 0x17794A},       {"yellow", 0xD18F08},        {"purple", 0x7540C4}, {"red", 0xC93340}};
    for (const auto& [name, color] : rows)
        atlas.addUntrimmed("items/item_background_" + name, strip(11, 80, color));
    atlas.addUntrimmed("items/separator", separator(64));

    // Each entry yields two pictures of its colour, a tile_bar_ and a tile_glow_.
    const std::pair<std::string, Color> tiles[] = {
        {"blue", blue}, {"orange", orange}, {"pink", pink}, {"green", green}, {"yellow", 0xF0AC00}};
    for (const auto& [name, color] : tiles) {
        atlas.addUntrimmed("tiles/tile_bar_" + name, strip(16, 66, color));
        const Color light = color.lighter(0.3);
        atlas.addUntrimmed("tiles/tile_glow_" + name,
                           filled(16, 24, Paint::vertical(light.withAlpha(0.6), light.withAlpha(0))));
    }
}

} // namespace

void addPanels(Atlas& atlas)
{
    atlas.addUntrimmed("dialog_background", dialog());
    atlas.addUntrimmed("inset_background", panel(57, 57, 2, ink.withAlpha(0.5),
                                                 Paint::vertical(ink.withAlpha(0.7), sky.withAlpha(0.4)), 1));
    // Of middle brightness, since typed text is white and the clear button is dark.
    atlas.addUntrimmed("input_background",
                       panel(83, 82, 14, Paint::vertical({{0, navy}, {0.18, 0x3E6FBA}, {1, 0x3E6FBA}}), sky, 3));
    atlas.addUntrimmed("help_background",
                       panel(80, 80, 7, Paint::vertical(panelTop.withAlpha(0.95), panelBottom.withAlpha(0.95)), sky));
    // Two corners of 20 leave 8 of the 48 pixels straight.
    atlas.addUntrimmed("notification_background", panel(48, 48, 20, sheen(red), white, 3));

    atlas.addUntrimmed("callout/callout_background", panel(59, 50, 5, calloutColor, sky));
    // The arrow has to be given the edge colour of its callout. Its stroke is 2 wide, as panel()
    // draws by default.
    atlas.addUntrimmed("callout/callout_arrow", calloutArrow(36, 22, sky));
    atlas.addUntrimmed("callout/callout2_background", panel(60, 53, 12, calloutColor, white));
    atlas.addUntrimmed("callout/callout2_arrow", calloutArrow(24, 16, white));
    atlas.add("actions/actions_background", actionRing());
    atlas.addUntrimmed("actions/building_title", titlePlate());

    Canvas header = strip(16, 103, 0x17489A);
    // The strip's dark foot is rows 100 to 102. The gold covers rows 98 to 100 and must be drawn
    // after the strip, which leaves two dark rows below it.
    header.fill(Path::rect({0, 98, 16, 3}), gold);
    atlas.addUntrimmed("header/header_background", header);
    atlas.addUntrimmed("header/header_separator", separator(100));

    atlas.addUntrimmed("chat/background", filled(16, 256, Paint::vertical(0x17489A, 0x0E2858)));
    atlas.addUntrimmed("chat/border", filled(8, 16, metallic(orange, {0, 0, 8, 16})));
    atlas.addUntrimmed("chat/message_background", panel(74, 71, 3, ink.withAlpha(0.8), sky.withAlpha(0.35), 1));
    atlas.addUntrimmed("gradient/gradient_yellow", fadingRight(320, yellow.withAlpha(0.5)));
    addBars(atlas);
    addRows(atlas);
}

} // namespace art
