/*
 * Draws the tutorial's pointer, key and key arrow, loads the manager and the thumb from drawings,
 * and adds them all to the atlas under tuto/.
 */
#include "interface/Sections.h"

namespace art {
namespace {

/// Points right.
Path arrowShape(Rect box)
{
    return Path::polygon({{0, 3}, {7, 3}, {7, 0}, {13, 5}, {7, 10}, {7, 7}, {0, 7}}).fitted(box);
}

Canvas pointer()
{
    Canvas canvas(150, 120);
    // The inset of 10 leaves room for the 8 pixels of the ink stroke that lie outside the shape.
    // White covers 5 of them, which leaves a dark rim of 3.
    const Path shape = arrowShape(canvas.box().inset(10));
    canvas.stroke(shape, ink, 16);
    canvas.stroke(shape, white, 10);
    canvas.fill(shape, Paint::vertical({{0, yellow.lighter(0.6)}, {0.45, yellow}, {1, orange}}));
    return canvas;
}

Canvas key()
{
    Canvas canvas(177, 158);
    solid(canvas, Path::rect(canvas.box().inset(4), 22), silver.darker(0.15), 5);
    const Path top = Path::rect({18, 12, 141, 117}, 14);
    canvas.fill(top, Paint::vertical(silver, white));
    canvas.stroke(top, white, 3);
    return canvas;
}

Canvas keyArrow()
{
    Canvas canvas(72, 72);
    // Turned to point up. The box is square, so a quarter turn about the centre keeps the arrow
    // within the canvas.
    solid(canvas, arrowShape(canvas.box().inset(3)).rotated(-90, canvas.box().centre()), blue);
    return canvas;
}

/// A drawing whose lower edge melts away, since it ends in mid-air.
Canvas fadingOut(const std::string& name, double height)
{
    Canvas canvas = svg(motifFolder / (name + ".svg"));
    // This operator erases what is already drawn by the opacity of the paint, whose colour has no
    // effect. It stays set on the context, so anything drawn later on this canvas would erase too.
    cairo_set_operator(canvas.context(), CAIRO_OPERATOR_DEST_OUT);
    canvas.fill(Path::rect(canvas.box()), Paint::linear({0, canvas.height() - height}, {0, canvas.height() - 6.0},
                                                        {{0, ink.withAlpha(0)}, {1, ink}}));
    return canvas;
}

} // namespace

void addTutorial(Atlas& atlas)
{
    atlas.add("tuto/arrow", pointer());
    atlas.add("tuto/keyboard_arrow", keyArrow());
    atlas.addUntrimmed("tuto/keyboard_key", key());
    atlas.add("tuto/manager", svg(motifFolder / "manager.svg"));
    atlas.add("tuto/thumb", fadingOut("thumb", 80));
}

} // namespace art
