/*
 * Plays football matches through the game's own screens on a clock that the tests move forward,
 * and checks what the player sees against the match model behind it. A match is started by a
 * friendly, by kickOff or by the view controller's play; its screen then takes the city's place
 * until a promise settles, and the city must be back by then. The tests find controls by name, tap
 * them, and compare labels, sprites, sounds and the promise with the fixture's match. Where a
 * match is arranged, this comes before the kick-off, and time passes only as a test advances
 * frames or awaits a promise.
 */
#include "foundation/log/Log.h"
#include "game/controller/CAssets.h"
#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/match/CMatchRunner.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/controller/team/CTeam.h"
#include "game/model/league/League.h"
#include "game/view/match/VMatchResultDialog.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "game/view/match/stadium/VStadium.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/server/MiniGamePolling.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/scene/render/DrawList.h"
#include "support/game/MatchDay.h"
#include "support/rules/TestRules.h"
#include "ui/controls/Button.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

namespace fc::game {
namespace {

struct MatchJourney : testing::Test, test::MatchDay {
    VStadium& stadium() { return get<VStadium>("stadium"); }
    scene::DisplayContainer& canvas() { return get<scene::DisplayContainer>("canvas"); }
    std::string label(const char* button) { return get<ui::Button>(button).textLabel(); }
    // The stadium's pivot is in pixels; converting it to metres lets tests compare it with places
    // on the pitch and hand it back to setCamera with an offset.
    Point camera() { return pitchPixels::toMetres({stadium().pivotX(), stadium().pivotY()}); }

    // City and match screens exclude each other here: the map atlas is loaded again, the stadium's
    // is released, and the polling that stops during a match runs once more.
    void expectCity()
    {
        EXPECT_FALSE(find("canvas"));
        EXPECT_TRUE(cmain().cassets->getAtlas("map"));
        EXPECT_FALSE(cmain().cassets->getAtlas("stadium"));
        EXPECT_TRUE(cmain().polling->isPolling());
    }

    // Compares positions, not identities, because the order of the canvas's children follows depth
    // and says nothing about which player a sprite belongs to. The ASSERT leaves only this helper,
    // so the calling test carries on after it.
    void expectSpritesOnTheirModels()
    {
        std::vector<Point> places{pitchPixels::of(match->ball.point())};
        for (const MatchPlayer& player : match->players)
            places.push_back(pitchPixels::of(player.point()));
        ASSERT_EQ(canvas().numChildren(), 23);
        double lastY = -infinity;
        for (const auto& sprite : canvas().children()) {
            EXPECT_NE(std::ranges::find(places, sprite->position()), places.end());
            // One pixel of disorder is allowed: after a sprite at y 300, one at 299.5 passes and
            // one at 299 fails. Starting from minus infinity lets the first sprite pass.
            EXPECT_GT(sprite->y(), lastY - 1) << "what is nearer is drawn later";
            lastY = sprite->y();
        }
        const auto isShadow = [](const auto* object) { return object->name == "ballShadow"; };
        EXPECT_EQ(std::ranges::count_if(shown(), isShadow), 1);
        EXPECT_EQ(get("ballShadow").position(), pitchPixels::of(match->ball.point()));
    }
};

TEST_F(MatchJourney, AFriendlyTakesTheCitysPlaceAndGivesItBackUnderTheResult)
{
    // Compared again at the end, so that each back handler added for the match or its result must
    // have been removed.
    const int backHandlers = cmain().cui->back.size();
    const auto played = firstTeam().cmatches->playFriendly(test::makeTeam("-901"));
    ASSERT_TRUE(advanceUntil([&] { return find("canvas"); }));
    EXPECT_FALSE(cmain().cassets->getAtlas("map"));
    EXPECT_FALSE(cmain().polling->isPolling());
    EXPECT_FALSE(find("pad"));

    advance(200);
    EXPECT_TRUE(cmain().csounds->fx.isPlaying(CSounds::SOUND_MATCH_CROWD));
    pressKey(Key::escape);
    // Two taps lead from x1 through x2 to x4, which shortens the wait for full time.
    tap(get("speed"));
    tap(get("speed"));
    std::string clock;
    bool triedToFinish = false;
    while (find("canvas") && !find("matchResult")) {
        clock = label("clock");
        // The exchange runs only once the clock shows 90:00, and yields false just the first time,
        // so finish is tapped once however many frames the full clock stays up.
        if (clock == "90:00" && !std::exchange(triedToFinish, true))
            tap(get("finish"));
        // Frames pass after the label is read, so when the loop ends the variable still holds the
        // last clock seen before the result appeared.
        frames();
    }
    EXPECT_EQ(clock, "90:00") << "the full clock shows before the result covers it";
    EXPECT_FALSE(find("accept")) << "what has ended cannot be finished";
    EXPECT_TRUE(cmain().csounds->fx.isPlaying(CSounds::SOUND_MATCH_END));

    ASSERT_TRUE(await(played).resolved());
    expectCity();
    EXPECT_FALSE(cmain().csounds->fx.isPlaying(CSounds::SOUND_MATCH_CROWD));
    const auto& scores = played.value()->scores;
    EXPECT_TRUE(shows(fmt::format("{} - {}", scores[0], scores[1])));
    tapNamed("continue");
    advance(1000);
    EXPECT_FALSE(find("matchResult"));
    EXPECT_EQ(cmain().cui->back.size(), backHandlers);
}

TEST_F(MatchJourney, TheSpritesAndTheCameraFollowThePlay)
{
    arrange(120);
    kickOff();
    // Read before any further time is advanced, while the camera has had no play to follow.
    EXPECT_EQ(camera(), pitch::center);
    advance(300);
    screenshot("match-kick-off");
    EXPECT_TRUE(advanceUntil([&] { return cmain().csounds->fx.isPlaying(CSounds::SOUND_MATCH_START); }, 2000));

    const auto keeperDives = [&](bool home) { return match->side(home).keeper().state == State::jump; };
    // The match is not restarted between moments: each is sought from where the previous one left
    // off, so their order matters. The conditions read the live match through references.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"match-open-play", [&] { return match->time > 8; }},
        {"match-shot", [&] { return match->ball.attack > 0 && !match->ball.player; }},
        {"match-save", [&] { return keeperDives(true) || keeperDives(false); }},
        {"match-goal", [&] { return !match->events.empty(); }}};
    for (const auto& [picture, hasCome] : moments) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(playUntil(hasCome));
        frames(10);
        screenshot(picture);
        expectSpritesOnTheirModels();
        // The ball's shadow inside the 1280 by 720 window shows that the camera has kept up with
        // the play.
        EXPECT_TRUE((Rect{0, 0, 1280, 720}.contains(centerOf(get("ballShadow")))));
        EXPECT_LE(stage.paintFrame().commands.size(), 40U);
    }

    // The zoom depends on how far the camera is sent, and not in one direction: no shift gives
    // about 1.79, 6 metres about 2.08, and 30 metres 1.25. The starting point is read anew on each
    // pass.
    for (const auto& [metres, zoom] : {std::pair{0.0, 2.5 / 1.4}, {6.0, 2.5 / 1.2}, {30.0, 1.25}}) {
        cmain().vcmatch->setCamera(camera() + Point{metres, 0});
        EXPECT_NEAR(stadium().scale(), zoom, 1e-9);
    }
}

TEST_F(MatchJourney, SpeedPauseAndSeekingLeaveTheResultAlone)
{
    // Plays the match to its end without a screen to learn the result. The pair holds copies, and
    // arrange() must then set up the same match again, or the last comparison would mean nothing.
    CMatchRunner(*match).runTo();
    const auto expected = std::pair(match->scores, match->ball.point());
    arrange();
    const auto played = kickOff();

    advance(4000);
    tap(get("backward"));
    // About 4 seconds have been played and a jump is 10, so going back stops at the start.
    EXPECT_LT(match->time, 0.1);
    for (const auto& [text, speed] : {std::pair{"x2", 2.0}, {"x4", 4.0}, {"x0.5", 0.5}, {"x1", 1.0}}) {
        tap(get("speed"));
        EXPECT_EQ(label("speed"), text);
        const double before = match->time;
        advance(1000);
        // A second of real time must add the chosen speed to the match time: at x4 it grows by 4,
        // give or take 0.1.
        EXPECT_NEAR(match->time - before, speed, 0.1);
    }

    tap(get("pause"));
    // Leaves time for anything still moving after the tap to settle, since whole frames are
    // compared next.
    advance(2000);
    const scene::DrawList frozen = stage.paintFrame();
    const double pausedAt = match->time;
    advance(1000);
    EXPECT_TRUE(stage.paintFrame() == frozen);

    tap(get("forward"));
    tap(get("forward"));
    tap(get("backward"));
    // Two jumps forward and one back leave a net gain of 10. The match is still paused, so the
    // seeking itself has to move the sprites checked below.
    EXPECT_NEAR(match->time, pausedAt + 10, 0.05);
    expectSpritesOnTheirModels();

    tap(get("pause"));
    cmain().vcmatch->setSpeed(4);
    ASSERT_TRUE(await(played).resolved());
    EXPECT_EQ(std::pair(match->scores, match->ball.point()), expected);
}

TEST_F(MatchJourney, APausedMatchTakesNoOrder)
{
    // A reference to the live input, whereas the copy taken during the pause keeps the old values
    // for comparison.
    Input& steered = steer();
    kickOff();
    advance(2000);
    const Point spot = centerOf(stadium()) + Point{150, 80};

    tap(get("pause"));
    advance(500);
    const Input before = steered;
    tap(spot);
    pressKey(Key::space);
    advance(500);
    EXPECT_FALSE(steered.pass);
    EXPECT_EQ(steered.point, before.point);

    // Resumed, it takes the same touch at once.
    tap(get("pause"));
    frames(2);
    tap(spot);
    // The same spot now changes the target, which proves that the earlier tap was ignored because
    // of the pause and not because of where it fell.
    EXPECT_NE(steered.point, before.point);
}

TEST_F(MatchJourney, TheCrowdIsHeardAgainWhenTheEffectsAreSwitchedBackOn)
{
    arrange();
    kickOff();
    advance(1000);
    CSounds& sounds = *cmain().csounds;
    const double heard = sounds.fx.heardAt(CSounds::SOUND_MATCH_CROWD);
    // Without this the test could pass on silence, as zero before would equal zero after.
    ASSERT_GT(heard, 0);
    sounds.setFxEnabled(false);
    EXPECT_EQ(sounds.fx.heardAt(CSounds::SOUND_MATCH_CROWD), 0);
    sounds.setFxEnabled(true);
    EXPECT_EQ(sounds.fx.heardAt(CSounds::SOUND_MATCH_CROWD), heard);
}

TEST_F(MatchJourney, FinishAsksAndThenSimulatesTheRest)
{
    steer();
    const auto played = kickOff();
    tapNamed("finish");
    advance(1000);
    EXPECT_TRUE(match->paused);
    screenshot("match-finish");
    pressKey(Key::escape);
    advance(1000);
    EXPECT_FALSE(match->paused);
    EXPECT_FALSE(played.completed());

    tapNamed("finish");
    tapNamed("accept");
    // The promise resolves within 3 seconds because the remaining play is computed, not shown.
    ASSERT_TRUE(advanceUntil([&] { return played.resolved(); }, 3000));
    EXPECT_TRUE(match->completed());
    expectCity();
    advance(1000);
    EXPECT_TRUE(find("matchResult"));
    EXPECT_FALSE(find("loading"));
}

TEST_F(MatchJourney, AStadiumThatFailsToLoadGivesTheCityBackAndNoResult)
{
    breakStadium();
    const int backHandlers = cmain().cui->back.size();
    EXPECT_TRUE(await(cmain().vcmatch->play(match)).rejected());
    frames(2);
    expectCity();
    EXPECT_EQ(cmain().cui->back.size(), backHandlers);
    EXPECT_TRUE(shows("The match could not be loaded"));
    EXPECT_FALSE(match->completed());
    EXPECT_FALSE(find("matchResult"));
}

TEST_F(MatchJourney, TwentyTripsLeaveNothingBehind)
{
    // Pointers to const void let matches, stadiums and controls share one list without keeping any
    // of them alive.
    std::vector<std::weak_ptr<const void>> leftovers;
    std::vector<scene::Texture> textures;
    // The heap in use, less the two copies of the log, which keep all of it by design.
    const auto heldBytes = [&] {
        return static_cast<double>(mallinfo2().uordblks - Log::traces().capacity() - log.capacity());
    };
    double heldAfterWarmUp = 0;
    for (int trip = 0; trip < 20; ++trip) {
        arrange(0.5);
        const Promise<> played = cmain().vcmatch->play(match, false);
        ASSERT_TRUE(advanceUntil([&] { return find("canvas"); }));
        // A weak pointer keeps the memory of what make_shared made, so the later trips are watched by the heap alone.
        if (trip < 5) {
            leftovers.insert(leftovers.end(), {match, stadium().shared_from_this(), get("player").shared_from_this(),
                                               get("pause").shared_from_this()});
            textures.push_back(get<scene::Image>("frame").texture());
        }
        ASSERT_TRUE(await(played).resolved());
        // The fifth trip is the last one watched by weak pointers, so the baseline includes their
        // memory. The 15 trips after it may add 4096 bytes each, 61440 in all.
        if (trip == 4)
            heldAfterWarmUp = heldBytes();
    }
    // A trip leaves a kilobyte or two behind (cancelled timers that are not yet due, among them those of silent loops),
    // where a kept match or stadium is several times more.
    EXPECT_LT(heldBytes() - heldAfterWarmUp, 15 * 4096.0) << "memory grows from trip to trip";
    arrange();
    advance(2000);
    expectCity();
    EXPECT_TRUE(std::ranges::all_of(leftovers, [](const auto& object) { return object.expired(); }));
    EXPECT_TRUE(std::ranges::none_of(textures, [](const auto& texture) { return bool(texture); }));
}

TEST_F(MatchJourney, NoticesWaitUntilTheMatchHasGone)
{
    const auto notify = [&](int id, double delay, const char* title) {
        device().mobileServices.scheduleNotification(
            {.id = id, .fireTime = clock.wallTime() + delay, .title = title, .message = "Come back!"});
    };
    notify(1, 0, "Your builders are idle");
    ASSERT_TRUE(advanceUntil([&] { return find("banner"); }, 1000));
    notify(2, 3000, "Your bid was beaten");

    arrange(20);
    const auto played = kickOff();
    advance(500);
    screenshot("match-notice-waits");
    bool covered = false;
    while (find("canvas") && !HasFailure()) {
        // Stays true once a banner has been seen in any frame, even if it goes again before the
        // match ends.
        covered = covered || find("banner");
        frames();
    }
    EXPECT_FALSE(covered) << "a notice lay over the match's header";
    ASSERT_TRUE(await(played).resolved());
    EXPECT_TRUE(advanceUntil([&] { return shows("Your builders are idle"); }, 2000));
    EXPECT_TRUE(advanceUntil([&] { return shows("Your bid was beaten"); }, 10000));
}

TEST_F(MatchJourney, ARebootInTheMiddleOfAMatchKeepsNoNoticeAway)
{
    kickOff();
    // The reboot cuts the match off before its normal end, so whatever held notices back must not
    // outlast it.
    game().booter->reboot();
    ASSERT_TRUE(awaitReady());
    device().mobileServices.scheduleNotification(
        {.id = 1, .fireTime = clock.wallTime(), .title = "Your builders are idle"});
    EXPECT_TRUE(advanceUntil([&] { return shows("Your builders are idle"); }, 2000));
}

TEST_F(MatchJourney, TheResultTellsTheOutcomeAndPaysWhenItCloses)
{
    const auto league = std::make_shared<League>();
    league->local = true;
    me().team->league = league;
    // The scores are written straight into the model, so no match is played. Home goals come
    // first: 3 to 1 is a victory, 0 to 4 a defeat. The heights also name the screenshots, since
    // "draw" occurs twice.
    const struct {
        int type, home, away;
        bool rewarded;
        const char* outcome;
        double height;
    } cases[] = {{0, 2, 2, false, "draw", 720},
                 {1, 3, 1, true, "victory", 780},
                 {1, 1, 1, false, "draw", 760},
                 {1, 0, 4, true, "defeat", 820}};
    for (const auto& [type, home, away, rewarded, outcome, height] : cases) {
        match->type = type;
        match->scoreDom = home;
        match->scoreExt = away;
        Reward reward;
        reward.premium = 5;
        const double premium = me().premium();
        cmain().vcmatch->showResult(match, rewarded ? std::optional(reward) : std::nullopt);
        advance(1000);
        screenshot(fmt::format("match-result-{}", height));
        EXPECT_EQ(get<scene::Image>("outcome").texture(), cmain().cassets->ui(outcome));
        EXPECT_EQ(get<VMatchResultDialog>().h(), height);
        // The reward of 5 is not yet paid while the dialog is open; it has arrived once
        // resultClosed resolves, and a case without a reward adds 0.
        EXPECT_EQ(me().premium(), premium);

        tapNamed("continue");
        ASSERT_TRUE(await(cmain().vcmatch->resultClosed()).resolved());
        EXPECT_EQ(me().premium(), premium + (rewarded ? 5 : 0));
    }
}

} // namespace
} // namespace fc::game
