/*
 * Checks the layer between the game and its server: how times in a reply are shifted, what a
 * refusal does to the running game, and how member data and a new name are stored. The first test
 * works on plain JSON; the others start a scripted club and judge it by request outcomes, sent
 * requests and restarts.
 */
#include "game/controller/CServer.h"
#include "game/controller/CErrors.h"
#include "game/controller/CMember.h"
#include "platform/runtime/Json.h"
#include "support/game/FakeShell.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;

TEST(RelativeTimes, BecomeAbsoluteAtAnyDepthExceptInTheMembersPacksAndSavedData)
{
    // With a base of 1000, 5 becomes 1005. A key must have something before its Time and hold a
    // number, so "Time", a text and a null stay. The packs and data of a record with a memberId
    // are skipped, but not those of records inside it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"startTime":5,"Time":7,"name":"xTime","in":[{"endTime":1},3]})",
         R"({"startTime":1005,"Time":7,"name":"xTime","in":[{"endTime":1001},3]})"},
        {R"({"memberId":"4","packs":[{"endTime":1}],"team":{"nextTime":1}})",
         R"({"memberId":"4","packs":[{"endTime":1}],"team":{"nextTime":1001}})"},
        {R"({"packs":[{"endTime":1}],"injuryTime":null})", R"({"packs":[{"endTime":1001}],"injuryTime":null})"},
        // What the member saved is his own, not the server's.
        {R"({"memberId":"4","data":{"lastTime":1},"city":{"data":{"lastTime":1}}})",
         R"({"memberId":"4","data":{"lastTime":1},"city":{"data":{"lastTime":1001}}})"},
    };
    for (const auto& [sent, expected] : cases) {
        Value reply = Json::parse(sent);
        CServer::handleRelativeTimestamp(reply, 1000);
        EXPECT_EQ(reply, Json::parse(expected));
    }
}

struct RequestLayer : testing::Test, ScriptedClub {
    RequestLayer() { start(); }
};

TEST_F(RequestLayer, ARefusalRebootsTheGameButAGuildsDoesNot)
{
    EXPECT_TRUE(game().errors->isWarning("guilds.member"));
    EXPECT_FALSE(game().errors->isWarning("guil"));

    expectError("");
    // A refusal that no other device of the member explains: the game itself has gone wrong.
    EXPECT_NE(
        outcome(cmain().cserver->post("/strategies", {{"name", "default"}, {"strategy", R"({"formation": "1-1-8"})"}})),
        "");
    tapNamed("close");
    // The first start counts as one boot, so 2 means that the game has rebooted once after the
    // close button was tapped.
    EXPECT_TRUE(advanceUntil([&] { return bootCount() == 2; }));
}

TEST_F(RequestLayer, SavedDataComeBackAsTheyWereSaved)
{
    // The keys end in Time on purpose: shifted like the times of a reply, they would not compare
    // equal after the restart.
    const Value saved = Json::parse(R"({"lastTime":5,"zeroTime":0,"plan":{"endTime":7}})");
    for (const auto& [key, value] : saved.record())
        me().data.set(key, value);
    ASSERT_EQ(outcome(cmain().cmember->save()), "");
    restart(60000);
    for (const auto& [key, value] : saved.record())
        EXPECT_EQ(me().data[key], value) << key;
}

TEST_F(RequestLayer, ARunningClubIgnoresMemberRecords)
{
    // Records from elsewhere must not overwrite the name of the member who is playing.
    cmain().cmember->fromJSON(Record{{"pseudo", "Somebody"}});
    EXPECT_NE(me().pseudo, "Somebody");
}

TEST_F(RequestLayer, TheFirstChangeOfNameIsFreeAndRenamesTheClub)
{
    struct Dialog : test::FakeShell {
        // The same name and country are submitted each time, which leaves the second round with no
        // change to send. The country is given in small letters and kept in capitals.
        Promise<> askPseudo(SubmitPseudo submit) override { return submit("Rovers", "de"); }
    };
    cmain().presenters.shell = std::make_shared<Dialog>();
    const unsigned premium = me().premium();

    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(outcome(cmain().cmember->changePseudo()), "");
    EXPECT_EQ(sent("POST /member"), 1) << "the second time nothing changes";
    EXPECT_EQ(me().pseudo, "Rovers");
    EXPECT_EQ(me().juniorTeam->country, "DE");
    EXPECT_EQ(me().premium(), premium);
    // The first change cost nothing, but from now on the member carries a price for the next one.
    EXPECT_GT(me().premiumChangePseudo, 0u);
}

} // namespace fc::test
