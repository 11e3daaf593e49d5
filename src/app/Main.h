#pragma once

#include "app/CommandLine.h"
#include "app/Profile.h"
#include "foundation/promise/Promise.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Value.h"

#include <functional>
#include <optional>

namespace fc::inline foundation {
class Lang;
}
namespace fc::desktop {
class Desktop;
}
namespace fc::scene {
class Stage;
}
namespace fc::server {
class LocalServer;
}

namespace fc::app {

/// The entry object: it brings together the profile, the window, the server and the game.
class Main {
public:
    /// Takes the profile's folder for this process, unless another instance has it.
    explicit Main(CommandLine options);

    /// Plays until the window is closed. What keeps the game from starting is thrown as one line for the player; a
    /// profile or a world that the player can mend is told in the window first.
    void run();

private:
    /// Tells the player in the window what keeps the built-in server from starting, and then throws it.
    server::LocalServer& startBuiltIn(std::optional<server::LocalServer>& server, desktop::Desktop& desktop);
    /// Shows the alert that the function opens until the player closes it or the window.
    void tellPlayer(desktop::Desktop& desktop, const std::function<Promise<>(scene::Stage&, const Lang&)>& alert);
    Record startUpValues() const;

    CommandLine options_;
    /// Empty when the profile could not be taken, which is told in the window.
    std::optional<Profile> profile_;
    std::optional<UnusableProfile> unusableProfile_;
    SystemClock clock_;
    Loop loop_{clock_};
    /// The built-in server's, which a date set while the game runs does not move, as it would not move a server
    /// elsewhere.
    SessionClock serverClock_{clock_};
};

} // namespace fc::app
