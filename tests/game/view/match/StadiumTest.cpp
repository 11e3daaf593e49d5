/*
 * Steps the views of the stadium by hand and looks at the textures they then show. The assets of
 * the match are loaded before a test body runs, because the views and the checks both take their
 * pictures from them. Sprites read their MatchPlayer afresh as frames pass, so a test changes the
 * player first and then calls enterFrame or advances the clock.
 */
#include "game/controller/CAssets.h"
#include "game/view/match/stadium/Panel.h"
#include "game/view/match/stadium/VAds.h"
#include "game/view/match/stadium/VBench.h"
#include "game/view/match/stadium/VMatchPlayer.h"
#include "support/game/MatchDay.h"
#include "ui/controls/ProgressBar.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct StadiumTest : testing::Test, test::MatchDay {
    StadiumTest() { await(assets.loadMatch()); }

    CAssets& assets = *cmain().cassets;

    std::shared_ptr<VMatchPlayer> spriteOf(MatchPlayer& player)
    {
        // With the last point equal to the present one he has not moved, so the sprite starts
        // without a running direction.
        player.lastX = player.x;
        player.lastY = player.y;
        auto sprite = std::make_shared<VMatchPlayer>(cmain());
        sprite->setup(player);
        return sprite;
    }

    /// Of the drawn positions of that frame, the one that shows: negative when mirrored, and 0 for none.
    int positionShown(VMatchPlayer& sprite, std::string_view animation, int frame, int positions)
    {
        // Tries the drawings of that frame one by one against the texture on show. A negative
        // horizontal scale marks the mirrored one, for which the number is returned negated.
        const auto& image = get<scene::Image>("frame", &sprite);
        for (int position = 1; position <= positions; ++position)
            if (image.texture() == assets.player(true, animation, position, frame))
                return image.scaleX() < 0 ? -position : position;
        return 0;
    }
};

TEST_F(StadiumTest, ABoardIsWipedByItsOwnStripWhichThenRollsUp)
{
    VAds ads(cmain());
    ads.setW(1000);
    // The strip of the outgoing picture spreads over the board: 500 of 1000 wide at 1 s. At 2.55 s
    // it covers the full width, the new picture lies behind it, and it has rolled up to half its
    // height of 36. At 2.81 s it is gone.
    const struct {
        double time;
        const char* picture;
        const char* strip;
        Point stripSize;
    } moments[] = {{0, "ads/ads_4", nullptr},
                   {1, "ads/ads_4", "ads/ads_4_tile", {500, 36}},
                   {2.55, "ads/ads_1", "ads/ads_4_tile", {1000, 18}},
                   {2.81, "ads/ads_1", nullptr},
                   {6.3, "ads/ads_1", "ads/ads_1_tile", {250, 36}},
                   {24.2, "ads/ads_4", "ads/ads_4_tile", {500, 36}}};
    for (double now = 0; const auto& [time, picture, stripPicture, stripSize] : moments) {
        SCOPED_TRACE(time);
        // The table holds absolute times but enterFrame wants the step, so the former time is
        // exchanged for the new one: 2.55 - 1 = 1.55.
        ads.enterFrame(time - std::exchange(now, time));
        EXPECT_EQ(get<Panel>("board", &ads).texture(), assets.stadium(picture));
        const auto* strip = find<scene::Image>("strip", &ads);
        // Stops the test on a mismatch, so the checks below can rely on a strip being there when
        // one is expected.
        ASSERT_EQ(strip != nullptr, stripPicture != nullptr);
        if (strip) {
            EXPECT_EQ(strip->texture(), assets.stadium(stripPicture));
            EXPECT_LT((strip->naturalSize() - stripSize).length(), 1e-6);
        }
    }
}

TEST_F(StadiumTest, AStandKeepsItsFlagsApartWhereThereIsRoomAndComesToLife)
{
    VBench bench(cmain());
    // At width 1 there is no room to keep flags apart, and placing them must still come to an end.
    // The second width must replace them, or more than 20 would be counted.
    bench.setW(1);
    bench.setW(400);
    std::vector<Point> flags;
    for (const auto* object : shown(&bench)) {
        if (object->name != "flag")
            continue;
        // Distance is the sum of both offsets, so two flags may share a column if they are 20
        // apart in height.
        for (const Point other : flags)
            EXPECT_GE(std::abs(other.x - object->x()) + std::abs(other.y - object->y()), 20);
        flags.push_back(object->position());
    }
    EXPECT_EQ(flags.size(), 20U);

    int flashes = 0;
    for (int frame = 0; frame < 45; ++frame) {
        bench.enterFrame(1 / 60.0);
        // Counts the frames in which a flash is on show, out of 45 that make up 0.75 s.
        flashes += find("flash", &bench) != nullptr;
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(bench.spectators->texture(), assets.stadium("bench/02"));
}

TEST_F(StadiumTest, APlayerFacesHisRunOrElseTheBallUnlessHeIsDown)
{
    MatchPlayer& player = match->players[5];
    // The ball lies to his left and he is standing still, so he turns to it, which is the first
    // drawing mirrored.
    match->ball.place(player.point() + Point{-5, 0});
    player.state = State::shoot;
    const auto sprite = spriteOf(player);
    EXPECT_EQ(positionShown(*sprite, "shoot", 0, 3), -1);

    // Now he has moved, and the direction of his run counts for more than the ball.
    player.place(player.point() + Point{1, 2});
    sprite->enterFrame(0.11);
    EXPECT_EQ(positionShown(*sprite, "shoot", 3, 3), 3);

    // He stands still again with the ball on his left, but a fallen player does not turn and keeps
    // drawing 3.
    player.place(player.lastPoint());
    player.state = State::fall;
    sprite->enterFrame(5);
    EXPECT_EQ(positionShown(*sprite, "fall", 10, 3), 3) << "he stays on the last frame, as he fell";

    MatchPlayer& keeper = match->side(true).keeper();
    keeper.state = State::jump;
    const auto diver = spriteOf(keeper);
    // This move leads back towards his own goal, yet the drawing must not be mirrored.
    keeper.place(keeper.point() + Point{-1, 0.1});
    diver->enterFrame(0.05);
    EXPECT_EQ(positionShown(*diver, "goal_jump", 1, 2), 2) << "a keeper never turns to his own goal";
}

TEST_F(StadiumTest, ABarJumpsWhileHiddenAndRecoversLateWhileShown)
{
    MatchPlayer& player = match->players[5];
    const auto sprite = spriteOf(player);
    const auto& bar = get<ui::ProgressBar>("attack", sprite.get());
    EXPECT_DOUBLE_EQ(bar.parent()->y(), -get("frame", sprite.get()).height()) << "a frame's height above the feet";
    // The first frame lets the sprite notice the changed player before time passes, and the second
    // lets it show where that time has led.
    const auto run = [&](double milliseconds) {
        sprite->enterFrame(0);
        advance(milliseconds);
        sprite->enterFrame(0);
    };

    // While the bar is hidden the new value is there at once, and its fraction is cut: 10.9 shows
    // as 10.
    player.attack = 10.9;
    run(0);
    EXPECT_NEAR(bar.value(), 10, 1e-9);

    player.showValue = true;
    player.attack = 30;
    // After 950 ms the bar is fully visible but still at the old value, so the change can be seen
    // happening. Another 500 ms bring it to 30.
    run(950);
    EXPECT_EQ(bar.parent()->alpha(), 1);
    EXPECT_NEAR(bar.value(), 10, 1e-9);
    run(500);
    EXPECT_NEAR(bar.value(), 30, 1e-9);

    player.showValue = false;
    run(1600);
    EXPECT_EQ(bar.parent()->alpha(), 0);
}

} // namespace
} // namespace fc::game
