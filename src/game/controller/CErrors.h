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
};

} // namespace fc::game
