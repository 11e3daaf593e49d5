#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/viewcontroller/VCMenu.h"
#include "minigames/MiniGameTutorial.h"
#include "support/game/ManagerJourney.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct SoundsJourney : testing::Test, test::ManagerJourney {
    SoundsJourney()
    {
        startManager({}, [](server::World&, server::Squad&) {});
        // Its lesson would come over the options.
        game().tutorial->complete("help");
        goToTown();
    }

    double music() { return cmain().csounds->bg.heardAt(CSounds::SOUND_NEIGHBORHOOD); }

    void goToTown()
    {
        cmain().vcmenu->open(Entry::stadium);
        advance(600);
    }

    /// Through the options, as the player does.
    void switchMusic()
    {
        cmain().cui->showOptions();
        advance(500);
        tapNamed("lib.options.sound.bg");
        pressKey(Key::escape);
        advance(500);
    }
};

TEST_F(SoundsJourney, MusicSwitchedBackOnPlaysOverTheScreenOnShow)
{
    const double heard = music();
    ASSERT_GT(heard, 0);
    switchMusic();
    EXPECT_EQ(music(), 0);
    switchMusic();
    EXPECT_EQ(music(), heard);

    // Switched off, the town's loop starts in silence when the town shows again.
    switchMusic();
    openPage(Entry::league, "leaguePage");
    goToTown();
    switchMusic();
    EXPECT_EQ(music(), heard);

    // A page hides the town, and has no music of its own.
    openPage(Entry::league, "leaguePage");
    switchMusic();
    switchMusic();
    EXPECT_EQ(music(), 0);
    goToTown();
    EXPECT_EQ(music(), heard);
}

} // namespace
} // namespace fc::game
