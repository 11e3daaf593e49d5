#pragma once

#include "foundation/promise/Promise.h"
#include "ui/containers/Container.h"

namespace fc::minigames {

/// The symbol that blinks twice when a request fails for want of a network. It never blocks the game.
class VMiniGameNetworkDisplay : public ui::Container {
public:
    VMiniGameNetworkDisplay();

    using Container::position;
    void position(double width, double height) { setPosition(half(width), half(half(height))); }
    Promise<> play();
};

} // namespace fc::minigames
