/*
 * Draws the advertising boards and the wall, and adds them to the caller's atlas. addBoards makes
 * two pictures for each sponsor: the full board, and a strip 8 units wide without logo or name.
 * Both take their background from paintPanel, which varies only from top to bottom, so a strip
 * continues its board without a visible step in colour.
 */
#include "baker/Artwork.h"
#include "baker/Palette.h"
#include "world/stadium/Stadium.h"

#include <fmt/format.h>

namespace world::stadium {

namespace {

using namespace palette;

constexpr int kBoardWidth = 220;
constexpr int kBoardHeight = 36;

struct Sponsor {
    const char* name;
    const char* logo;
    Color ground;
    Color ink;
};

// The place in this table sets the number in the picture names: the first entry becomes ads_1 and
// ads_1_tile. An entry put in the middle renumbers those after it.
constexpr Sponsor kSponsors[]{{"FIZZBERRY", "local_drink", red, white},
                              {"GULLWAY AIR", "flight", blue, white},
                              {"SUNNY CRUST", "local_pizza", yellow, navy},
                              {"VOLTOPIA", "flash_on", purple, 0xFFE860}};

void paintPanel(Canvas& canvas, double width, Color ground)
{
    canvas.fill(Path::rect({0, 0, width, kBoardHeight}), Paint::vertical(ground.lighter(0.2), ground.darker(0.14)));
    canvas.fill(Path::rect({0, 0, width, 2}), silver);
    canvas.fill(Path::rect({0, kBoardHeight - 2.5, width, 2.5}), ink);
}

Canvas board(const Sponsor& sponsor)
{
    return drawn(kBoardWidth, kBoardHeight, [&](Canvas& canvas) {
        paintPanel(canvas, kBoardWidth, sponsor.ground);
        // This ink is the palette's, not the sponsor's. The line starts at 2 to leave the silver
        // edge whole.
        canvas.fill(Path::rect({0, 2, 1, kBoardHeight - 2}), ink.withAlpha(0.4));
        canvas.fill(Path::circle({30, 18}, 13), sponsor.ink);
        // The half diagonal of an 18 unit square is about 12.7, so the logo stays inside the disc
        // of radius 13.
        canvas.fill(icon(sponsor.logo, Rect::around({30, 18}, 18, 18)), sponsor.ground);
        const Path name = lettering(sponsor.name, {52, 8, 150, 20}, "Roboto, Heavy Italic");
        canvas.fill(name.moved(1, 1.2), sponsor.ground.darker(0.4));
        canvas.fill(name, sponsor.ink);
    });
}

Canvas wall()
{
    constexpr int kWidth = 128, kHeight = 54;
    return drawn(kWidth, kHeight, [](Canvas& canvas) {
        canvas.fill(Path::rect({0, 0, kWidth, kHeight}), Paint::vertical(0xE4EAF4, 0x9FAECB));
        const Rect banner{8, 13, kWidth - 16, 31};
        canvas.fill(Path::rect(banner, 3), Paint::vertical(0x2560B8, navy));
        canvas.fill(icon("sports_soccer", Rect::around(banner.centre(), 21, 21)), white);
        for (const double x : {-40, -23, 23, 40})
            canvas.fill(Path::star(banner.centre() + Point{x, 0}, 6, 2.7), yellow);
        canvas.fill(Path::rect({0, 0, kWidth, 6}), Paint::vertical(white, silver));
        canvas.fill(Path::rect({0, 6, kWidth, 2}), ink.withAlpha(0.25));
        canvas.fill(Path::rect({0, 8, 1, kHeight}), ink.withAlpha(0.25));
        canvas.fill(Path::rect({0, kHeight - 4, kWidth, 4}), 0x56668A);
    });
}

} // namespace

void addBoards(Atlas& atlas)
{
    for (int number = 1; const Sponsor& sponsor : kSponsors) {
        atlas.addUntrimmed(fmt::format("ads/ads_{}", number), board(sponsor));
        // The number grows only here, after the board has used it, so both names of a sponsor
        // carry the same one.
        atlas.addUntrimmed(fmt::format("ads/ads_{}_tile", number++),
                           drawn(8, kBoardHeight, [&](Canvas& canvas) { paintPanel(canvas, 8, sponsor.ground); }));
    }
    atlas.addUntrimmed("wall", wall());
}

} // namespace world::stadium
