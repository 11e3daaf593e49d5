#pragma once

#include "minigames/MiniGameErrors.h"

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
    /// the device's own change came too late. Reading the club again mends them, and the game is not at fault.
    static bool isBehindServer(const Err& error);
};

} // namespace fc::game
