/*
 * Plays a short silent effect through the game's sound object and checks volumes, channel
 * bookkeeping, mute settings and click detection on a scripted clock. The fixture writes the sound
 * into the bundle, boots the game and waits for the load, so a test that boots again must load
 * "kick" again before it plays it. Time moves just by advance(), which makes the ends of channels
 * exact.
 */
#include "minigames/MiniGameSound.h"

#include "minigames/MiniGameDisplay.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "platform/runtime/Audio.h"
#include "platform/scene/Quad.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

/// Empty frames of 24 ms each.
std::string silentMp3(int frames)
{
    std::string frame = "\xFF\xFB\x14";
    frame.resize(96);
    std::string file;
    for (int i = 0; i < frames; ++i)
        file += frame;
    return file;
}

struct SoundTest : testing::Test, test::ScriptedGame {
    SoundTest()
    {
        // 25 frames of 24 ms make the effect 600 ms long, the length that the waits in the tests
        // below are measured against.
        Files::write(Files::bundle("assets/sounds/kick.mp3"), silentMp3(25));
        boot();
        await(game().assets->loadSound("kick"));
    }

    MiniGameSound& sounds() { return *game().sounds; }
};

TEST_F(SoundTest, AnEffectPlaysAtItsVolumeAndOnceIfItSaysSo)
{
    const sound::SoundEffect kick{.name = "kick", .volume = 0.5, .once = true};
    sounds().fx.volume = 0.5;
    // The group's volume multiplies the effect's own: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(sounds().playFx(sound::SoundEffectList().add(kick))->volume(), 0.25);
    EXPECT_FALSE(sounds().playFx(kick));
    // 700 ms outlasts the 600 ms effect, so the name is free again for an effect marked as once.
    advance(700);
    EXPECT_TRUE(sounds().playFx(kick));
    EXPECT_FALSE(sounds().playFx("unknown"));
}

TEST_F(SoundTest, AnEndingChannelLeavesTheNameToTheNewerOne)
{
    sounds().playFx("kick");
    advance(400);
    const auto newer = sounds().playFx("kick");
    // At 800 ms the first channel has ended, at 600, while the newer one has 200 ms left and must
    // still be found under the name.
    advance(400);
    EXPECT_TRUE(sounds().fx.isPlaying("kick"));
    sounds().stopFx("kick");
    EXPECT_FALSE(newer->playing());
}

TEST_F(SoundTest, SwitchingOffStopsEveryChannelAndIsRemembered)
{
    std::vector<bool> signalled;
    sounds().signalBgChanged.add(this, [&](bool enabled) { signalled.push_back(enabled); });
    const auto older = sounds().bg.loop("kick");
    sounds().bg.loop("kick");
    // Music is on already, so this signals nothing, and the list below holds a single false.
    sounds().setBgEnabled(true);
    sounds().setBgEnabled(false);
    sounds().unmute();
    EXPECT_EQ(signalled, std::vector{false});
    EXPECT_FALSE(older->playing());

    boot();
    EXPECT_TRUE(sounds().fxEnabled() && !sounds().bgEnabled());
    await(game().assets->loadSound("kick"));
    // Switched-off music still gets a channel, at volume 0, and counts as playing.
    EXPECT_EQ(sounds().bg.loop("kick")->volume(), 0);
    EXPECT_TRUE(sounds().bg.isPlaying("kick"));
}

TEST_F(SoundTest, SilenceNestsAndDoesNotOutliveTheGame)
{
    sounds().silence();
    sounds().silence();
    sounds().unsilence();
    EXPECT_EQ(Audio::installed().masterVolume(), 0);
    boot();
    EXPECT_EQ(Audio::installed().masterVolume(), 1);
}

TEST_F(SoundTest, ATapOnARegisteredViewClicksOnceAndADragNever)
{
    struct Tile : scene::DisplayContainer {};
    struct Counter : MiniGameSound {
        using MiniGameSound::MiniGameSound;
        int clicks = 0;
        void playClick() override { ++clicks; }
    } counter(game());
    counter.initDisplay();
    counter.registerClickClass<Tile>();

    auto& views = *game().display->root->layerViews;
    views.add<scene::Quad>(1920, 1080);
    // The tiles are nested, so one tap passes two registered views and must still click once. The
    // second tap lands right of the 600 wide quad, on the background, and the drag starts on the
    // tiles.
    views.add<Tile>()->add<Tile>()->add<scene::Quad>(600, 600);
    tap({100, 100});
    tap({1000, 100});
    drag({100, 100}, {300, 100});
    EXPECT_EQ(counter.clicks, 1);
}

} // namespace
} // namespace fc::minigames
