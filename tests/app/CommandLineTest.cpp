/*
 * Checks which options come out of the arguments and the environment, and which arguments are
 * refused. Most cases go through parsed(), which needs a result and lets the parser's exceptions
 * through to the test. The version test calls parse() itself, because there the result is empty.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace fc::app {
namespace {

using Arguments = std::vector<std::string>;

CommandLine parsed(Arguments arguments)
{
    std::ostringstream out;
    return CommandLine::parse(std::move(arguments), out).value();
}

TEST(CommandLineTest, ReadsTheOptionsAndTakesTheLoginCodeOutOfTheEnvironment)
{
    setenv(CommandLine::loginCodeVariable, "secret", 1);
    const auto options = parsed({"--size", "800x600", "--skip-tutorial", "--server", "https://example.com/game"});
    // A slash is added to an address that lacks one.
    EXPECT_EQ(options.server, "https://example.com/game/");
    EXPECT_TRUE(options.width == 800 && options.height == 600 && options.skipTutorial);
    EXPECT_EQ(options.loginCode, "secret");
    // Parsing must remove the variable and not merely read it.
    EXPECT_EQ(std::getenv(CommandLine::loginCodeVariable), nullptr);

    // Plain http is accepted without a flag for the machine's own address, while another host
    // needs --allow-http, as the last case here shows.
    EXPECT_NO_THROW(parsed({"--server", "http://127.0.0.1:8080"}));
    // As the server prints its address on IPv6.
    EXPECT_EQ(parsed({"--server", "http://[::1]:8080/"}).server, "http://[::1]:8080/");
    EXPECT_NO_THROW(parsed({"--server", "http://example.com", "--allow-http"}));
}

TEST(CommandLineTest, ABadOptionGivesOneLine)
{
    // The flag --allow-http admits plain http and no other scheme, so the file address is refused
    // even with it. --local and --server exclude each other.
    const Arguments cases[] = {{"--fly"},
                               {"--size", "800"},
                               {"--size", "0x600"},
                               {"--size", "800x600x2"},
                               {"--server", "http://example.com"},
                               {"--server", "file:///etc", "--allow-http"},
                               {"--server", ""},
                               {"--local", "--server", "https://example.com"}};
    for (const Arguments& arguments : cases) {
        try {
            parsed(arguments);
            // Reached only when the parser accepted the arguments; the loop then goes on, so one
            // run reports all such cases.
            ADD_FAILURE() << testing::PrintToString(arguments);
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(CommandLineTest, TheVersionStartsNoGame)
{
    std::ostringstream out;
    EXPECT_FALSE(CommandLine::parse({"--version"}, out));
    EXPECT_EQ(out.str(), "Football Club 0.7\n");
}

} // namespace
} // namespace fc::app
