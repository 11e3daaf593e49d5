#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// Push registration and local notifications.
class MiniGamePush : public MiniGameController {
public:
    using MiniGameController::MiniGameController;
};

} // namespace fc::minigames
