#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The two conditions of a start. Each promise fulfils when the boot may go on, and otherwise stays pending.
class BootChecks : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// Asks again and again for a network that the game requires, and reboots once there is one.
    Promise<> validateNetwork();
    /// Sends a build that is too old to the store, and tells one that is merely old of the update.
    Promise<> validateBuild();

private:
    Promise<> requireUpdate(double required);
    Promise<> recommendUpdate();
    const Value& buildSetting(std::string_view name) const;
};

} // namespace fc::minigames
