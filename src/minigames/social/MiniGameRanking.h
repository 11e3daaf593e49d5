#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// Ranks the member among their friends.
class MiniGameRanking : public MiniGameController {
public:
    using MiniGameController::MiniGameController;
};

} // namespace fc::minigames
