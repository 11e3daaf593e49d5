#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::minigames {

/// What the game does with the social network: friends, requests and sharing.
class MiniGameFacebook : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// Called once the configuration is known.
    virtual void init() {}
    /// Gives whether the member's friends could be read again. Never rejects.
    virtual Promise<bool> updateFriends() { return resolvedWith(false); }
};

} // namespace fc::minigames
