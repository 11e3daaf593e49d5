/*
 * Checks which textures can be had before, during and after a match is loaded, and which quality
 * index a screen size leads to.
 */
#include "game/controller/CAssets.h"
#include "game/controller/play/MatchQuality.h"
#include "support/game/Journey.h"

#include <gtest/gtest.h>

namespace fc::test {

struct GameAssets : testing::Test, Journey {};

TEST_F(GameAssets, TheCityAndTheMatchTakeTurns)
{
    start({.local = true});
    game::CAssets& assets = *cmain().cassets;
    EXPECT_TRUE(assets.building("main", 4));
    EXPECT_TRUE(assets.building("shop", 4));

    ASSERT_TRUE(await(assets.loadMatch()).resolved());
    // Heading -3 uses the picture of position 3, and the frame number is padded to two digits.
    EXPECT_EQ(assets.player(false, "run", -3, 7), assets.getAtlasTexture("player_red", "run/position_3/07"));
    EXPECT_NE(assets.player(true, "run", 3, 7), assets.player(false, "run", 3, 7));

    assets.unloadMatch();
    // The lookup after unloading reports an error, so it is announced first; the texture then
    // comes back empty.
    expectError("missing texture player_red");
    EXPECT_FALSE(assets.player(false, "run", 3, 7));
}

TEST(MatchQuality, FallsWithTheScreenAndTheDevice)
{
    // A false flag raises the index by one, from 0 to 1 for this size.
    EXPECT_EQ(game::chooseMatchQuality({1280, 720}, true), 0u);
    EXPECT_EQ(game::chooseMatchQuality({1280, 720}, false), 1u);
    EXPECT_EQ(game::chooseMatchQuality({900, 1600}, true), 1u);
    EXPECT_EQ(game::chooseMatchQuality({1600, 900}, false), 2u);
    EXPECT_EQ(game::chooseMatchQuality({1920, 1080}, true), 2u);
}

} // namespace fc::test
