/*
 * Follows polled messages from the server's replies to the subscribers of their type, and measures
 * the rhythm of the polling loop. Messages come in with the login's account, in the "polling"
 * field of an ordinary reply, or straight through handleHttpResponse(). The subscribers made by
 * listen() write the ids they get into received, so its order is the order of delivery.
 */
#include "minigames/server/MiniGamePolling.h"

#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

Value message(int id, const char* type)
{
    return Record{{"id", id}, {"type", type}};
}

struct PollingTest : testing::Test, test::ScriptedGame {
    std::vector<std::string> received;

    MiniGamePolling& polling() { return *game().polling; }
    std::size_t polls() { return sent("/polling").size(); }

    void listen(MiniGamePolling::MessageSignal& signal)
    {
        signal.add(this, [this](const Value& message) {
            received.push_back(message["id"].toText() + (message["isOffline"].truthy() ? " offline" : ""));
        });
    }
};

TEST_F(PollingTest, QueuedMessagesOfTheLoginWaitForTheGameAndAreAcknowledged)
{
    // Ids 3, 5 and 9 arrive in ascending order, not in the order of this list. Id 6 comes after
    // them because its type is registered only in whenConnected, and 4 has no subscriber and is
    // logged.
    account.set("polling", Value::List{message(5, "gift"), message(3, "packs"), message(9, "gift"), message(6, "late"),
                                       message(4, "odd")});
    prepareGame = [this](MiniGame& game) {
        listen(game.polling->registerByType("gift"));
        listen(game.polling->registerByType("packs", false));
    };
    whenConnected = [this](MiniGame& game) { listen(game.polling->registerByType("late", false)); };
    boot();
    EXPECT_EQ(received, (std::vector<std::string>{"3 offline", "5 offline", "9 offline", "6 offline"}));
    EXPECT_TRUE(logged("handleMessage: unhandled message"));

    advance(500);
    ASSERT_EQ(polls(), 1u);
    // The acknowledged id is the highest of the queue, although 6 was delivered after 9.
    EXPECT_EQ(sent("/polling")[0]["id"], "9");
    EXPECT_EQ(sent("/polling")[0]["pid"], "9");
}

TEST_F(PollingTest, MessagesRideOnAnyReplyAndAThrowingSubscriberFailsNoRequest)
{
    boot();
    listen(polling().registerByType("gift"));
    // The throw at id 2 ends the batch: 3 is not delivered, yet pid() stands at 2, so the message
    // that threw counts as taken.
    polling().registerByType("bomb").add(this, [] { throw std::runtime_error("boom"); });
    answer("/act", {ok(Record{{"polling", Value::List{message(1, "gift"), message(2, "bomb"), message(3, "gift")}},
                              {"done", true}})});

    EXPECT_EQ(await(game().server->post("/act")).value(), Value(Record{{"done", true}}));
    EXPECT_EQ(received, std::vector<std::string>{"1"});
    EXPECT_EQ(polling().pid(), 2u);
}

TEST_F(PollingTest, TheLoopWaitsThreeIntervalsAfterAFailureAndNeverRunsTwice)
{
    boot();
    answer("/polling", {ok(), refusal(Err::REQUEST_FAILED), ok()});
    polling().start(1);
    // With an interval of one second, polls go out at about 0 s and 1 s. The second is refused, so
    // the third waits until 4 s, between the two checks.
    advance(3900);
    EXPECT_EQ(polls(), 2u);
    advance(200);
    EXPECT_EQ(polls(), 3u);
    EXPECT_FALSE(find("network"));

    polling().stop();
    polling().start(1);
    // The restart polls at about 0, 1 and 2 s, which makes 3 + 3 = 6. A loop left over from before
    // stop() would add more.
    advance(2500);
    EXPECT_EQ(polls(), 6u);
    polling().stop();
    advance(2000);
    EXPECT_EQ(polls(), 6u);
}

TEST_F(PollingTest, ANameKeepsItsFirstFilterUntilItIsUnregistered)
{
    boot();
    auto& first = polling().registerByType("gift");
    // The second filter rejects everything, so the delivery of message 1 shows that it was not
    // taken over.
    EXPECT_EQ(&polling().enrol("gift", [](const Value&) { return false; }), &first);
    listen(first);
    // Unregisters the type while its signal is being delivered; message 2 of the same batch then
    // finds no subscriber.
    first.add(this, [this] { polling().unregister("gift"); });
    polling().handleHttpResponse(Value::List{message(1, "gift"), message(2, "gift")}, false);
    EXPECT_EQ(received, std::vector<std::string>{"1"});
}

} // namespace
} // namespace fc::minigames
