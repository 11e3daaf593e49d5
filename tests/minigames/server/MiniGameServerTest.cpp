/*
 * Posts requests through the game's server module to a scripted host and checks their queueing,
 * session renewal, retries, time-outs and account changes. answer() lines up the replies of a
 * route, the last of which serves further requests too, and sent() lists what arrived there. The
 * fixture boots before each of its tests, so a login has already gone to /connect and the counts
 * there start at one.
 */
#include "minigames/server/MiniGameServer.h"

#include "platform/extensions/standins/StandIns.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct ServerTest : testing::Test, test::ScriptedGame {
    ServerTest()
    {
        boot();
        answer("/act", {ok(Record{{"done", true}})});
    }

    Promise<Value> act(RequestOptions options = {}, Record params = {})
    {
        return game().server->post("/act", std::move(params), options);
    }

    // Keeps requests unanswered so that a test can look at what is on the wire in the meantime.
    void holdReplies()
    {
        server.hold();
        waitsForAnswers = false;
    }

    // Undoes both halves of holdReplies(). A test that holds replies has to call this before it
    // awaits one of them.
    void releaseReplies()
    {
        server.release();
        waitsForAnswers = true;
    }
};

TEST_F(ServerTest, OneRequestIsOnTheWireAtATimeButLoginsAndReportsGoBesideIt)
{
    answer("/act", {refusal("no"), ok()});
    holdReplies();
    const auto first = act();
    const auto second = game().server->del("/act");
    game().server->reportError({});
    game().server->reconnection();
    // The four are one /act, one error report and two logins: the one of the boot and the
    // reconnection. The DELETE is still queued behind the first /act.
    ASSERT_TRUE(
        waitUntil([&] { return sent("/act").size() + sent("/log/error").size() + sent("/connect").size() >= 4; }));
    EXPECT_EQ(sent("/act").size(), 1u);

    releaseReplies();
    // Requests leave in order, so once the second is answered the first has completed as well. Its
    // refusal does not hold up the queue.
    EXPECT_TRUE(await(second).resolved());
    EXPECT_EQ(first.reason().message, "no");
    const auto requests = sent("/act");
    EXPECT_EQ(requests[1]["method"], "DELETE");
    // Queued requests take consecutive qids, while the error report beside the queue carries none.
    EXPECT_EQ(requests[1]["qid"].toInt(), requests[0]["qid"].toInt() + 1);
    EXPECT_FALSE(sent("/log/error")[0].has("qid"));
}

TEST_F(ServerTest, AnExpiredSessionIsRenewedUnseenAndTheRequestRepeated)
{
    answer("/act", {refusal(Err::SESSION_EXPIRED), ok(Record{{"done", true}})});
    EXPECT_EQ(await(act()).value()["done"], true);

    const auto requests = sent("/act");
    ASSERT_EQ(requests.size(), 2u);
    // The repeat keeps its qid and differs in the session alone, so it is the same request under a
    // new login.
    EXPECT_EQ(requests[0]["qid"], requests[1]["qid"]);
    EXPECT_EQ(requests[0]["sid"], "session-1");
    EXPECT_EQ(requests[1]["sid"], "session-2");
    EXPECT_TRUE(sent("/connect")[0].has("firstConnection"));
    EXPECT_FALSE(sent("/connect")[1].has("firstConnection"));
    EXPECT_TRUE(shownTexts().empty() && !find("network"));
}

TEST_F(ServerTest, TheSessionIsRenewedEvenInAGameThatIgnoresMemberRecords)
{
    // Drops the record that a login brings. The renewed session must therefore reach the next
    // request by another way than fromJSON().
    struct RunningMember : MiniGameMember {
        using MiniGameMember::MiniGameMember;
        void fromJSON(Value, bool) override {}
    };
    const auto running = std::make_shared<RunningMember>(game());
    // The replacement takes over the same me, so the rest of the game goes on with the same
    // account data.
    running->me = game().member->me;
    game().member = running;

    answer("/act", {refusal(Err::SESSION_EXPIRED), ok()});
    await(act());
    EXPECT_EQ(sent("/act").back()["sid"], "session-2");
}

TEST_F(ServerTest, OnlyFailuresThatMayPassAreRetried)
{
    // A failure that may pass costs retries + 1 attempts, such as 3 + 1 = 4 for SERVER_REBOOTING.
    // A refusal such as "building.busy" ends after one attempt, however many retries are allowed.
    const struct {
        const char* type;
        int retries;
        std::size_t attempts;
    } cases[] = {{"building.busy", 3, 1},       {Err::REQUEST_FAILED, 0, 1},     {Err::REQUEST_FAILED, 1, 2},
                 {Err::SERVER_REBOOTING, 3, 4}, {Err::SERVER_CANNOT_SAVE, 2, 3}, {Err::SESSION_EXPIRED, 1, 2}};
    // Renewing the session fails as well here, yet the caller still gets SESSION_EXPIRED as the
    // reason and not "maintenance".
    answer("/connect", {refusal("maintenance")});
    for (const auto& [type, retries, attempts] : cases) {
        // Requests pile up over the cases, so each case counts from where the one before it ended.
        const std::size_t before = sent("/act").size();
        answer("/act", {refusal(type)});
        EXPECT_EQ(await(act({.retries = retries, .showNetworkError = false})).reason().message, type);
        EXPECT_EQ(sent("/act").size() - before, attempts) << type;
    }
    EXPECT_FALSE(find("network"));
}

TEST_F(ServerTest, AReplyOfAnotherShapeThanItsRoutesIsTheHostsFailureAndIsSentAgain)
{
    // The messages' reader takes their list.
    const Value list = Value::List{Record{{"id", "1"}}};
    // The first four are wrapped by ok() and wrong inside; the last two lack that wrapper
    // altogether.
    const Value misshapen[] = {ok(Record{{"messages", Record{{"0", "?"}}}}),
                               ok(Record{}),
                               ok(nullptr),
                               ok(Value::List{1, "?"}),
                               Record{},
                               "<html>"};
    for (const Value& reply : misshapen) {
        const std::size_t before = sent("/messages").size();
        answer("/messages", {reply, ok(Record{{"messages", list}})});
        const auto read = await(game().server->get("/messages"));
        ASSERT_TRUE(read.resolved()) << reply;
        EXPECT_EQ(read.value()["messages"], list) << reply;
        // Two requests for each reply: the misshapen one and its repeat, which gets the proper
        // list.
        EXPECT_EQ(sent("/messages").size() - before, 2U) << reply;
    }
    // A route that declares no shape takes any record.
    answer("/act", {ok(Record{{"done", "?"}})});
    EXPECT_EQ(await(act()).value()["done"], "?");
}

TEST_F(ServerTest, ASilentServerTimesOutAndTheNoticeFollowsTheLastAttempt)
{
    holdReplies();
    const auto reply = act({.retryDelay = 1000});
    // The promise is still open after 10.9 s and rejected by 11.1 s. The notice has to keep to the
    // same bounds, so an earlier attempt must not raise it.
    advance(10900);
    EXPECT_FALSE(reply.completed() || find("network"));
    advance(200);
    EXPECT_TRUE(reply.reason().is(Err::REQUEST_FAILED));
    EXPECT_TRUE(find("network"));
    releaseReplies();
}

TEST_F(ServerTest, OfflineARequestFailsWithoutAnAttempt)
{
    device().mobileServices.setNetworkType(extensions::MobileServices::NetworkType::none);
    settle();
    EXPECT_TRUE(await(act()).reason().is(Err::NETWORK_NOT_CONNECTED));
    // The rejection comes before anything is sent, but the player is still shown the network
    // notice.
    EXPECT_TRUE(sent("/act").empty());
    EXPECT_TRUE(find("network"));
}

TEST_F(ServerTest, IdenticalOnceRequestsShareOnePromiseWhilePending)
{
    const unsigned before = MiniGameServer::qid;
    const auto first = act({.once = true}, {{"id", 1}});
    const auto other = act({.once = true}, {{"id", 2}});
    EXPECT_TRUE(act({.once = true}, {{"id", 1}}) == first);
    // Three calls take two qids, because the repeat with id 1 joined the pending promise. Other
    // params make a request of their own.
    EXPECT_EQ(MiniGameServer::qid, before + 2);

    await(other);
    // Both earlier requests have completed by now, so the same params go out anew as the third
    // request.
    await(act({.once = true}, {{"id", 1}}));
    EXPECT_EQ(sent("/act").size(), 3u);
}

TEST_F(ServerTest, ALoginAsAnotherMemberRebootsIntoThatAccount)
{
    const Value other = Record{{"memberId", "8"}, {"c", "the-code-of-member-8"}};
    // A login that succeeds with another member's record and a refusal that carries such a record
    // must both lead to the same reboot.
    for (const Value& reply : {ok(other), refusal("connect.changeAccount", other)}) {
        answer("/connect", {reply, ok(other)});
        // The running game has to hold another id than the reply's "8", or the login would not
        // count as a change.
        me().memberId = "7";
        const int boots = bootCount();
        const auto login = game().server->reconnection();
        ASSERT_TRUE(advanceUntil([&] { return bootCount() > boots; }) && awaitReady());
        // The old game's promise stays open: its caller must not go on while the new account
        // boots.
        EXPECT_FALSE(login.completed());
        EXPECT_EQ(sent("/connect").back()["memberId"], "8");
        EXPECT_EQ(sent("/connect").back()["c"], other["c"]);
    }
    EXPECT_FALSE(logged("the-code-of-member-8"));
}

TEST(DescribesMemberTest, AReplyAboutLinkingIsNotTheMembersRecord)
{
    // Makes describesMember() callable from here; it is called without an instance.
    struct Probe : MiniGameServer {
        using MiniGameServer::describesMember;
    };
    const Value withCode = Record{{"memberId", "8"}, {"c", "code"}};
    EXPECT_TRUE(Probe::describesMember("/load", withCode));
    EXPECT_FALSE(Probe::describesMember("/linkService", withCode));
    // A memberId alone is not enough, since the same record with a code is accepted on /load. The
    // route counts too, as /linkService is turned down even with the code.
    EXPECT_FALSE(Probe::describesMember("/teams", Record{{"memberId", "8"}}));
}

} // namespace
} // namespace fc::minigames
