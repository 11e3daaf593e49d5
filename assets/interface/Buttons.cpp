/*
 * Draws the interface's buttons, check boxes, arrows and chat handles, and files them in the
 * atlas. Most buttons exist in two states: addStates calls a drawing function twice, with the
 * pressed flag off and on, and appends _up or _down to the name. The raised ones share drawButton,
 * which paints the body and returns the top face, so that a pictogram can be fitted to it and
 * sinks with it. Round buttons build their own disc and show the press by moving it and shortening
 * its shadow.
 */
#include "interface/Sections.h"

namespace art {
namespace {

constexpr double lip = 5, travel = 3; // A button's thickness, and how far it sinks when pressed.

/// A raised button. Returns its top face.
Rect drawButton(Canvas& canvas, Rect box, double radius, Color color, bool pressed)
{
    const double sunk = pressed ? travel : 0;
    const Color paint = pressed ? color.darker(0.14) : color;
    // A pressed body loses at the top what it sinks, so its lower edge stays put. The face keeps
    // its height and moves down, hiding part of the lip. In a box 74 high the face spans 1.5 to
    // 67.5 when up and 4.5 to 70.5 when pressed, which leaves 5 and then 2 pixels of lip.
    const Rect body{box.x, box.y + sunk, box.w, box.h - sunk};
    const Rect face{body.x + 1.5, body.y + 1.5, body.w - 3, box.h - 3 - lip};
    canvas.fill(Path::rect(body, radius), color.darker(0.68));
    canvas.fill(Path::rect(body.inset(1.5), radius - 1.5), color.darker(0.38));
    // Painted as a bright plate first; the next fill is 1.5 smaller all round and leaves a light
    // rim.
    canvas.fill(Path::rect(face, radius - 1.5), Paint::vertical(paint.lighter(0.7), paint.lighter(0.1)));
    canvas.fill(Path::rect(face.inset(1.5), radius - 3),
                Paint::vertical({{0, paint.lighter(0.26)}, {0.5, paint}, {1, paint.darker(0.1)}}));
    return face;
}

// Both states keep their full canvas. A pressed button leaves its top 3 rows empty, and trimming
// them would lose the movement between the two pictures.
void addStates(Atlas& atlas, const std::string& name, const std::function<Canvas(bool pressed)>& draw)
{
    atlas.addUntrimmed(name + "_up", draw(false));
    atlas.addUntrimmed(name + "_down", draw(true));
}

/// For nine-slicing: the corners stay within the theme's grids.
Canvas plainButton(int width, int height, Color color, bool pressed)
{
    Canvas canvas(width, height);
    drawButton(canvas, canvas.box(), 7, color, pressed);
    return canvas;
}

Canvas iconButton(int size, double radius, Color color, const std::string& name, bool pressed)
{
    Canvas canvas(size, size);
    const Rect face = drawButton(canvas, canvas.box(), radius, color, pressed);
    // The margin is a share of the whole button, not of the face: at size 100 the face is 97 by 92
    // and the icon gets 59 by 54.
    embossed(canvas, icon(name, face.inset(size * 0.19)), color);
    return canvas;
}

/// A disc in a white rim, which stands out against the city.
Canvas roundButton(int size, Color color, const std::function<Path(Rect)>& pictogram, bool pressed)
{
    Canvas canvas(size, size);
    // The inset leaves room for the edge and the shadow. Pressing moves the disc 2 pixels down,
    // from -1 to 1, while the shadow's offset shrinks from 2.5 to 1, so the disc seems to near the
    // ground.
    const Rect rim = canvas.box().inset(5).moved(0, pressed ? 1 : -1);
    const Color paint = pressed ? color.darker(0.2) : color;
    // At size 100 the rim is 90 wide, so a radius of 100 is more than half of it; the disc relies
    // on the corners being cut down to a full circle.
    solid(canvas, Path::rect(rim, size), 0xEEF4FC, 2.5);
    solid(canvas, Path::rect(rim.inset(size * 0.06), size), paint, 1.5);
    // A gloss on the upper half, painted before the pictogram so that it does not veil it.
    canvas.fill(Path::ellipse(rim.centre() - Point{0, rim.h * 0.19}, rim.w * 0.3, rim.h * 0.21),
                Paint::vertical(white.withAlpha(0.4), white.withAlpha(0)));
    embossed(canvas, pictogram(rim.inset(rim.w * 0.24)), paint);
    return withShadow(canvas, {0.5, pressed ? 1.0 : 2.5}, 1, ink.withAlpha(0.45));
}

Path cross(Rect box)
{
    // Drawn around the origin in units of its own, then fitted, so just the proportion of 20 to
    // 5.2 matters.
    return Path::rect({-10, -2.6, 20, 5.2}, 2).add(Path::rect({-2.6, -10, 5.2, 20}, 2)).fitted(box);
}

void addRoundButtons(Atlas& atlas)
{
    const struct {
        std::string action, icon;
        Color color;
    } actions[] = {{"details", "info", blue},
                   {"move", "open_with", teal},
                   {"upgrade", "upgrade", green},
                   {"cancel", "block", red},
                   {"accelerate", "fast_forward", purple},
                   {"open", "login", orange}};
    // The lambdas capture the loop's variable by reference, which holds because addStates draws
    // before it returns.
    for (const auto& action : actions)
        addStates(atlas, "actions/" + action.action, [&](bool pressed) {
            return roundButton(
                100, action.color, [&](Rect box) { return icon(action.icon, box); }, pressed);
        });
    // The close sign is the plus turned by 45 degrees. Turned, its 20 units span less than 18, so
    // the box is first grown by 2 on each side.
    addStates(atlas, "buttons/button_close", [](bool pressed) {
        return roundButton(
            80, red, [](Rect box) { return cross(box.inset(-2)).rotated(45, box.centre()); }, pressed);
    });
}

/// A dark trough for the amount, with a plus button in the 81 pixels that do not stretch.
Canvas currencyCounter(bool pressed)
{
    Canvas canvas(150, 69);
    // Ends at x = 111, well under the button that starts at 77, so its right corners stay hidden
    // when the counter is stretched.
    const Path trough = Path::rect({1, 1, 110, 67}, 7);
    canvas.fill(trough, Paint::vertical(ink.withAlpha(0.92), navy.withAlpha(0.88)));
    canvas.stroke(trough, sky.withAlpha(0.75), 2);
    // The argument paints the green button before embossed draws on it, and its returned face
    // gives the plus its place.
    embossed(canvas, cross(drawButton(canvas, {77, 0, 73, 69}, 10, green, pressed).inset(13)), green);
    return canvas;
}

Canvas checkBox(Color color, bool checked)
{
    Canvas canvas(60, 60);
    const Path box = Path::rect(canvas.box().inset(4), 11);
    canvas.fill(box, Paint::vertical(color.darker(0.3), color));
    canvas.stroke(box, color.lighter(0.6), 3);
    if (checked) {
        // The same stroke twice: a dark one 2 pixels lower serves as the shadow of the white one.
        const Path tick = Path::line({{17, 30}, {26, 40}, {43, 19}});
        canvas.stroke(tick.moved(0, 2), color.darker(0.55), 8);
        canvas.stroke(tick, white, 8);
    }
    return canvas;
}

Canvas rightArrow()
{
    Canvas canvas(60, 80);
    const Path chevron = Path::line({{18, 15}, {42, 39}, {18, 63}});
    // 21 wide under 15 wide leaves an outline of 3 pixels on either side.
    canvas.stroke(chevron, ink, 21);
    canvas.stroke(chevron, Paint::vertical(white, sky.lighter(0.4)), 15);
    return withShadow(canvas, {0, 2}, 1, ink.withAlpha(0.4));
}

/// The tab of a panel on the left edge; the chat panel mirrors it.
Canvas chatHandle(const std::string& name)
{
    Canvas canvas(76, 150);
    // Starts 24 pixels outside the canvas, more than the corner radius of 22, so the left side is
    // cut straight and just the right corners are round.
    drawButton(canvas, {-24, 20, 98, 120}, 22, orange, false);
    embossed(canvas, icon(name, Rect::around({35, 77}, 46, 46)), orange);
    return canvas;
}

} // namespace

void addButtons(Atlas& atlas)
{
    const std::pair<std::string, Color> colors[] = {{"blue", blue},     {"green", green},     {"red", red},
                                                    {"orange", orange}, {"yellow", 0xF5B400}, {"darkgreen", darkGreen}};
    for (const auto& [name, color] : colors)
        addStates(atlas, "buttons/button_" + name, [&](bool pressed) { return plainButton(74, 74, color, pressed); });

    // The neutral button also backs whole cards, so it is dark enough for coloured text.
    constexpr Color neutral = 0x35609F;
    addStates(atlas, "buttons/button_grey", [&](bool pressed) { return plainButton(81, 84, neutral, pressed); });
    // The selected look has no pressed state, so it is added by itself, at the grey button's size
    // so that the two can be exchanged.
    atlas.addUntrimmed("buttons/button_grey_selected", plainButton(81, 84, 0x1C5FC4, false));
    addStates(atlas, "header/currency", [](bool pressed) { return plainButton(68, 72, 0x1A55B0, pressed); });
    addStates(atlas, "header/currency2", currencyCounter);

    addStates(atlas, "buttons/button_back", [](bool pressed) { return iconButton(100, 12, blue, "reply", pressed); });
    addStates(atlas, "buttons/button_home", [](bool pressed) { return iconButton(100, 12, orange, "home", pressed); });
    addRoundButtons(atlas);

    atlas.add("buttons/check_unchecked", checkBox(navy, false));
    atlas.add("buttons/check_checked", checkBox(green, true));
    atlas.add("buttons/check_disabled", checkBox(steel.withAlpha(0.5), false));
    atlas.add("buttons/arrow_right", rightArrow());
    atlas.add("buttons/arrow_left", mirrored(rightArrow()));
    atlas.add("chat/button_open", chatHandle("forum"));
    atlas.add("chat/button_close", chatHandle("chevron_left"));
}

} // namespace art
