#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The member's guild, and the search for one.
class MiniGameGuilds : public MiniGameController {
public:
    using MiniGameController::MiniGameController;
};

} // namespace fc::minigames
