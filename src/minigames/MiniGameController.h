#pragma once

#include "platform/runtime/Lifetime.h"

namespace fc::minigames {

class MiniGame;

/// The base of every controller. Controllers reach each other through the game, which outlives them all.
class MiniGameController : public Lifetime {
public:
    explicit MiniGameController(MiniGame& game) : game(game) {}
    MiniGameController(const MiniGameController&) = delete;
    MiniGameController& operator=(const MiniGameController&) = delete;
    virtual ~MiniGameController() = default;

    /// Drops the controller's listeners, timers and promise handlers. An override ends by calling this.
    virtual void dispose() { dropCallbacks(); }

    MiniGame& game;
};

} // namespace fc::minigames
