#pragma once

#include <stdexcept>

namespace fc::desktop {

/// The machine lacks something that the game needs. The message is one line, meant for the player.
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace fc::desktop
