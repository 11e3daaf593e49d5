/*
 * Runs the game's push module against scripted answers and checks what goes to /pushToken and what
 * stays in the device's schedule. Each test queues its answers, boots, then sends and awaits the
 * returned promises.
 */
#include "minigames/push/MiniGamePush.h"

#include "platform/extensions/standins/StandIns.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct MiniGamePushTest : testing::Test, ScriptedGame {
    MiniGamePushTest()
    {
        // No other types are set, so the later send of "unknown" adds nothing to the schedule.
        prepareGame = [](minigames::MiniGame& game) { game.push->types = {"soon", "later"}; };
    }

    minigames::MiniGamePush& push() { return *game().push; }
    const auto& scheduled() { return device().mobileServices.schedule(); }
};

TEST_F(MiniGamePushTest, TheTokenIsSentUntilTheServerHasAcknowledgedIt)
{
    answer("/pushToken", {refusal("broken"), ok()});
    boot();
    EXPECT_TRUE(await(push().send("soon", 60000)).rejected());
    EXPECT_TRUE(scheduled().empty());
    EXPECT_TRUE(await(push().send("later", 60000)).resolved());

    for (int run = 0; run < 2; ++run) {
        boot();
        EXPECT_TRUE(await(push().send("soon", 60000)).resolved());
        // Two is the refused attempt plus the acknowledged one; two further boots add none.
        EXPECT_EQ(sent("/pushToken").size(), 2u);
    }
    EXPECT_FALSE(logged(sent("/pushToken").back()["pushToken"].text()));
}

TEST_F(MiniGamePushTest, CancellingAndTheSwitchReachWhatWaitsAndWhatIsScheduled)
{
    answer("/pushToken", {ok()});
    boot();
    push().send("soon", 60000);
    const auto later = push().send("later", 90000);
    // Cancels before the send has been awaited, so a send still waiting must be dropped too.
    push().cancel("soon");
    await(later);
    push().send("unknown");
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_TRUE(scheduled().contains(1));

    push().setEnabled(false);
    EXPECT_EQ(await(push().send("soon")).reason().message, "push.disabled");
    EXPECT_TRUE(scheduled().empty());
}

} // namespace
} // namespace fc::test
