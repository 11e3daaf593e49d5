#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The premium currency and all that is bought with real money.
class MiniGamePayments : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// Called once the configuration is known, and again whenever it changes.
    virtual void init() {}
    virtual void initAfterConnect() {}
};

} // namespace fc::minigames
