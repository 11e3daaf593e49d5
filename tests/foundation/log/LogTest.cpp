/*
 * Checks the exact text that the log writes, its masking of secrets, its restrictions and its
 * handling of uncaught errors. The fixture collects every line through a listener on Log, and the
 * tests compare those lines or the log's own traces. The listeners are static and outlive a test,
 * so the fixture has to take them away again.
 */
#include "foundation/log/Log.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct LogTest : testing::Test, TestLoop {
    std::vector<std::string> lines;
    LogTest()
    {
        Log::logListener = [this](const std::string& line) { lines.push_back(line); };
    }
    // The listener captures this fixture, so leaving it set would let a later log line write into
    // a destroyed vector.
    ~LogTest() override { Log::logListener = nullptr, Log::errorListener = nullptr; }
};

TEST_F(LogTest, ALineHoldsTheTimeTheTagTheFittedNameAndTheValues)
{
    jump(125000);
    Log::named("minigames.MiniGameBoot").info("loadInit", 2.5, Record{{"a", 1}});
    Log::named("minigames.MiniGameBoot").debug("not recorded");
    jump(3600000);
    Log::named("MiniGameAuthentificator").error(Err("notFound", 42));
    Log::named("").warn("bare");
    // 125000 ms is 02:05, and the further hour leaves it at 02:05 because hours are not shown. The
    // package before the last dot is dropped. The name is padded or shortened to 15 characters:
    // seven, two dots and the last six.
    EXPECT_EQ(lines, (std::vector<std::string>{"02:05   MiniGameBoot    loadInit 2.5 {\"a\":1}",
                                               "02:05 ERROR  MiniGam..icator Err: notFound\n42", "02:05 ! bare"}));
    EXPECT_TRUE(Log::traces().ends_with("02:05 ! bare\n"));
}

TEST_F(LogTest, ASecretInsideJsonTextIsHiddenWholeWhateverItsShape)
{
    // Each secret holds a character that could be mistaken for its end, or has no quotes at all.
    // The mask has to stop at the value's true end, or "kept" would be lost.
    for (const std::string secret : {R"("a\",b}")", "12", R"({"id":1,"proof":["x}","y"]})", "[1,2]"}) {
        Log::named("").warn(R"({"verif":)" + secret + R"(,"kept":1})");
        EXPECT_EQ(lines.back(), R"(00:00 ! {"verif":"***","kept":1})");
    }
    Log::named("").warn(R"(sent "sid":"abc" and failed)");
    EXPECT_EQ(lines.back(), R"(00:00 ! sent "sid":"***" and failed)");
}

TEST_F(LogTest, ARestrictionSilencesAllButErrors)
{
    // Fetched before the restriction is set, to show that it also reaches logs that already exist.
    // The pattern stops at the dot, so "noisyNeighbour" is not caught.
    Log& early = Log::named("noisy.inner.Early");
    Log::except({"noisy.*"});
    early.warn("silenced");
    Log::named("noisy.Late").info("silenced");
    Log::named("noisyNeighbour.Other").info("kept");
    early.error("kept");
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(LogTest, AnUncaughtErrorIsLoggedKeptAndHandedOn)
{
    std::string handed;
    Log::logUncaughtErrors([&](const Err& error) { handed = error.message; });
    loop.nextTick(this, [] { throw std::runtime_error("boom"); });
    settle();
    // The error is expected here, so it is taken out of the fixture's list once it has been
    // handled.
    uncaught.clear();
    EXPECT_EQ(handed, "boom");
    EXPECT_TRUE(lines.at(0).ends_with("Uncaught Error: boom"));
    EXPECT_TRUE(Log::logs().starts_with("Error: boom\n" + std::string(28, '-') + "\n"));
}

} // namespace
} // namespace fc::test
