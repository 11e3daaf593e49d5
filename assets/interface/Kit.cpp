/*
 * The shared drawing kit: motifs, trophies, shirts, people and stars, the paints that give them
 * one look, and the steps that place or finish a picture. The figures drawn in code are designed
 * on a square of 100 units and scaled by onSquare. Shapes are painted from back to front, usually
 * through solid, which lays a dark edge under a fill with a sheen. The results are ordinary
 * canvases, so place can set them into a scene with a shadow and asIcon can reduce them to an
 * icon.
 */
#include "interface/Kit.h"

namespace art {
namespace {

/// Motifs are designed on a square of 100 units.
Canvas onSquare(int size, const std::function<void(Canvas&)>& drawing)
{
    Canvas canvas(size, size);
    // Within the callback 100 units span the canvas, so a size of 176 scales coordinates and line
    // widths alike by 1.76.
    canvas.placed({}, size / 100.0, 0, [&] { drawing(canvas); });
    return canvas;
}

Path withMirrorImage(const Path& half)
{
    // Mirrors about x = 50, the middle of the design square: a shape from 13 to 25 returns at 75
    // to 87 as well.
    return Path(half).add(half.scaled(-1, 1, {50, 0}));
}

} // namespace

Canvas motif(const std::string& name, int size)
{
    return svg(motifFolder / (name + ".svg"), size, size);
}

Canvas trophy(Color metal, int size)
{
    return onSquare(size, [&](Canvas& canvas) {
        // The fill covers the inner half of the stroke, so 1.25 units of edge remain. The metal's
        // reflections follow the bounds of each part, so a narrow stem shows the full range as the
        // bowl does.
        auto cast = [&](const Path& part) {
            canvas.stroke(part, metal.darker(0.6), 2.5);
            canvas.fill(part, metallic(metal, part.bounds()));
        };
        // The handles come first, so that the bowl hides where they join. They are open lines, so
        // the edge is made by a stroke of 7.5 under one of 5, which leaves the same 1.25 units.
        const Path handles = withMirrorImage(Path().moveTo({28, 16}).curveTo({2, 6}, {6, 44}, {36, 46}));
        canvas.stroke(handles, metal.darker(0.6), 7.5);
        canvas.stroke(handles, sheen(metal), 5);
        cast(Path().moveTo({45, 54}).quadTo({47, 72}, {34, 79}).lineTo({66, 79}).quadTo({53, 72}, {55, 54}).close());
        cast(Path().moveTo({25, 9}).curveTo({23, 76}, {77, 76}, {75, 9}).close());
        cast(Path::rect({22, 4, 56, 6}, 3));
        cast(Path::rect({41, 59, 18, 4}, 2));
        solid(canvas, Path::rect({26, 79, 48, 18}, 3), 0x27488F, 2.5);
        cast(Path::rect({38, 84, 24, 8}, 1));
        embossed(canvas, Path::star({50, 28}, 12, 5.5), metal);
    });
}

Canvas shirt(Color color, int size)
{
    return onSquare(size, [&](Canvas& canvas) {
        // Runs from the right of the collar around the shirt to the left of it; the curve added
        // below closes the neckline.
        Path cloth = Path::line({{64, 8},
                                 {80, 14},
                                 {97, 38},
                                 {83, 49},
                                 {76, 41},
                                 {78, 93},
                                 {22, 93},
                                 {24, 41},
                                 {17, 49},
                                 {3, 38},
                                 {20, 14},
                                 {36, 8}});
        cloth.quadTo({50, 22}, {64, 8}).close();
        solid(canvas, cloth, color, 4);
        // The clip cuts off the outer half of the wide white strokes, so that collar and cuffs
        // follow the edge of the cloth exactly.
        canvas.clipped(cloth, [&] {
            canvas.fill(Path::polygon({{68, 30}, {76, 41}, {80, 95}, {64, 95}}), color.darker(0.5).withAlpha(0.25));
            canvas.stroke(withMirrorImage(Path::line({{3, 37}, {18, 48}})), white, 8);
            canvas.stroke(Path().moveTo({36, 8}).quadTo({50, 22}, {64, 8}), white, 9);
        });
    });
}

Canvas portrait(Color kit, int size, Complexion complexion)
{
    return onSquare(size, [&](Canvas& canvas) {
        const auto [skin, hair] = complexion;
        // The arms come before the shirt, whose sleeves cover their upper ends. They reach to 112,
        // beyond the square, and are cut off by the canvas.
        solid(canvas, withMirrorImage(Path::rect({13, 66, 12, 46}, 6)), skin, 1.5);
        // The shirt is drawn at full size, then reduced to 86 units. It ends at 35 + 86 = 121, so
        // the portrait is cut at the waist.
        canvas.drawIn(shirt(kit, size), {7, 35, 86, 86});
        solid(canvas, Path::rect({44, 34, 12, 14}, 6), skin.darker(0.12), 1.5);
        solid(canvas, withMirrorImage(Path::circle({35.5, 25}, 3)), skin, 1.5);
        solid(canvas, Path::rect({36, 7, 28, 34}, 14), skin, 1.5);
        // The hair runs over the top of the head and back along the forehead, so it must follow
        // the head and precede the brows.
        Path fringe = Path().moveTo({36, 23}).curveTo({28, 2}, {52, -2}, {60, 4}).quadTo({69, 8}, {64, 23});
        solid(canvas, fringe.lineTo({61, 14}).quadTo({50, 17}, {40, 13}).close(), hair, 1.5);
        canvas.fill(withMirrorImage(Path::ellipse({44.5, 24}, 1.5, 2)), ink);
        canvas.stroke(withMirrorImage(Path::line({{42, 20}, {47, 19.5}})), hair, 1.2);
        solid(canvas, Path().moveTo({44.5, 31}).quadTo({50, 39}, {55.5, 31}).close(), white, 1);
    });
}

Canvas facetedStar(Color color, int size)
{
    return onSquare(size, [&](Canvas& canvas) {
        // Below the middle, because a star with one tip up reaches 49 units upwards but less than
        // 40 downwards. This balances the space above and below.
        constexpr Point centre{50, 54};
        solid(canvas, Path::star(centre, 49, 26), color, 4);
        // Covers one half of the upper tip: from the centre to the tip, and on to the notch at 36
        // degrees and radius 26, which is (65.3, 33). Five turns shade the same side of each tip.
        // The numbers depend on the centre and radii above.
        const Path facet = Path::polygon({centre, {50, 5}, {65.3, 33}});
        for (int tip = 0; tip < 5; ++tip)
            canvas.fill(facet.rotated(72 * tip, centre), color.mixed(orange, 0.6).darker(0.1).withAlpha(0.4));
    });
}

Paint sheen(Color color)
{
    return Paint::vertical({{0, color.lighter(0.35)}, {0.5, color}, {1, color.darker(0.15)}});
}

Paint metallic(Color color, Rect box)
{
    // Both ends have y = 0, so the bands stand upright and just the box's left and right edges
    // count.
    return Paint::linear(
        {box.x, 0}, {box.right(), 0},
        {{0, color}, {0.25, color.lighter(0.75)}, {0.5, color}, {0.9, color.darker(0.28)}, {1, color.darker(0.1)}});
}

Paint glow(Point centre, double radius, Color color)
{
    // The fade is relative to the colour's own opacity: 0.8 at the centre becomes 0.32 at half the
    // radius and 0 at the rim.
    return Paint::radial(centre, radius, {{0, color}, {0.5, color.withAlpha(color.a * 0.4)}, {1, color.withAlpha(0)}});
}

Path shield(Rect box)
{
    // Drawn on a unit square, then scaled before it is moved; the other way round, the position
    // would be scaled as well.
    Path shape = Path().moveTo({0.5, 0}).quadTo({0.75, 0.1}, {1, 0.08}).lineTo({1, 0.5});
    shape.quadTo({0.98, 0.85}, {0.5, 1}).quadTo({0.02, 0.85}, {0, 0.5}).lineTo({0, 0.08}).quadTo({0.25, 0.1}, {0.5, 0});
    return shape.close().scaled(box.w, box.h).moved(box.x, box.y);
}

void solid(Canvas& canvas, const Path& shape, Color color, double edge)
{
    // The stroke is centred on the outline and the fill covers its inner half, so an edge of 4
    // shows 2 pixels, all of them outside the shape.
    canvas.stroke(shape, color.darker(0.62), edge);
    canvas.fill(shape, sheen(color));
}

void embossed(Canvas& canvas, const Path& shape, Color ground)
{
    // A dark copy lies lower by 6 percent of the height and shows as a thin edge beneath the pale
    // shape.
    canvas.fill(shape.moved(0, shape.bounds().h * 0.06), ground.darker(0.5));
    canvas.fill(shape, Paint::vertical(white, ground.lighter(0.82)));
}

void place(Canvas& canvas, const Canvas& object, Point centre, double degrees)
{
    // Larger objects cast softer, longer shadows. The division drops the remainder: a height of 46
    // gives 1, a height of 250 gives 6.
    const int blur = 1 + object.height() / 50;
    // The negative inset adds a margin of four blurs on all sides, so that the shadow is not cut
    // off. Being equal all round, it leaves the object's centre where the caller wants it.
    const Canvas shadowed =
        withShadow(object.cropped(object.box().inset(-4 * blur)), {blur * 0.6, blur * 1.2}, blur, ink.withAlpha(0.45));
    canvas.drawIn(shadowed, Rect::around(centre, shadowed.width(), shadowed.height()), degrees);
}

void sunburst(Canvas& canvas, Point centre, double radius, Color color)
{
    constexpr int rays = 14;
    // A ray opens about 12.6 degrees and the next starts 25.7 degrees further on, so light and
    // gaps are about equally wide. The glow has faded out at the radius, which hides the blunt
    // ends.
    const Path ray =
        Path::polygon({centre, centre + Point{radius, -radius * 0.11}, centre + Point{radius, radius * 0.11}});
    for (int i = 0; i < rays; ++i)
        canvas.fill(ray.rotated(360.0 * i / rays, centre), glow(centre, radius, color));
    canvas.fill(Path::circle(centre, radius), glow(centre, radius * 0.7, color));
}

void sparkle(Canvas& canvas, Point centre, double radius)
{
    canvas.fill(Path::circle(centre, radius), glow(centre, radius, white.withAlpha(0.6)));
    canvas.fill(Path::star(centre, radius, radius * 0.22, 4), white);
}

void ribbon(Canvas& canvas, Rect box, Color color)
{
    // For a ribbon of 708 by 108, the tails hang 17 pixels lower than the band and stick out 49 on
    // each side. They run on as far again beneath the band, which is drawn after them and hides
    // their inner ends.
    const double drop = box.h * 0.16, end = box.h * 0.45, top = box.y + drop;
    const Path tail = Path::polygon({{box.x, top},
                                     {box.x + 2 * end, top},
                                     {box.x + 2 * end, box.bottom()},
                                     {box.x, box.bottom()},
                                     {box.x + end * 0.55, (top + box.bottom()) / 2}});
    solid(canvas, tail, color.darker(0.25));
    solid(canvas, tail.scaled(-1, 1, box.centre()), color.darker(0.25));
    const Rect band{box.x + end, box.y, box.w - 2 * end, box.h - drop};
    solid(canvas, Path::rect(band, 4), color);
    for (double y : {band.y + 5, band.bottom() - 5})
        canvas.stroke(Path::line({{band.x + 4, y}, {band.right() - 4, y}}), color.lighter(0.55), 1.5);
}

Canvas asIcon(const Canvas& picture, int size)
{
    Canvas canvas(size, size);
    // Cropping to the ink makes icons fill their square whatever blank margin the picture had. The
    // inset and the pixel upwards keep room for the outline and the shadow: a size of 58 leaves 50
    // for the picture.
    canvas.drawIn(picture.cropped(picture.inkBounds()), canvas.box().inset(4).moved(0, -1));
    // The outline comes first, so that the shadow falls from the outlined shape.
    return withShadow(withOutline(canvas, 1, ink.withAlpha(0.8)), {0.5, 1.5}, 1, ink.withAlpha(0.45));
}

Canvas rounded(const Canvas& picture, double radius)
{
    Canvas canvas(picture.width(), picture.height());
    canvas.clipped(Path::rect(canvas.box(), radius), [&] { canvas.draw(picture); });
    return canvas;
}

} // namespace art
