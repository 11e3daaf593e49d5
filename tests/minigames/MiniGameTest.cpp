/*
 * Checks the pages that the game opens in the browser, what it adds to their addresses, and what
 * ends together with the game. The page tests boot a scripted game, call a navigation method and
 * let 500 ms pass before they read the window's list of opened addresses.
 */
#include "minigames/MiniGame.h"

#include "minigames/guilds/MiniGameGuilds.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct MiniGameTest : testing::Test, test::ScriptedGame {};

TEST_F(MiniGameTest, OnlyAConfidentialPageGetsTheLoginCode)
{
    // The ampersand shows that the code is escaped: "a&b" must arrive as a%26b, after "&" if the
    // address has a query already and after "?" if not.
    account.set("c", "a&b");
    boot();
    const std::pair<std::string, std::string> cases[] = {
        {"https://example.com/forum?x=1", "&c=a%26b"},
        {"http://localhost:8080/forum", "?c=a%26b"},
        {"http://example.com/forum", ""},
        {"http://127.0.0.1.example.com/", ""},
        {"http://127.0.0.1:80@example.com/", ""},
    };
    for (const auto& [url, added] : cases) {
        game().config.set("forumUrl", url);
        game().goForum();
        advance(500);
        EXPECT_EQ(window.openedUrls.back(), url + added);
    }
    EXPECT_TRUE(sent("/log/error").empty());
    EXPECT_FALSE(logged("a%26b"));
}

TEST_F(MiniGameTest, SupportAlsoGetsTheLog)
{
    boot();
    game().goSupport();
    advance(500);
    EXPECT_EQ(window.openedUrls, std::vector{hostUrl + "support?c=" + loginCode});
    EXPECT_EQ(sent("/log/error").size(), 1u);
}

TEST_F(MiniGameTest, TheGuildControllerEndsWithTheGame)
{
    boot();
    game().guilds = std::make_shared<MiniGameGuilds>(game());
    // The poll belongs to the guild controller, so it goes inactive when disposing the game ends
    // that controller.
    const Subscription chatPoll = loop.every(game().guilds.get(), 1000, [] {});
    game().dispose();
    EXPECT_FALSE(chatPoll.active());
}

TEST(MiniGameOptionsTest, TheCountriesAreSorted)
{
    const auto countries = MiniGameOptions::allCountries();
    EXPECT_EQ(countries.size(), 247u);
    EXPECT_TRUE(std::ranges::is_sorted(countries));
}

} // namespace
} // namespace fc::minigames
