/*
 * Loads atlases, textures, fonts, skeletons and language files through the game's asset store and
 * checks when they are shared, reloaded and disposed. The fixture writes small pictures and region
 * lists into the bundle before it boots. Loads return promises that the tests await, and the
 * textures are handles that turn empty once their picture is disposed. The last two tests use an
 * AssetCache directly, to control the order of arrivals and failures.
 */
#include "minigames/assets/MiniGameAssetsAnimated.h"

#include "platform/runtime/Bitmap.h"
#include "platform/scene/skeleton/SkeletonData.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

// One region name ends in .png and the other does not; textures are asked for without the ending
// in both cases.
constexpr const char* regions =
    R"(<TextureAtlas><SubTexture name="anim/ball.png" x="0" y="0" width="8" height="4"/>
                     <SubTexture name="anim/net" x="0" y="4" width="8" height="4"/></TextureAtlas>)";

struct AssetsTest : testing::Test, test::ScriptedGame {
    AssetsTest()
    {
        // The same files serve the SD and HD folders, so differences between the definitions come
        // from the loader and not from the data.
        for (const std::string name : {"SD/ui", "HD/ui", "SD/fonts/main"}) {
            Files::write(Files::bundle("assets/" + name + ".xml"), regions);
            test::savePng(Bitmap(16, 16), Files::bundle("assets/" + name + ".png"));
        }
        boot();
    }

    // The cast is unchecked and relies on the scripted game having made the animated kind of
    // assets.
    MiniGameAssetsAnimated& assets() { return static_cast<MiniGameAssetsAnimated&>(*game().assets); }
};

TEST_F(AssetsTest, AnAtlasIsLoadedOnceAndItsUnloadEmptiesItsTextures)
{
    const auto loading = assets().loadAtlas("ui");
    // A second request during the load gets the same promise instead of starting another load.
    EXPECT_TRUE(assets().loadAtlas("ui") == loading);
    await(loading);
    const auto ball = assets().getAtlasTexture("ui", "anim/ball");
    EXPECT_EQ(ball.width(), 8);
    EXPECT_FALSE(assets().getAtlasTexture("ui", "unknown") || assets().getAtlasTexture("unknown", "anim/net"));

    assets().unloadAtlas("ui");
    // The handle taken before the unload turns empty too, so a holder can notice that its texture
    // is gone.
    EXPECT_FALSE(ball || assets().getAtlas("ui"));
}

TEST_F(AssetsTest, TheDefinitionChoosesTheFolderAndMultipliesTheScale)
{
    assets().setDefinition("HD");
    await(assets().loadAtlas("ui", {.scale = 2}));
    // The region is 8 wide. HD contributes a factor of 2 and the option another 2, so the width is
    // 8 / 4 = 2.
    EXPECT_EQ(assets().getAtlasTexture("ui", "anim/net").width(), 2);
}

TEST_F(AssetsTest, ANewerFileIsDownloadedOnceUnderItsVersionedName)
{
    // Version 3 of en.json turns the requested name into en_3.json. The second boot finds the
    // downloaded copy, so the server sees one request.
    server.serve("/config/versions_light.json",
                 R"({"config": {"config.json": 1}, "assets": {"lang": {"en.json": 3}}})");
    server.serve("/assets/lang/en_3.json", R"({"hello": "Howdy"})");
    boot();
    boot();
    EXPECT_EQ(game().lang->t("hello"), "Howdy");
    EXPECT_EQ(server.requests("/assets/lang/en_3.json").size(), 1u);
}

TEST_F(AssetsTest, AFailedLoadIsTriedAgainByTheNextRequest)
{
    // The file does not exist yet. The failure must not stay cached, or the load after the file is
    // written would fail as well.
    EXPECT_TRUE(await(assets().loadLanguage("de")).rejected());
    Files::write(Files::bundle("assets/lang/de.json"), "{}");
    EXPECT_TRUE(await(assets().loadLanguage("de")).resolved());
    // The XML file exists but holds no picture, which is reported as invalid data.
    EXPECT_TRUE(await(assets().loadTexture("ui", {.extension = "xml"})).reason().is(Err::INVALID_DATA));
}

TEST_F(AssetsTest, ATextureLastsUntilItsLastClaimEnds)
{
    const auto texture = await(assets().loadTexture("ui")).value();
    // Nothing has claimed the texture yet, so this must change nothing. Two claims follow; the
    // first unclaim after them leaves the texture alive and the second disposes it.
    assets().unclaim(texture);
    assets().claim(assets().claim(texture));
    assets().unclaim(texture);
    EXPECT_TRUE(texture);
    assets().unclaim(texture);
    EXPECT_FALSE(texture);
}

TEST_F(AssetsTest, APurgeCancelsTheLoadsInFlight)
{
    const auto loading = assets().loadAtlas("ui");
    EXPECT_TRUE(await(assets().purge()).resolved());
    // The purge itself succeeds, while the load it interrupted is rejected with the reason for
    // rebooting.
    EXPECT_TRUE(loading.reason().is(Err::REBOOTING));
}

TEST_F(AssetsTest, AFontIsRegisteredUnderItsName)
{
    // Replaces the fixture's region list with a font description; the picture beside it is the one
    // written before.
    Files::write(Files::bundle("assets/SD/fonts/main.xml"),
                 R"(<font><info size="20"/><common lineHeight="24"/></font>)");
    await(assets().loadFont("main"));
    EXPECT_EQ(scene::Fonts::bitmapFont("main")->lineHeight(), 24);
}

TEST_F(AssetsTest, ASkeletonFindsItsPicturesUnderAPrefix)
{
    Files::write(Files::bundle("assets/SD/goal.json"), R"({"bones": [{"name": "root"}], "attachments": {"net": {}}})");
    // The skeleton's attachment is called "net", and with the prefix it finds the region
    // "anim/net".
    const auto skeleton = await(assets().loadAnimationOnAtlas(assets().loadAtlas("ui"), "goal", "anim/"));
    ASSERT_TRUE(skeleton.resolved()) << skeleton.reason().message;
    EXPECT_EQ(assets().getAnimation("goal")->attachments.at(0).texture, assets().getAtlasTexture("ui", "anim/net"));

    // With false the atlas stays loaded and just the skeleton is forgotten.
    assets().unloadAnimation("goal", false);
    EXPECT_TRUE(!assets().getAnimation("goal") && assets().getAtlas("ui"));
}

TEST_F(AssetsTest, AValueThatArrivesAfterItsUnloadIsDisposedAndDisturbsNoNewerLoad)
{
    AssetCache cache;
    const Deferred<scene::Texture> older, newer;
    const auto cancelled = cache.getOrLoad<scene::Texture>("key", [&] { return older.promise(); });
    // Dropping the key rejects the first request, although its load is still running and will
    // deliver a value later.
    cache.drop("key");
    cache.getOrLoad<scene::Texture>("key", [&] { return newer.promise(); });

    const auto late = scene::Texture::fromColor(1, 1), wanted = scene::Texture::fromColor(2, 2);
    // The newer value arrives first, so the late one could overwrite it. Instead the late one is
    // disposed and the key keeps the wanted texture.
    newer.resolve(wanted);
    older.resolve(late);
    settle();
    EXPECT_TRUE(cancelled.reason().is(Err::CANCELLED));
    EXPECT_FALSE(late);
    EXPECT_EQ(cache.get<scene::Texture>("key"), wanted);
}

TEST(AssetCacheTest, AValueWhoseDisposeFailsIsForgottenAndThePurgeGoesOn)
{
    struct Fragile {
        // The counter is shared between copies, so disposals of the cached copies show up in the
        // originals here.
        std::shared_ptr<int> disposals = std::make_shared<int>(0);
        void dispose() const
        {
            ++*disposals;
            throw std::runtime_error("broken");
        }
    };
    AssetCache cache;
    const Fragile first, second;
    cache.put("first", first);
    cache.put("second", second);

    EXPECT_NO_THROW(cache.dropAll(Err::REBOOTING));
    // One disposal per value: the exception from one does not keep the other from being disposed.
    EXPECT_EQ(*first.disposals + *second.disposals, 2);
    EXPECT_FALSE(cache.has("first") || cache.has("second"));
}

} // namespace
} // namespace fc::minigames
