/*
 * Checks the title, recipients and quoted text of a reply, which need no game, and then the unread
 * count of a booted game as messages are pushed to it.
 */
#include "minigames/messages/MiniGameMessages.h"

#include "minigames/server/MiniGamePolling.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace minigames;

TEST(MiniGameMessages, RepliesAreNumberedAndQuoted)
{
    // A first reply gets the prefix and a second one the number 2; after that the number goes up
    // by one, even behind another prefix, as from 9 to 10. A bracket without a number stays part
    // of the title.
    const std::pair<const char*, const char*> titles[] = {{"T", "Re: T"},
                                                          {"", "Re: "},
                                                          {"Re: T", "Re: (2) T"},
                                                          {"Re: (2) T", "Re: (3) T"},
                                                          {"Fw Re: (9)T", "Fw Re: (10) T"},
                                                          {"Re: (x", "Re: (2) (x"}};
    for (const auto& [title, expected] : titles) {
        MiniGameInboxMessage reply;
        // Quoted lines break after 20 characters, with é counted as one although it takes two
        // bytes, so "12" moves to the next line. The pair \n\r makes a single break.
        MiniGameMessages::replyTo(
            {.from = {{"1", "Ann"}}, .to = {{"guild", "Reds"}}, .title = title, .text = "é234567890123456789012\n\rb"},
            reply, "Re: ", true);
        EXPECT_EQ(reply.title, expected);
        EXPECT_EQ(reply.toIds(), (std::vector<std::string>{"1", "guild"}));
        EXPECT_EQ(reply.text, "\n\n\nAnn\n>é2345678901234567890\n>12\n>b\n");
    }
}

struct MiniGameMessagesTest : testing::Test, ScriptedGame {};

TEST_F(MiniGameMessagesTest, OnlyNewMessagesPushedAfterTheLoginAreCounted)
{
    const auto pushed = [](int id, const char* type, bool read) {
        return Record{{"id", id}, {"type", "message"}, {"data", Record{{"id", id}, {"type", type}, {"read", read}}}};
    };
    // The login's count of 1 already includes the message that comes with it. Of the later three
    // only number 2 is an unread message, which gives 2.
    account.set("messagesUnread", 1);
    account.set("polling", Value::List{pushed(1, "message", false)});
    boot();
    game().polling->handleHttpResponse(
        Value::List{pushed(2, "message", false), pushed(3, "message", true), pushed(4, "other", false)}, false);
    advance(100);
    EXPECT_EQ(me().inbox->unread, 2u);
    EXPECT_EQ(me().inbox->messages.size(), 3u);
}

} // namespace
} // namespace fc::test
