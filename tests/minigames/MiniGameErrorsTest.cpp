/*
 * Checks how errors become text, message boxes and reports to the server. The fixture boots a
 * scripted game, and crash() sends an exception through its loop. Tests then compare what was
 * shown with what reached the log endpoint, in some cases across a reboot. The shortening of long
 * logs is tested without a game.
 */
#include "minigames/MiniGameErrors.h"

#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct ErrorsTest : testing::Test, test::ScriptedGame {
    ErrorsTest() { boot(); }

    void crash(const char* what)
    {
        // Thrown from a loop callback rather than the test body, so it takes the uncaught path;
        // settle() runs it, and the clear keeps this expected error out of the recorded list.
        loop.nextTick(this, [what] { throw std::runtime_error(what); });
        settle();
        uncaught.clear();
    }
};

TEST_F(ErrorsTest, TheGamesTextWinsOverTheFrameworksAndThatOverTheType)
{
    game().lang->change("en", Json::parse(R"({"error.a": "Need {n}", "lib.error.a": "no", "lib.error.b": "Busy"})"));
    // "a" exists under both prefixes and the unprefixed one wins, with {n} filled from the record.
    // "c" has no entry and shows itself. A text field is looked up like a type, so "b" gives
    // "Busy".
    const std::pair<Err, std::string> cases[] = {
        {{"a", Record{{"n", 3}}}, "Need 3"},          {"b", "Busy"}, {"c", "c"}, {{"", Record{{"text", "b"}}}, "Busy"},
        {{"", Record{{"code", 5}}}, R"({"code":5})"},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(game().errors->formatErrorMessage(error), text);
}

TEST_F(ErrorsTest, AHandlerShowsTheFailureUnlessCancelledAndPassesItOn)
{
    const auto fail = [this](const char* type) {
        return await(Promise<>(rejectedWith(type)).otherwise(this, game().errors->getHandleError("Shop")));
    };
    // Cancellation goes first, because the empty check holds only until the second failure opens
    // its box.
    EXPECT_TRUE(fail(Err::CANCELLED).rejected());
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_TRUE(fail("closed").reason().is("closed"));
    EXPECT_TRUE(shows("Shop: closed"));
}

TEST_F(ErrorsTest, OnlyTheFirstUncaughtErrorIsReportedAndItsBoxReboots)
{
    crash("first crash");
    crash("second crash");
    ASSERT_EQ(sent("/log/error").size(), 1u);
    const Record report = sent("/log/error")[0];
    EXPECT_NE(report["title"].text().find("first crash"), std::string::npos);
    EXPECT_EQ(report["memberId"], "7");
    EXPECT_EQ(report["screen"], "1920x1080@96");
    EXPECT_TRUE(shows("first crash") && !shows("second crash"));

    tapNamed("close");
    // The fixture's own boot counts as the first, so two means one reboot.
    EXPECT_TRUE(advanceUntil([&] { return bootCount() == 2; }));
}

TEST_F(ErrorsTest, AReportThatCouldNotBeSentGoesOutAtTheNextStartOnly)
{
    server.stop();
    crash("offline crash");
    advance(100);
    server.start();
    boot();
    // The second boot proves that the stored report is dropped once sent: the count below stays at
    // one.
    boot();
    ASSERT_EQ(sent("/log/error").size(), 1u);
    EXPECT_EQ(sent("/log/error")[0]["title"], "Report on boot");
    EXPECT_NE(sent("/log/error")[0]["error"].text().find("offline crash"), std::string::npos);
}

TEST(ShortenTest, ALongLogLosesItsMiddle)
{
    const auto run = [](std::size_t length, char letter) { return std::string(length, letter); };
    const std::string mark = "\n[...]\n";
    // Up to 150000 characters pass unchanged; beyond that, at most 75000 remain at each end. Cuts
    // retreat to a line break, as in the third case, where the tail shrinks to 60000. In the last
    // case the only breaks are at the far ends, so the cuts stay at 75000.
    const std::pair<std::string, std::string> cases[] = {
        {run(150000, 'a'), run(150000, 'a')},
        {run(75000, 'a') + "x" + run(75000, 'b'), run(75000, 'a') + mark + run(75000, 'b')},
        {run(70000, 'a') + "\n" + run(30000, 'x') + "\n" + run(60000, 'b'), run(70000, 'a') + mark + run(60000, 'b')},
        {"\n" + run(200000, 'x') + "\n", "\n" + run(74999, 'x') + mark + run(74999, 'x') + "\n"},
    };
    for (const auto& [log, expected] : cases)
        EXPECT_TRUE(MiniGameErrors::shorten(log) == expected) << log.size();
}

} // namespace
} // namespace fc::minigames
