#pragma once

#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// Push registration and local notifications.
class MiniGamePush : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// The player's switch in the options. It is kept in the member's saved data.
    bool enabled() const;
    void setEnabled(bool enabled);

protected:
    virtual void onEnabled() {}
    virtual void onDisabled() {}
};

} // namespace fc::minigames
