/*
 * Takes the social features through their dialogs and calls: answering friends' requests, picking
 * friends, sharing, and ranking them by score. Network replaces the Facebook service and records
 * what would be sent, while graph calls and /load go to the scripted server. The fixture puts that
 * network, three friends and two request types in place after booting, so each test starts with
 * the same friends and no limits used up.
 */
#include "foundation/utils/TimeUtils.h"
#include "minigames/social/MiniGameFacebook.h"
#include "minigames/social/MiniGameRanking.h"
#include "multiplatform/ExternalAPI.h"
#include "support/minigames/ScriptedGame.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace minigames;

// Writes down each request as "data ids message". Two failures are built in: data "send_broken" is
// rejected, and sharing ends as cancelled.
struct Network : multiplatform::FacebookAPI {
    std::vector<std::string> requests;

    Network() { setSession("a-token", TimeUtils::now() + TimeUtils::WEEK); }
    Promise<Value> request(const std::string& message, const std::string& data, const std::string& ids) override
    {
        requests.push_back(data + ' ' + ids + ' ' + message);
        return data == "send_broken" ? rejectedWith("broken") : Promise<Value>();
    }
    Promise<Value> share(const Share&) override { return rejectedWith(Err::CANCELLED); }
};

struct SocialTest : testing::Test, ScriptedGame {
    std::shared_ptr<Network> network = std::make_shared<Network>();

    SocialTest()
    {
        boot();
        // Points graph calls at the scripted server, where they show up under /graph/.
        network->graphUrl = server.url() + "graph";
        game().external.setFacebook(network);
        me().facebookId = "99";
        // A friend's id is the first letter of the name, so Xanadu is X, Brand is B and Moss is M.
        for (const char* name : {"Xanadu", "Brand", "Moss"})
            me().facebookFriends.push_back(std::make_shared<multiplatform::FacebookFriend>(
                Record{{"uid", std::string(1, *name)}, {"name", name}}));
        // For "life", "Help" goes out when asking, "Here" when giving, and a friend's gift can be
        // accepted once a day. "broken" has empty settings, and its sends are the ones Network
        // rejects.
        social().requestTypes = {{"life", {"Help", "Here", TimeUtils::DAY}}, {"broken", {}}};
        answer("/load", {ok()});
    }

    MiniGameFacebook& social() { return *game().facebook; }
    // The request's id is the sender's with an r in front, so X sends "rX"; the id serves as the
    // sender's name too.
    static FacebookRequest from(const std::string& id, const std::string& data) { return {"r" + id, data, {{id, id}}}; }
    FacebookRanking rank(double myScore) { return await(game().ranking->getRanking("goals", myScore)).value(); }
};

TEST_F(SocialTest, AsksAreAnsweredByTypeAndOneFailureStopsNoOther)
{
    // X and B ask for the same type and share one send, "send_life X,B Here". M's answer fails
    // first, yet the life is still sent and "broken" is reported at the end. The empty request at
    // the end brings no send.
    const auto accepted = await(social().acceptRequests(
        {from("X", "ask_life"), from("M", "ask_broken"), from("B", "ask_life"), from("Y", "ask_unknown"), {}}));
    EXPECT_EQ(accepted.reason().message, "broken");
    EXPECT_EQ(network->requests, (std::vector<std::string>{"send_broken M ", "send_life X,B Here"}));
    advance(100);
    // An unknown type gets no answer, but one graph call is still made for the request.
    EXPECT_EQ(server.requests("/graph/rY").size(), 1u);
}

TEST_F(SocialTest, AFriendsSecondGiftWaitsForTheLimit)
{
    EXPECT_TRUE(await(social().acceptRequests({from("X", "send_life")})).resolved());
    EXPECT_EQ(sent("/load").size(), 1u);
    // The limit is kept by friend and type: X's ask and B's gift stay acceptable, and X's next
    // gift is acceptable again a day later.
    EXPECT_FALSE(social().isAcceptableRequest(from("X", "send_life")));
    EXPECT_TRUE(social().isAcceptableRequest(from("X", "ask_life")));
    EXPECT_TRUE(social().isAcceptableRequest(from("B", "send_life")));
    jump(TimeUtils::DAY);
    EXPECT_TRUE(social().isAcceptableRequest(from("X", "send_life")));
}

TEST_F(SocialTest, SelectAllHandsOnOnlyTheRequestsThatCanBeAccepted)
{
    FacebookRequest refused = from("B", "send_life");
    refused.enabled = false;
    // Nobody is tapped before submitting, so what can be accepted is chosen from the start and the
    // disabled gift is left out.
    const auto chosen = social().showRequests({from("X", "ask_life"), refused});
    tapNamed("submit");
    EXPECT_EQ(await(chosen).value(), FacebookRequests{from("X", "ask_life")});
}

TEST_F(SocialTest, PendingRequestsAreReviewedAndOnlyTheAcceptableOnesAnswered)
{
    server.serve("/graph/me/apprequests", R"({"data": []})");
    EXPECT_TRUE(await(social().showAcceptRequests()).resolved());
    EXPECT_FALSE(find("submit")) << "no list without requests";

    // Uses up X's gift for the day, so that r1 in the list below can't be accepted although it is
    // pending.
    EXPECT_TRUE(await(social().acceptRequests({from("X", "send_life")})).resolved());
    // Leaves just the sends of the review for the comparison at the end.
    network->requests.clear();
    server.serve("/graph/me/apprequests", R"({"data": [
        {"id": "r1", "data": "send_life", "from": {"id": "X", "name": "Xanadu"}},
        {"id": "r2", "data": "ask_life", "from": {"id": "B", "name": "Brand"}}]})");
    const Promise<> reviewed = social().showAcceptRequests();
    advance(1000);
    screenshot("social-accept-requests");
    tapNamed("submit");
    EXPECT_TRUE(await(reviewed).resolved());
    EXPECT_EQ(network->requests, std::vector<std::string>{"send_life B Here"});
    EXPECT_EQ(sent("/load").size(), 1u) << "X's second gift waits for the limit";
}

TEST_F(SocialTest, TheQuerysRequestIsGivenOnce)
{
    // "broken_from" names 99, the player's own facebookId, so it makes no request. The second call
    // finds the life request already handed out and adds nothing.
    game().config.set("query", Record{{"life_from", "X"}, {"life_fromName", "Xan"}, {"broken_from", "99"}});
    FacebookRequests requests;
    social().addURIRequests(requests);
    social().addURIRequests(requests);
    EXPECT_EQ(requests, (FacebookRequests{{"", "ask_life", {{"X", "Xan"}}}}));
}

TEST_F(SocialTest, ThePickerKeepsTheChoiceOfFriendsThatTheSearchHides)
{
    const auto sending = social().showSendRequest("ask_life");
    // Friends start out chosen, so this tap takes B away and leaves two.
    tapNamed("friend.B");
    EXPECT_TRUE(get<ui::Button>("submit").textLabel().ends_with(" (2)"));
    tapNamed("search");
    advance(200);
    // The search ignores case and looks inside names: "AN" fits Xanadu and Brand but hides Moss,
    // who is still sent the request.
    type("AN");
    advance(300);
    EXPECT_TRUE(find("friend.B"));
    EXPECT_FALSE(find("friend.M"));
    tapNamed("submit");
    await(sending);
    EXPECT_EQ(network->requests, std::vector<std::string>{"ask_life X,M Help"});
}

TEST_F(SocialTest, TheShareDialogOutlastsARefusal)
{
    auto shared = social().showShare("cup", {});
    // Network cancels the share, and the dialog has to stay open for the next tap to find "close".
    // Closing gives false, tweeting gives true.
    tapNamed("share");
    tapNamed("close");
    EXPECT_FALSE(await(shared).value());
    shared = social().showShare("cup", {});
    tapNamed("tweet");
    EXPECT_TRUE(await(shared).value());
}

TEST_F(SocialTest, TheRankingNamesTheFriendJustOvertaken)
{
    // "stranger" is not a friend and 99 is the player, so X and B are the ones who can be beaten.
    answer("/load/friends", {ok(Record{{"X", 120}, {"B", 80}, {"stranger", 500}, {"99", 1}})});
    // 100 passes B's 80, then 150 passes X's 120. The same score again overtakes nobody new, and
    // one load serves the three calls.
    EXPECT_EQ(rank(100).friendBeaten->person->id, "B");
    EXPECT_EQ(rank(150).friendBeaten->person->id, "X");
    EXPECT_FALSE(rank(150).friendBeaten);
    EXPECT_EQ(sent("/load/friends").size(), 1u);

    jump(MiniGameRanking::UPDATE_DELAY);
    // The three are X, B and the player, whose score is the one passed in and not the 1 from the
    // server.
    EXPECT_EQ(rank(150).ranking.size(), 3u);
    EXPECT_EQ(sent("/load/friends").size(), 2u);
    EXPECT_TRUE(await(game().ranking->checkChanges("goals")).value());
    // A change is reported once; asking again without a new one is rejected with NO.
    EXPECT_EQ(await(game().ranking->checkChanges("goals")).reason().message, Err::NO);
}

} // namespace
} // namespace fc::test
