#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The member's guild, and the search for one.
class MiniGameGuilds : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// The chat is not polled during a match, nor without a guild.
    virtual void setChatPolling(bool /*enabled*/) {}
};

} // namespace fc::minigames
