#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The inbox.
class MiniGameMessages : public MiniGameController {
public:
    using MiniGameController::MiniGameController;
};

} // namespace fc::minigames
