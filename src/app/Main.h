#pragma once

#include "app/CommandLine.h"
#include "app/Profile.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Value.h"

namespace fc::app {

/// The entry object: it brings together the profile, the window, the server and the game.
class Main {
public:
    /// Takes the profile's folder for this process.
    explicit Main(CommandLine options);

    /// Plays until the window is closed. What keeps the game from starting is thrown as one line for the player.
    void run();

private:
    Record startUpValues() const;

    CommandLine options_;
    Profile profile_{options_};
    SystemClock clock_;
    Loop loop_{clock_};
};

} // namespace fc::app
