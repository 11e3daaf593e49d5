/*
 * Draws the action button in its two states and the two parts of the stick. The button and the
 * stick's knob share paintKey, which layers shadow, side, rim, face and gleam from the bottom up,
 * so its calls must keep their order. Heights count downwards, so a key is raised by taking travel
 * from y.
 */
#include "baker/Artwork.h"
#include "baker/Palette.h"
#include "world/stadium/Stadium.h"

namespace world::stadium {

namespace {

using namespace palette;

/// A round, glossy key that stands `travel` above its base.
void paintKey(Canvas& canvas, Point base, double radius, double travel, Color colour)
{
    const Point top = base - Point{0, travel};
    // The shadow reaches lowest: for the button it ends at 59 + 2 + 53.5 = 114.5, just inside the
    // picture's height of 116.
    canvas.fill(Path::circle(base + Point{0, 2}, radius + 2.5), ink.withAlpha(0.35));
    canvas.fill(Path::circle(base, radius), colour.darker(0.4));
    canvas.fill(Path::circle(top, radius), Paint::vertical(colour.lighter(0.55), colour.darker(0.08)));
    canvas.fill(Path::circle(top, radius * 0.84), Paint::vertical(colour.lighter(0.2), colour));
    canvas.stroke(Path::arc(top, radius * 0.92, 200, 275), white.withAlpha(0.85), radius * 0.06);
}

Canvas actionButton(double travel, Color colour)
{
    return drawn(112, 116, [&](Canvas& canvas) {
        const Point base{56, 59};
        paintKey(canvas, base, 51, travel, colour);
        // The same shift as in paintKey keeps the ball on the cap: y is 52 for a travel of 7 and
        // 58 for 1, while the base stays put.
        const Point top = base - Point{0, travel};
        canvas.fill(Path::circle(top, 27), white);
        canvas.fill(icon("sports_soccer", Rect::around(top, 58, 58)), navy);
    });
}

Canvas stickBase()
{
    return drawn(200, 200, [](Canvas& canvas) {
        const Point centre{100, 100};
        canvas.fill(Path::circle(centre, 97),
                    Paint::radial(centre, 97, {{0.3, ink.withAlpha(0.18)}, {1, ink.withAlpha(0.5)}}));
        canvas.stroke(Path::circle(centre, 97), white.withAlpha(0.75), 4);
        for (double angle = 0; angle < 360; angle += 90)
            canvas.stroke(Path::line({{88, 31}, {100, 19}, {112, 31}}).rotated(angle, centre), white.withAlpha(0.8), 6);
    });
}

} // namespace

void addControls(Atlas& atlas)
{
    atlas.addUntrimmed("ui/button_yellow_up", actionButton(7, yellow));
    atlas.addUntrimmed("ui/button_yellow_down", actionButton(1, yellow.mixed(orange, 0.45)));
    atlas.add("ui/stick_background", stickBase());
    atlas.add("ui/stick", drawn(100, 100, [](Canvas& canvas) { paintKey(canvas, {50, 52}, 43, 4, silver); }));
}

} // namespace world::stadium
