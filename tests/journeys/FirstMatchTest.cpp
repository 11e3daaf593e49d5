/*
 * Plays a club's first matches through the match screen and checks when the lesson on the keys
 * appears and what it leaves behind. The fixture reopens the tutorial steps and arranges a short
 * match, which the tests steer or merely watch. A test starts the match and hands its promise to
 * expectLesson, which follows it from the waiting text through the tap and the result back to the
 * page. The last test takes the other path, where the stadium fails to load and the promise is
 * rejected.
 */
#include "game/controller/CAssets.h"
#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "support/game/MatchDay.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct TouchScreen : multiplatform::DeviceAPI {
    using DeviceAPI::DeviceAPI;
    bool isTactile() const override { return true; }
};

struct FirstMatchJourney : testing::Test, test::MatchDay {
    FirstMatchJourney()
    {
        // A step already marked complete would not show again, so both are reopened before each
        // test.
        for (const char* step : {VCMatchTutorial::step, VCMatchTutorial::controlsStep})
            game().tutorial->uncomplete(step);
        arrange(3);
    }

    // Member initialisers run after the MatchDay base and before the constructor's body, so this
    // is the count before a match is opened. A larger count later means that a screen left its
    // back handler behind.
    const int backHandlers = cmain().cui->back.size();

    bool done(const char* step) { return game().tutorial->isComplete(step); }
    bool crowdIsHeard() { return cmain().csounds->fx.isPlaying(CSounds::SOUND_MATCH_CROWD); }

    /// The step shows once, over one still and silent stadium, and the match follows its tap.
    void expectLesson(const Promise<>& played, const char* text)
    {
        // A failed ASSERT returns from this helper alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(advanceUntil([&] { return shows(text); }));
        // Two seconds go by and the match clock must still read 0, which tells a match that waits
        // for the tap from one that merely starts late.
        advance(2000);
        screenshot("match-tutorial");
        EXPECT_EQ(std::ranges::count_if(shown(), [](const auto* object) { return object->name == "canvas"; }), 1);
        EXPECT_EQ(match->time, 0);
        EXPECT_FALSE(crowdIsHeard());

        tap({640, 300});
        advance(1000);
        EXPECT_GT(match->time, 0);
        EXPECT_TRUE(crowdIsHeard());
        ASSERT_TRUE(await(played).resolved());
        tapNamed("continue");
        advance(1000);
        EXPECT_FALSE(find("canvas"));
        EXPECT_EQ(cmain().cui->back.size(), backHandlers);
    }
};

TEST_F(FirstMatchJourney, TheOpeningMatchExplainsTheKeysOnce)
{
    steer();
    VCMatchTutorial screen(cmain());
    ASSERT_TRUE(await(screen.start(match)).resolved());
    expectLesson(screen.firstMatch(match), "arrow keys");
    EXPECT_TRUE(done("firstMatchStart") && done("firstMatchEnd") && done("firstMatchDraw"));

    arrange(3);
    steer();
    EXPECT_TRUE(await(cmain().vcmatch->play(match)).resolved()) << "the next match needs no tap";
}

TEST_F(FirstMatchJourney, WhoeverWatchesFirstLearnsTheKeysAtTheFirstSteeredMatch)
{
    // Nobody steers here, so the lesson is the one for a spectator, and the score of 0:1 set in
    // advance leads to the defeat's own step.
    match->scores = {0, 1};
    expectLesson(cmain().vcmatch->play(match), "watch your team");
    EXPECT_TRUE(done("firstMatchDefeat"));

    arrange(3);
    steer();
    expectLesson(cmain().vcmatch->play(match), "arrow keys");
}

TEST_F(FirstMatchJourney, OnATouchScreenTheThumbsShowWithTheStepsOwnText)
{
    cmain().external.setDevice(std::make_shared<TouchScreen>(stage));
    steer();
    const Promise<> played = cmain().vcmatch->play(match);
    ASSERT_TRUE(advanceUntil([&] { return find("thumbs"); }));
    EXPECT_FALSE(find("keyboard"));
    expectLesson(played, "Run with the stick");
}

TEST_F(FirstMatchJourney, AFailedStartSkipsTheStepAndTheMatchTriesOnceMore)
{
    breakStadium();
    EXPECT_TRUE(await(cmain().vcmatch->play(match)).rejected());
    screenshot("match-tutorial-failed");
    EXPECT_TRUE(cmain().cassets->getAtlas("map"));
    EXPECT_EQ(cmain().cui->back.size(), backHandlers);
    EXPECT_FALSE(done("firstMatch") || done(VCMatchTutorial::controlsStep));
    EXPECT_TRUE(done("firstMatchStart"));
    EXPECT_FALSE(done("firstMatchEnd"));
}

} // namespace
} // namespace fc::game
