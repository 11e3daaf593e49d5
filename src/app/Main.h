#pragma once

#include "app/CommandLine.h"
#include "app/Profile.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Value.h"

#include <optional>

namespace fc::desktop {
class Desktop;
}
namespace fc::server {
class LocalServer;
}

namespace fc::app {

/// The entry object: it brings together the profile, the window, the server and the game.
class Main {
public:
    /// Takes the profile's folder for this process.
    explicit Main(CommandLine options);

    /// Plays until the window is closed. What keeps the game from starting is thrown as one line for the player; a
    /// world that the built-in server cannot use is told in the window first.
    void run();

private:
    /// Tells the player in the window what keeps the built-in server from starting, and then throws it.
    server::LocalServer& startBuiltIn(std::optional<server::LocalServer>& server, desktop::Desktop& desktop);
    Record startUpValues() const;

    CommandLine options_;
    Profile profile_{options_};
    SystemClock clock_;
    Loop loop_{clock_};
};

} // namespace fc::app
