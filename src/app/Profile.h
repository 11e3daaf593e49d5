#pragma once

#include "platform/runtime/FileLock.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace fc::app {

struct CommandLine;

/// Why the game cannot keep its data in a folder. what() says it in one line.
class UnusableProfile : public std::runtime_error {
public:
    enum class Reason {
        /// Another instance of the game has the data folder.
        inUse,
        unwritable,
    };

    UnusableProfile(Reason reason, std::filesystem::path folder, const std::string& line)
        : std::runtime_error(line), reason(reason), folder(std::move(folder))
    {}

    const Reason reason;
    const std::filesystem::path folder;
};

/// The folder in which the game keeps all that belongs to one server, so that trying another host never touches the
/// first club. While it lives, no other instance can use the data folder.
class Profile {
public:
    /// Throws UnusableProfile when the folder is in use or cannot be written.
    explicit Profile(const CommandLine& options);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    /// Tells servers apart. That of the built-in server does not depend on its port.
    const std::string name;
    const std::filesystem::path folder;

private:
    std::optional<FileLock> lock_;
};

} // namespace fc::app
