#include "minigames/authentificator/MiniGameAuthentificator.h"

#include "foundation/utils/LocalData.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct AuthentificatorTest : testing::Test, test::ScriptedGame {
    const Value otherAccount = Record{{"memberId", "8"}, {"c", "code-8"}, {"name", "Rovers"}, {"value", 40}};

    MiniGameAuthentificator& login() { return *game().server->authentificator; }

    void enableGamesService()
    {
        // The token is given both nested and at the top level of the reply.
        server.serve("/identity/token", R"({"data": {"token": "proof-of-p1"}, "token": "proof-of-p1"})");
        // The account is set in the device hook, so this must be called before the boot that
        // should find the player signed in.
        prepareDevice = [](extensions::StandIns& device) { device.games.account = {"p1", "Coach", "secret"}; };
    }

    Promise<> linkIntoConflict()
    {
        boot();
        // The first reply is another account and causes the conflict; the second answers the
        // repeated request if the player overwrites. The returned promise is still open, with the
        // dialog waiting for an answer.
        answer("/linkService", {ok(otherAccount), ok(Record{{"ok", true}})});
        return login().link("facebook", "f1", "proof");
    }
};

TEST_F(AuthentificatorTest, TheTrackingSourceHasItsOrderOfPrecedence)
{
    // Without Facebook, ref goes before s and s before the configured source; inside Facebook, s
    // goes before ref. A gameref also beats ref, and a deep link beats the query. Values from ref
    // or gameref get the prefix and the subid, so ref "r" with subid 9 gives p_r_9.
    const struct {
        const char *config, *deepLink, *source;
    } cases[] = {
        {R"({"source": "x"})", "{}", "x"},
        {R"({"source": "x", "query": {"s": "abc"}})", "{}", "abc"},
        {R"({"query": {"s": "abc", "ref": "r", "subid": 9}})", "{}", "p_r_9"},
        {R"({"query": {"s": "abc", "ref": "r"}, "inFacebook": true})", "{}", "abc"},
        {R"({"query": {"gameref": "g", "ref": "r"}, "inFacebook": true})", "{}", "p_g"},
        {R"({"query": {"ref": "r"}})", R"({"s": "deep"})", "deep"},
        {R"({"query": {"ref": "r", "subid": 9}})", R"({"s": "deep", "ref": "d"})", "p_d"},
    };
    boot();
    game().options.trackingSourcePrefix = "p_";
    for (const auto& [config, deepLink, source] : cases) {
        // Configuration and deep link are replaced as a whole, so nothing from one case leaks into
        // the next.
        game().config = Json::parse(config);
        game().external.device()->deeplinking.params = Json::parse(deepLink).record();
        EXPECT_EQ(login().getConnectParameters(true)["source"], source) << config;
    }
}

TEST_F(AuthentificatorTest, OnlyFriendsWhoPlayAreSent)
{
    // A friend without the isAppUser flag counts as a player; just an explicit false leaves one
    // out, so "a,b" is sent.
    account.set("facebookFriends", Json::parse(R"([{"id": "a"}, {"id": "x", "isAppUser": false}, {"id": "b"}])"));
    boot();
    // The first connect has no friends to send yet, so the list shows up in the request of the
    // second boot.
    boot();
    EXPECT_FALSE(sent("/connect")[0].has("friends"));
    EXPECT_EQ(sent("/connect")[1]["friends"], "a,b");
}

TEST_F(AuthentificatorTest, TheGamesServicePlayerIsLinkedOnceWithProof)
{
    enableGamesService();
    answer("/linkService", {ok(Record{{"ok", true}})});
    boot();
    EXPECT_EQ(sent("/connect")[0]["playstoreId"], "p1");
    ASSERT_EQ(sent("/linkService").size(), 1u);
    EXPECT_EQ(sent("/linkService")[0]["verif"], "proof-of-p1");
    EXPECT_EQ(me().playstoreId, "p1");
    // The proof goes to the server but must not appear in the log.
    EXPECT_FALSE(logged("proof-of-p1"));

    // Once the account carries the player's ID, another boot sends no further link request, and
    // the count stays at 1.
    account.set("playstoreId", "p1");
    boot();
    EXPECT_EQ(sent("/linkService").size(), 1u);
}

TEST_F(AuthentificatorTest, BackingOutOfAConflictAtTheStartKeepsTheMemberAndSignsOut)
{
    enableGamesService();
    answer("/linkService", {ok(otherAccount)});
    // Starts without waiting for the game to get ready, which it cannot do while the conflict
    // dialog is open.
    launch();
    ASSERT_TRUE(advanceUntil([&] { return shows("Rovers\n40pts"); }, 10000)) << log;
    advance(1000);
    EXPECT_FALSE(isReady());

    // 27 is the key code of Escape. Backing out lets the start go on with member 7 and signs the
    // games service out.
    pressKey(27);
    ASSERT_TRUE(awaitReady());
    EXPECT_EQ(me().memberId, "7");
    EXPECT_EQ(me().c, loginCode);
    EXPECT_FALSE(game().external.gamecenter()->isConnected());
    EXPECT_FALSE(logged("code-8"));
}

TEST_F(AuthentificatorTest, OnlyARefusalOfTheLinkAtTheStartSignsOut)
{
    const struct {
        Value reply;
        bool signsOut;
    } cases[] = {
        {refusal("connect.badLogin"), true},
        {ok(Record{{"ok", false}}), true},
        {refusal(Err::SERVER_REBOOTING), false},
        {Value("502 Bad Gateway"), false},
    };
    enableGamesService();
    for (const auto& [reply, signsOut] : cases) {
        LocalData remembered("GameCenterAPIPlaystore");
        // Clears what the games service remembered in the previous round, so a sign-out there does
        // not affect the next boot.
        remembered.clear();
        answer("/linkService", {reply});
        boot();
        EXPECT_EQ(game().external.gamecenter()->isConnected(), !signsOut) << reply;
        EXPECT_EQ(me().playstoreId, "") << reply;
    }
}

TEST_F(AuthentificatorTest, OnlyARefusedFacebookLinkSignsOutOfTheNetwork)
{
    const struct {
        Value reply;
        bool signsOut;
    } cases[] = {
        {refusal("connect.badLogin"), true},
        {refusal(Err::SERVER_REBOOTING), false},
    };
    server.serve("/identity/token", R"({"data": {"token": "proof-of-f1"}, "token": "proof-of-f1"})");
    server.serve("/graph/v3.0/me", R"({"id": "f1", "name": "Ann"})");
    prepareDevice = [](extensions::StandIns& device) {
        device.social.account = {"f1", "Ann", "secret"};
        device.social.loginOutcome = extensions::Outcome::succeed;
    };
    boot();
    // The game boots once for both rounds. The first ends signed out, so the second has to log in
    // again before its link fails.
    for (const auto& [reply, signsOut] : cases) {
        answer("/linkService", {reply});
        // The link fails in both rounds; what differs is whether the Facebook session survives.
        EXPECT_TRUE(await(login().linkFacebook(true)).rejected()) << reply;
        EXPECT_EQ(game().external.facebook()->isSessionValid(), !signsOut) << reply;
        EXPECT_EQ(me().facebookId, "") << reply;
    }
}

TEST_F(AuthentificatorTest, KeepingTheLocalAccountOverridesTheLink)
{
    const auto linked = linkIntoConflict();
    tapNamed("overwrite");
    EXPECT_TRUE(await(linked).resolved());
    // Overwriting repeats the link request with the same proof and the override set.
    EXPECT_EQ(sent("/linkService").back()["override"], "true");
    EXPECT_EQ(sent("/linkService").back()["verif"], "proof");
}

TEST_F(AuthentificatorTest, LoadingTheOtherAccountRebootsIntoIt)
{
    const auto linked = linkIntoConflict();
    // The next connect is answered with the other account, as a server would do after the switch.
    account = otherAccount;
    answer("/linkService/reboot", {ok()});
    tapNamed("load");
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }) && awaitReady());
    EXPECT_EQ(sent("/linkService/reboot").size(), 1u);
    EXPECT_EQ(sent("/connect").back()["c"], "code-8");
    // The game that asked for the link is replaced by the reboot, so its promise is left open.
    EXPECT_FALSE(linked.completed());
}

TEST_F(AuthentificatorTest, UnlinkingTellsTheServerOnlyAfterTheSecondQuestion)
{
    const struct {
        // Accepting the first question unlinks locally without a request. After a first reject, a
        // second question decides: rejecting keeps the link, accepting unlinks and tells the
        // server.
        std::vector<const char*> taps;
        bool unlinked;
        std::size_t requests;
    } cases[] = {{{"accept"}, true, 0}, {{"reject", "reject"}, false, 0}, {{"reject", "accept"}, true, 1}};
    boot();
    answer("/unlinkService", {ok()});
    for (const auto& [taps, unlinked, requests] : cases) {
        // Restores the link that an earlier case may have removed.
        me().facebookId = "f1";
        const auto unlinking = login().unlinkFacebook();
        for (const char* button : taps) {
            advance(1000);
            tapNamed(button);
        }
        EXPECT_EQ(await(unlinking).resolved(), unlinked);
        EXPECT_EQ(me().facebookId.empty(), unlinked);
        // The count runs over all the cases, which works because the one that sends a request
        // comes last.
        EXPECT_EQ(sent("/unlinkService").size(), requests);
    }
}

} // namespace
} // namespace fc::minigames
