#pragma once

#include "minigames/MiniGameErrors.h"

#include <string_view>

namespace fc::game {

/// A guild's refusal leaves the club as it was, so it is no reason to reboot.
class CErrors : public minigames::MiniGameErrors {
public:
    using MiniGameErrors::MiniGameErrors;

    bool isWarning(const Err& error) const override
    {
        return getErrorType(error).starts_with("guild") || MiniGameErrors::isWarning(error);
    }

    /// The refusals that only say that the club on the server is not the one that this device shows: another device
    /// of the member has taken the builder, sold the player, spent the points, played the fixture or left the cup, or
    /// the device's own change came too late, or it has joined, founded or left a guild. Reading the club again mends
    /// them, and the game is not at fault. `path` is the refused request's: some refusals say so only of some paths.
    static bool isBehindServer(const Err& error, std::string_view path = {});
};

} // namespace fc::game
