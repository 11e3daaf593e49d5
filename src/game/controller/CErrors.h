#pragma once

#include "minigames/MiniGameErrors.h"

#include <optional>
#include <string_view>

namespace fc::game {

/// A guild's refusal leaves the club as it was, so it is no reason to reboot.
class CErrors : public minigames::MiniGameErrors {
public:
    using MiniGameErrors::MiniGameErrors;

    /// What a refusal of the server says of the game that was refused.
    enum class Refusal {
        /// The club on the server is not the one that this device shows: another device of the member has taken the
        /// builder, sold the player, spent the points, played the fixture, left the cup or the guild, asked or given
        /// there, or the device's own change came too late. It is told in the game's words and the club is read
        /// again; the game is not at fault.
        otherDevice,
        /// The player asked for what the server does not grant, or another club has changed what he asked of: told,
        /// and play goes on.
        mistake,
        /// The game sent what it should not have: after the word, it reboots and logs in again.
        fault,
        /// The request pipeline, the login or the purchase that sent the request answers it on the way.
        pipeline,
    };

    bool isWarning(const Err& error) const override
    {
        return getErrorType(error).starts_with("guild") || MiniGameErrors::isWarning(error);
    }

    /// How the game answers a refusal of this type to a request of that path (some types say different things of
    /// different paths); none for a type that the game does not know.
    static std::optional<Refusal> refusalOf(std::string_view type, std::string_view path = {});
    /// Whether the refusal only says that the club on the server is not the one that this device shows.
    static bool isBehindServer(const Err& error, std::string_view path = {})
    {
        return refusalOf(getErrorType(error), path) == Refusal::otherDevice;
    }
};

} // namespace fc::game
