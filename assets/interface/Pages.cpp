// Full-screen backdrops. "pages" is shown at twice its size, which suits pictures that should stay out of focus.

#include "interface/Scenery.h"
#include "interface/Sections.h"

namespace art {
namespace {

constexpr int pageWidth = 960, pageHeight = 540;

/// Softens and shades a scene so that white text reads on it.
Canvas backdrop(const Canvas& scene, int blur, double topShade, double bottomShade)
{
    // The scene is blurred first and shaded afterwards. The tint runs from the plain shade at the
    // top to a darker one at the bottom, each with its own opacity.
    constexpr Color shade = 0x0A55D0;
    return tinted(blurred(scene, blur),
                  Paint::vertical(shade.withAlpha(topShade), shade.darker(0.4).withAlpha(bottomShade)));
}

/// The pitch lies under the formation's cards, which stand right of the help column.
Canvas strategyPage()
{
    Canvas canvas(pageWidth, pageHeight);
    drawGround(canvas, 74);
    // The near edge is 900 wide around x = 582 and so reaches from 132 to 1032, past the right
    // side of the page, while the far edge, 282 to 882, fits.
    drawPitch(canvas, {582, 432, 88, 900, 600}, 2);
    return tinted(canvas, Paint::radial({582, 250}, 640, {{0.3, ink.withAlpha(0.05)}, {1, ink.withAlpha(0.6)}}));
}

Canvas playerBackdrop()
{
    Canvas canvas = backdrop(stadiumScene(490, 325, 0.62), 2, 0.62, 0.78);
    sunburst(canvas, {88, 85}, 260, sky.withAlpha(0.35));
    return rounded(canvas, 4);
}

Canvas matchResult()
{
    Canvas canvas = backdrop(stadiumScene(525, 215, 0.62), 1, 0.6, 0.3);
    // Darkens the middle and is gone 170 pixels out, so the left and right ends of the picture
    // keep their brightness.
    canvas.fill(Path::rect(canvas.box()), glow(canvas.box().centre(), 170, ink.withAlpha(0.6)));
    return rounded(canvas, 6);
}

Canvas leagueReward()
{
    Canvas canvas = backdrop(stadiumScene(310, 110, 0.75), 1, 0.3, 0.3);
    sunburst(canvas, {155, 50}, 150, yellow.lighter(0.5));
    confetti(canvas, 70);
    place(canvas, motif("money", 36), {108, 85}, -12);
    place(canvas, motif("premium", 38), {202, 85}, 12);
    place(canvas, trophy(gold, 98), {155, 55});
    return rounded(canvas, 5);
}

Canvas titleLogo()
{
    constexpr auto font = "Roboto Condensed, Bold Italic";
    Canvas canvas(1100, 700);
    const Rect crest{320, 20, 460, 470};
    solid(canvas, shield(crest), gold, 10);
    solid(canvas, shield(crest.inset(22)), blue, 6);
    // The rays reach 320 pixels out but the inner shield is 416 wide, so they have to be clipped
    // to it.
    canvas.clipped(shield(crest.inset(22)), [&] { sunburst(canvas, {550, 215}, 320, white.withAlpha(0.6)); });
    place(canvas, motif("ball", 280), {550, 215});
    ribbon(canvas, {250, 520, 600, 150}, red);
    // At size 60 the stars end where the box of the word between them begins and ends, at 400 and
    // 700.
    for (const double x : {370, 730})
        place(canvas, facetedStar(gold, 60), {x, 582});

    auto word = [&](const std::string& text, Rect box, const Paint& paint, double edge) {
        const Path letters = lettering(text, box, font);
        // A stroke lies half outside the outline and half inside. The fill comes last and covers
        // the inner half, so an edge of 34 shows as 17. The ink copy is lowered by 0.35 of the
        // edge, here 11.9, and shows below the navy one.
        canvas.stroke(letters.moved(0, edge * 0.35), ink, edge);
        canvas.stroke(letters, navy, edge);
        canvas.fill(letters, paint);
    };
    word("CLUB", {400, 548, 300, 84}, Paint::vertical(white, silver), 12);
    word("FOOTBALL", {50, 340, 1000, 175}, Paint::vertical({{0, 0xFFF9C8}, {0.45, yellow}, {1, orange}}), 34);
    return canvas;
}

Canvas splashBackground()
{
    Canvas canvas = stadiumScene(1920, 1080, 0.6);
    sunburst(canvas, {960, 360}, 760, white.withAlpha(0.7));
    place(canvas, titleLogo(), {960, 420});
    return tinted(canvas, Paint::vertical({{0.65, ink.withAlpha(0)}, {1, ink.withAlpha(0.45)}}));
}

Canvas brand()
{
    Canvas canvas(280, 64);
    solid(canvas, shield({8, 6, 44, 50}), gold);
    embossed(canvas, icon("sports_esports", {15, 17, 30, 24}), gold);
    canvas.fill(lettering("TARNWICK", {64, 14, 208, 34}), white);
    return withShadow(canvas, {1, 2}, 1, ink.withAlpha(0.7));
}

/// The bar and its trough have one size, since the bar is revealed over the trough.
void bakeLoadingBar(const std::filesystem::path& folder)
{
    Canvas trough(640, 48), bar(640, 48);
    // The rim is 4 wide on a path inset by 2, so it fills the outer 4 pixels. The bar starts at 7,
    // which leaves a gap of 3. Both radii are half the height of their shape, 44 and 34, which
    // makes the ends round.
    const Path outer = Path::rect(trough.box().inset(2), 22), inner = Path::rect(bar.box().inset(7), 17);
    trough.fill(outer, Paint::vertical(ink, navy));
    trough.stroke(outer, white, 4);
    trough.save(folder / "bar_background.png");

    bar.fill(inner, Paint::vertical({{0, yellow.lighter(0.6)}, {0.4, yellow}, {1, orange}}));
    bar.clipped(inner, [&] {
        // Each slanted stripe is 22 wide and the step is 44, so stripes and gaps are equal.
        for (double x = 0; x < bar.width(); x += 44)
            bar.fill(Path::polygon({{x, 48}, {x + 24, 0}, {x + 46, 0}, {x + 22, 48}}), white.withAlpha(0.22));
    });
    bar.save(folder / "bar.png");
}

} // namespace

void addPages(Atlas& atlas)
{
    atlas.addUntrimmed("menu", backdrop(stadiumScene(pageWidth, pageHeight, 0.62), 2, 0.16, 0.12));
    // The share sets the horizon: 0.42 puts it at y = 227 of 540 and shows much grass, while 0.78
    // below puts it at 421.
    atlas.addUntrimmed("match", backdrop(stadiumScene(pageWidth, pageHeight, 0.42), 2, 0.42, 0.22));
    atlas.addUntrimmed("background", backdrop(stadiumScene(pageWidth, pageHeight, 0.78), 3, 0.34, 0.36));
    atlas.addUntrimmed("strategy", strategyPage());
    atlas.addUntrimmed("player", playerBackdrop());
    atlas.addUntrimmed("match_result", matchResult());
    atlas.addUntrimmed("league_reward", leagueReward());
}

void addHalfPitch(Atlas& atlas)
{
    // Six pixels to the metre, seen from almost straight above, with the goal at the left.
    Canvas canvas(300, 402);
    canvas.fill(Path::rect(canvas.box()), Paint::linear({}, {300, 0}, {{0, grass.mixed(darkGreen, 0.5)}, {1, grass}}));
    // The far edge must differ a little from the near one, since project() divides by their
    // difference and equal widths would give 0 / 0. The pitch is centred on x = 300, the right
    // border, so the halfway line ends the picture and the other half falls outside it.
    drawPitch(canvas, {300, 398, 4, 592, 591.9, true}, 4);
    atlas.addUntrimmed("field_half", canvas);
}

void bakeSplash(const std::filesystem::path& folder)
{
    splashBackground().save(folder / "background.png");
    brand().save(folder / "brand.png");
    bakeLoadingBar(folder);
}

} // namespace art
