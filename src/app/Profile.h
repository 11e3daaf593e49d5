#pragma once

#include <filesystem>
#include <string>

namespace fc::app {

struct CommandLine;

/// The folder in which the game keeps all that belongs to one server, so that trying another host never touches the
/// first club. While it lives, no other instance can use the data folder.
class Profile {
public:
    /// Throws std::runtime_error, with one line for the player, when the folder is in use or cannot be written.
    explicit Profile(const CommandLine& options);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    /// Tells servers apart. That of the built-in server does not depend on its port.
    const std::string name;
    const std::filesystem::path folder;

private:
    int lock_ = -1;
};

} // namespace fc::app
