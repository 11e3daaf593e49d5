#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fc::app {

/// How the player asked for the game to be started.
struct CommandLine {
    /// Other users can read a command line, so the login code comes from the environment.
    static constexpr const char* loginCodeVariable = "FOOTBALL_CLUB_LOGIN_CODE";

    /// Another host than the built-in server, ending in "/".
    std::string server;
    /// Play without any server.
    bool local = false;
    /// Empty for the user's own data folder.
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    bool skipTutorial = false;
    std::string loginCode;

    /// Gives nothing when the arguments only ask for the help or the version, which go to `out`. Throws
    /// std::invalid_argument with one line for the player.
    static std::optional<CommandLine> parse(std::vector<std::string> arguments, std::ostream& out);
};

} // namespace fc::app
