/*
 * Adds a default flag and one flag for each listed country to the atlas, named after the country's
 * code. The cloth comes from an SVG file or is drawn here, and passes through finished, so that
 * all share the same corners, folds and edge.
 */
#include "baker/Countries.h"
#include "interface/Sections.h"

namespace art {
namespace {

constexpr int flagWidth = 96, flagHeight = 72;
const std::filesystem::path flagFolder = "/usr/share/iso-flags-svg/country-4x3";

/// Rounds the corners and adds the folds of a flag in the wind.
Canvas finished(const Canvas& cloth)
{
    // withAlpha replaces the opacity and does not multiply it: the middle folds have 0.05 and
    // 0.14, whatever is set here.
    const Color light = white.withAlpha(0.22), shade = ink.withAlpha(0.16);
    const Paint folds =
        Paint::linear({}, {flagWidth, flagHeight * 0.5},
                      {{0, light}, {0.3, shade.withAlpha(0.05)}, {0.55, light.withAlpha(0.14)}, {1, shade}});
    Canvas canvas = rounded(tinted(cloth, folds), 8);
    // Inset by half its width, so that the line stays whole inside the canvas.
    canvas.stroke(Path::rect(canvas.box().inset(1), 7), ink.withAlpha(0.55), 2);
    return canvas;
}

/// The flag package has none for this former country.
Canvas netherlandsAntilles()
{
    Canvas canvas(flagWidth, flagHeight);
    canvas.fill(Path::rect(canvas.box()), white);
    canvas.fill(Path::rect({38, 0, 20, 72}), 0xDC171D);
    canvas.fill(Path::rect({0, 24, 96, 24}), 0x012A87);
    for (const Point star : {Point{48, 29}, {48, 43}, {32, 35}, {64, 35}, {56, 39}})
        canvas.fill(Path::star(star, 3.6, 1.5), white);
    return canvas;
}

Canvas noCountry()
{
    Canvas canvas(flagWidth, flagHeight);
    canvas.fill(Path::rect(canvas.box()), blue);
    // A diagonal band from corner to corner, with the ball placed over its middle.
    canvas.fill(Path::polygon({{0, 72}, {0, 54}, {72, 0}, {96, 0}, {96, 18}, {24, 72}}), yellow);
    place(canvas, motif("ball", 46), canvas.box().centre());
    return canvas;
}

} // namespace

void addFlags(Atlas& atlas)
{
    atlas.add("flags/default", finished(noCountry()));
    // The code also names the SVG file, so its spelling must match the package's.
    for (const Country& country : countries())
        atlas.add("flags/" + country.code,
                  finished(country.code == "an" ? netherlandsAntilles()
                                                : svg(flagFolder / (country.code + ".svg"), flagWidth, flagHeight)));
}

} // namespace art
