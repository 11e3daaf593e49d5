#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::minigames {
class Pack;
}

namespace fc::game {

/// The card of an offer.
class VPack : public VContainer {
public:
    struct Setup {
        std::shared_ptr<minigames::Pack> pack;
    };

    using VContainer::VContainer;
    void setup(const Setup&) {}
};

} // namespace fc::game
