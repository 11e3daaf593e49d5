/*
 * Checks how chat records are merged into a list, when the next poll is due, and how the view
 * posts a text. The fixture boots a game and builds its own MiniGameChats on it, whose requests
 * get the scripted replies. Both load() and post() go to /chats, so the replies queued there are
 * used up by either, in order.
 */
#include "minigames/chat/MiniGameChats.h"

#include "minigames/MiniGameUI.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/chat/VMiniGameChat.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"
#include "ui/text/Input.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace minigames;

struct MiniGameChatsTest : testing::Test, ScriptedGame {
    // Optional because a MiniGameChats needs a running game, which exists only after boot() in the
    // constructor's body.
    std::optional<MiniGameChats> chats;

    MiniGameChatsTest()
    {
        boot();
        chats.emplace(game());
    }

    static Value listing(const char* records) { return ok(Record{{"list", Json::parse(records)}}); }
    // Queues an empty reply after the listing, so that a further request, such as a post, does not
    // receive the records again.
    void receive(const char* records)
    {
        answer("/chats", {listing(records), ok()});
        await(chats->load());
    }
    const std::vector<ChatItemPtr>& items() { return chats->chat->items; }
};

TEST_F(MiniGameChatsTest, RecordsAddUpdateAndDeleteByNumber)
{
    receive(R"([{"id": 1, "m": "hi", "t": -5}, {"id": 2, "type": "donations.ask", "m": {"nb": 0}}])");
    EXPECT_FALSE(chats->chat->hasNew());
    // Record 2 is updated in place. Record 1 goes although its delete is false, as the key's
    // presence is what counts. Deleting the unknown 4 adds nothing, and 5 turns into a guild.kick
    // because of its negative rights, which leaves two items.
    receive(R"([{"id": 2, "id2": 9, "m": {"nb": 1}}, {"id": 1, "delete": false}, {"id": 4, "id2": 57, "delete": 1},
                {"id": 5, "type": "guild.rights", "m": {"rights": -4}}])");
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[0]->m["nb"], 1);
    EXPECT_EQ(items()[1]->type(), "guild.kick");
    EXPECT_TRUE(items()[1]->isNew);
    chats->setVisible(true);
    EXPECT_FALSE(chats->chat->hasNew());

    await(chats->post("yo"));
    // The number sent is the highest one seen, id2 included: 57 comes from the deleted record.
    EXPECT_EQ(sent("/chats").back()["id"], "57");
    EXPECT_EQ(sent("/chats").size(), 3u) << "showing the chat starts no polling";
}

TEST_F(MiniGameChatsTest, TheNextPollFollowsTheAgeOfTheNewestItem)
{
    // A visible chat waits as long as its newest item is old, but at least 1000; a hidden one
    // waits at least 3000. An empty chat waits 15000, and a refusal is followed by another try
    // after 5000.
    const std::tuple<bool, Value, double> cases[] = {{true, listing(R"([{"id": 1, "t": -2500}])"), 2500},
                                                     {true, listing(R"([{"id": 1, "t": -300}])"), 1000},
                                                     {false, listing(R"([{"id": 1, "t": -1000}])"), 3000},
                                                     {false, ok(), 15000},
                                                     {false, refusal("guild.other"), 5000}};
    for (const auto& [visible, reply, delay] : cases) {
        chats->stopPolling();
        chats->reset();
        chats->setVisible(visible);
        answer("/chats", {reply});
        chats->startPolling();
        // Stops 50 before the expected moment and then passes it by 50. For 2500, no poll is
        // counted up to 2450 and exactly one more by 2550.
        advance(delay - 50);
        const std::size_t polls = sent("/chats").size();
        advance(100);
        EXPECT_EQ(sent("/chats").size(), polls + 1) << delay;
    }
    // A member whose guild is gone asks for the news of it once, and neither the chat nor that request goes on.
    answer("/polling", {ok()});
    const std::size_t asked = sent("/polling").size();
    answer("/chats", {refusal("guild.noGuild")});
    advance(60000);
    EXPECT_FALSE(chats->isPolling());
    EXPECT_EQ(sent("/polling").size(), asked + 1);
}

TEST_F(MiniGameChatsTest, TheFormerGuildsReplyStaysOutOfTheNewChat)
{
    answer("/chats", {listing(R"([{"id": 90, "m": "old"}])")});
    // The load is not awaited, so the reset happens while its request is open. The late record 90
    // must not become the latest number, which later requests would send.
    const auto late = chats->load();
    chats->reset();
    await(late);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(chats->chat->latestId, 0u);
    EXPECT_FALSE(chats->chat->isLoaded);
}

TEST_F(MiniGameChatsTest, TheViewPostsOnceAndKeepsATextThatFailed)
{
    const auto view = root().addChild(game().theme().createChat());
    view->resize(600, 600);
    view->setup({.chat = chats->chat, .postFn = {this, [this](const std::string& text) { return chats->post(text); }}});
    answer("/chats",
           {refusal("guild.invalid"),
            ok(Record{{"list", Value::List{Record{{"id", 1}, {"p", "Ann"}, {"m", std::string(300, 'x')}}}}})});
    view->input->setText("hello");
    tapNamed("chatSubmit");
    advance(1000);
    EXPECT_EQ(view->input->text(), "hello");

    // Two presses of Enter in a row must make one post. Together with the refused one that gives 2
    // requests.
    for (int i = 0; i < 2; ++i)
        view->input->signalKeyUp.dispatch(scene::KeyEvent{.keyCode = 13});
    advance(1000);
    EXPECT_EQ(sent("/chats").size(), 2u);
    EXPECT_EQ(view->input->text(), "");
    // Of the 300 letters 252 remain, which with the three dots makes 255.
    EXPECT_TRUE(shows(std::string(252, 'x') + "..."));
    EXPECT_FALSE(shows(std::string(253, 'x')));
}

} // namespace
} // namespace fc::test
