#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// The premium currency and all that is bought with real money.
class MiniGamePayments : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// Called once the configuration is known, and again whenever it changes.
    virtual void init() {}
    virtual void initAfterConnect() {}
    /// Finds the store items of the member's packs.
    virtual Promise<> loadPacks() { return resolved(); }
    virtual Promise<> showPayments() { return resolved(); }

    /// Gives whether the member could pay, and opens the shop if not. `type` and `option` say what for.
    bool consumePremium(unsigned quantity, const std::string& type, const std::string& option = {});
};

} // namespace fc::minigames
