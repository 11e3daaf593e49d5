/*
 * Turns the arguments and one environment variable into a CommandLine, or throws one line that
 * says what is wrong with them. CLI11 writes most options straight into the result; the size and
 * the host are checked by sideOf and hostOf once the parser has succeeded. The login code is taken
 * last, so a run that only prints the help, or that fails, leaves the environment as it was.
 */
#include "app/CommandLine.h"

#include "minigames/Version.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Url.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace fc::app {
namespace {

constexpr int smallestSide = 200;
constexpr int largestSide = 8192;

int sideOf(std::string_view text)
{
    int side = 0;
    // Reading stops at the first character that cannot belong to the number, so the end must be
    // the text's own: 1280x720x2 leaves 720x2 as its second side, which stops at the x and is
    // refused. An empty text, or a number too large for int, sets the error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < smallestSide || side > largestSide)
        throw std::invalid_argument(
            fmt::format("--size takes a form like 1280x720, with sides from {} to {}", smallestSide, largestSide));
    return side;
}

std::string hostOf(std::string address, bool allowHttp)
{
    if (!Url::isWeb(address) || address.ends_with("://") || address.find_first_of("?#@ ") != address.npos)
        throw std::invalid_argument("--server takes an address like https://example.com/");
    if (!allowHttp && !Url::isConfidential(address))
        throw std::invalid_argument("http would send your login unencrypted: use https, or add --allow-http");
    // With or without a final slash typed, the host comes out the same, and so does the profile
    // name made from it.
    return address.ends_with('/') ? std::move(address) : address + '/';
}

/// Also takes the code out of the environment, which the browser would inherit.
std::string takeLoginCode()
{
    const char* variable = std::getenv(CommandLine::loginCodeVariable);
    // Copied before unsetenv, which may invalidate the pointer.
    std::string code = variable ? variable : "";
    unsetenv(CommandLine::loginCodeVariable);
    return code;
}

} // namespace

std::optional<CommandLine> CommandLine::parse(std::vector<std::string> arguments, std::ostream& out)
{
    CommandLine options;
    std::string size;
    bool allowHttp = false;

    CLI::App parser("Build a football club, and take it to the top of the league.", "football-club");
    parser.set_version_flag("--version", "Football Club " + numberText(minigames::Version::version));
    auto* server = parser.add_option("--server", options.server, "Play on this host, not on the built-in server");
    server->option_text("URL");
    parser.add_flag("--allow-http", allowHttp, "Accept a --server without encryption")->needs(server);
    parser.add_flag("--local", options.local, "Play a small offline club, without any server")->excludes(server);
    parser.add_option("--data-dir", options.dataDir, "Keep the game's data in this folder")->option_text("DIR");
    auto* sized = parser.add_option("--size", size, "The size of the window (1280x720)")->option_text("WxH");
    parser.add_flag("--skip-tutorial", options.skipTutorial, "Start without the tutorial");
    parser.footer(fmt::format("To log in to an existing club, put its login code in {}.", loginCodeVariable));

    try {
        // The parser takes them from the back.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so its handler has to come first, or a request for the
        // help would be thrown as an error.
        parser.exit(request, out, out);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (try --help)", error.what()));
    }

    if (*server)
        options.server = hostOf(options.server, allowHttp);
    if (*sized) {
        const std::size_t cross = size.find('x');
        // Without an x, cross is npos: the whole text is read as the width, and the empty height
        // then throws.
        options.width = sideOf(size.substr(0, cross));
        options.height = sideOf(cross == size.npos ? "" : size.substr(cross + 1));
    }
    options.loginCode = takeLoginCode();
    return options;
}

} // namespace fc::app
