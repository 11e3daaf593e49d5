/*
 * Checks that a member's changes reach the server once, in order, and are not lost on the way. The
 * member holds its current data and oldData, the state the server has confirmed; a save sends the
 * difference between them along with the queued actions. The tests leave saves unawaited, refuse
 * them or boot again in the middle, then read what the next /save contains. Time moves only when a
 * test advances it, which makes the delays exact.
 */
#include "minigames/member/MiniGameMember.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/LocalData.h"
#include "minigames/messages/MiniGameInbox.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct MemberTest : testing::Test, test::ScriptedGame {
    MemberTest()
    {
        // The data must be set before boot(), since the login delivers them. They are the
        // confirmed state from which each test's differences are counted.
        account.set("data", R"({"list": [1, 2, 3], "kept": true})");
        boot();
    }

    MiniGameMember& member() { return *game().member; }
    std::size_t saves() { return sent("/save").size(); }
    // The fields of a save are JSON texts of their own. One that was not sent reads as null, which
    // is how a test sees that no data went along.
    Value lastSaved(const char* field) { return Json::parse(sent("/save").back()[field].textOr("null")); }
};

TEST_F(MemberTest, ASaveSendsOnlyTheDifferenceAndNothingWithoutOne)
{
    EXPECT_TRUE(await(member().save()).resolved());
    EXPECT_EQ(saves(), 0u);

    // From [1, 2, 3] to [1, 5], index 0 is unchanged and left out, index 1 is sent as 5 and index
    // 2 is marked as deleted.
    me().data.set("list", Value::List{1, 5});
    await(member().save());
    EXPECT_EQ(lastSaved("data"), Json::parse(R"({"list": {"1": 5, "2": "--delete", "--l": 1}})"));
    await(member().save());
    EXPECT_EQ(saves(), 1u);
}

TEST_F(MemberTest, SavesAskedDuringOneBecomeASingleRerunWithWhatChangedMeanwhile)
{
    me().data.set("a", 1);
    const auto first = member().save();
    me().data.set("b", 2);
    // While a save runs, further calls return its promise. The three calls lead to one more
    // request, which carries b alone, as a was in the first.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(member().save() == first);
    advance(100);
    EXPECT_EQ(saves(), 2u);
    EXPECT_EQ(lastSaved("data"), Value(Record{{"b", 2}}));
}

TEST_F(MemberTest, AFailedSaveIsSentAgainWithItsActionsFirst)
{
    answer("/save", {refusal("full"), ok()});
    me().data.set("a", 1);
    member().addAction("/old", {}, true);
    const auto failing = member().save();
    // This action is queued while the save with the older one is under way. When that save fails,
    // the older action goes back to the front, and the unconfirmed a is sent a second time.
    member().addAction("/new", {}, true);
    EXPECT_TRUE(await(failing).reason().is("full"));

    await(member().save());
    EXPECT_EQ(lastSaved("data"), Value(Record{{"a", 1}}));
    EXPECT_EQ(lastSaved("actions").at(0)["_a"], "/old");
    EXPECT_EQ(lastSaved("actions").at(1)["_a"], "/new");
}

TEST_F(MemberTest, ABurstOfActionsIsSavedTwoSecondsAfterTheLast)
{
    member().addAction("/premium", {{"quantity", -5}});
    advance(1500);
    member().addAction("/premium");
    // The second action, at 1500, starts the two seconds again, so the save comes at 3500. The
    // first action is then 3500 old, which is the _t it is sent with.
    advance(1999);
    EXPECT_EQ(saves(), 0u);
    advance(1);
    EXPECT_TRUE(lastSaved("data").isNull());
    EXPECT_NEAR(lastSaved("actions").at(0)["_t"].toNumber(), 3500, 1);
}

TEST_F(MemberTest, ADelayedSaveIsNeitherPostponedNorLostToAnEarlierSave)
{
    me().data.set("a", 1);
    member().save();
    me().data.set("b", 2);
    member().saveDelayed(3000);
    // The earliest of the three moments wins: 5000 does not push back 1000, and 1000 does replace
    // 3000. The save already running does not cancel it either, since b changed after it had
    // started.
    member().saveDelayed(1000);
    member().saveDelayed(5000);
    advance(999);
    EXPECT_EQ(saves(), 1u);
    advance(1);
    EXPECT_EQ(lastSaved("data"), Value(Record{{"b", 2}}));
}

TEST_F(MemberTest, DataModifiedElsewhereShowsAnErrorThatReboots)
{
    answer("/save", {refusal("dataMofidied")});
    me().data.set("a", 1);
    await(member().save());
    EXPECT_TRUE(shows("Invalid member data"));
    tapNamed("close");
    EXPECT_TRUE(advanceUntil([&] { return bootCount() == 2; }));
    ASSERT_TRUE(awaitReady());
    // This refusal drops the local changes, whereas those refused with "full" in the tests around
    // it are kept and sent again.
    EXPECT_FALSE(me().data.has("a")) << "the refused data are not brought back";
}

TEST_F(MemberTest, ChangesThatTheServerHasNotConfirmedOutliveALoginAndAReload)
{
    answer("/save", {refusal("full"), ok()});
    me().data.set("kept", false);
    me().data.erase("list");
    await(member().save());
    // Meanwhile another device has saved a key of its own.
    account.set("data", R"({"list": [1, 2, 3], "kept": true, "theirs": 1})");
    // The login brings the server's record, and the unconfirmed changes are applied on top: kept
    // is false again, list is gone, and the other device's key stays.
    boot();
    EXPECT_EQ(me().data, Json::parse(R"({"kept": false, "theirs": 1})"));
    await(member().save());
    EXPECT_EQ(lastSaved("data")["kept"], false);
    EXPECT_EQ(lastSaved("data")["list"], "--delete");

    answer("/load", {ok(Record{{"data", Record{{"kept", false}, {"theirs", 2}}}})});
    const auto reloaded = member().reload();
    // Changed while the load is under way, this key must still be there when the reply has
    // replaced the rest.
    me().data.set("late", 1);
    await(reloaded);
    EXPECT_EQ(me().data, Json::parse(R"({"kept": false, "theirs": 2, "late": 1})"));
}

TEST_F(MemberTest, ALoginDuringASaveKeepsWhatAnotherDeviceSavedAsConfirmed)
{
    // The save finds its session expired: the login that renews it brings a key that another device saved meanwhile,
    // and the save then goes through.
    answer("/save", {refusal(Err::SESSION_EXPIRED), ok()});
    account.set("data", R"({"list": [1, 2, 3], "kept": true, "theirs": 1})");
    me().data.set("mine", 1);
    EXPECT_TRUE(await(member().save()).resolved());
    EXPECT_EQ(me().data, Json::parse(R"({"list": [1, 2, 3], "kept": true, "theirs": 1, "mine": 1})"));

    // Sending their key back would undo whatever the other device has made of it since.
    await(member().save());
    // The two requests are the one refused for its session and its repetition. The last save found
    // nothing to send, because the key that came with the login counts as confirmed.
    EXPECT_EQ(saves(), 2u);
    EXPECT_EQ(me().oldData, me().data);
}

TEST_F(MemberTest, UnsentActionsSurviveARestart)
{
    answer("/save", {refusal("full"), ok()});
    member().addAction("/premium", {}, true);
    await(member().save());
    // The refused action is no longer in memory after a new start, so it can reach the second save
    // only from storage.
    boot();
    await(member().save());
    EXPECT_EQ(saves(), 2u);
    EXPECT_EQ(lastSaved("actions").at(0)["_a"], "/premium");
}

TEST_F(MemberTest, WhatChangesWhileASaveIsOnItsWayOutlivesAStartBeforeThatSaveEnds)
{
    me().data.set("a", 1);
    member().addAction("/premium", {}, true);
    member().save();
    // The player switches something off while the save is on its way, and closes the game before it ends.
    me().data.set("pushDisabled", true);
    member().addAction("/later", {}, true);
    // Asked during the first save, this one cannot be sent yet, and the boot comes before either
    // has ended. The change and both actions must therefore have been stored already.
    member().save();
    boot();
    EXPECT_EQ(me().data["pushDisabled"], true);

    await(member().save());
    EXPECT_EQ(lastSaved("data")["pushDisabled"], true);
    EXPECT_EQ(lastSaved("actions").at(0)["_a"], "/premium") << "the actions of the unfinished save are kept";
    EXPECT_EQ(lastSaved("actions").at(1)["_a"], "/later");
}

TEST_F(MemberTest, AnotherAccountStartsFromItsOwnConfirmedData)
{
    account = Record{{"memberId", "8"}, {"c", "code-8"}, {"data", Record{{"theirs", 1}}}};
    me().data.set("mine", 1);
    member().save();
    member().changeAccount("8", "code-8");
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }) && awaitReady());
    // The confirmed state is exactly what the new account's login brought; nothing of the former
    // member's unfinished save may be mixed into it.
    EXPECT_EQ(me().oldData, account["data"]);
}

TEST_F(MemberTest, ACodeStoredInClearMovesToTheProtectedStore)
{
    // Clears the member, then writes a record by hand with its code in clear, as the starting
    // point for the move.
    member().reset();
    const auto store = game().external.device()->getLocalData("game_1");
    await(store->load());
    store->data.set("member", Record{{"memberId", "7"}, {"c", "an-old-code"}});
    await(store->save());

    // The reply contains no code, so the one sent by the second boot must have been kept by the
    // first, while the clear store no longer has it at the end.
    answer("/connect", {ok(Record{{"memberId", "7"}})});
    boot();
    boot();
    EXPECT_EQ(sent("/connect").back()["c"], "an-old-code");
    EXPECT_FALSE(LocalData("game_1").data["member"].has("c"));
}

TEST_F(MemberTest, AReloadReadsTheWholeRecord)
{
    // The data are a number here instead of a record; the reload still succeeds with an empty one
    // and reads the other fields. The numeric guildId becomes a text.
    answer("/load", {ok(Json::parse(R"({"premium": 12, "messagesUnread": 2, "data": 5,
        "packs": [{"startTime": 1000, "endTime": 2000}], "guild": {"guildId": 3}})"))});
    EXPECT_EQ(await(member().reload()).value(), Value(Record()));
    EXPECT_EQ(me().premium(), 12u);
    EXPECT_EQ(me().inbox->unread, 2u);
    EXPECT_EQ(me().guild->guildId, "3");
    EXPECT_TRUE(me().isGuestUsername());

    // The pack runs from 1000 to 2000 after the load. The checks fall at 0, 1200 and 2400: before,
    // during and after it.
    for (const bool available : {false, true, false}) {
        EXPECT_EQ(me().hasNewPacks(), available);
        advance(1200);
    }
}

} // namespace
} // namespace fc::minigames
