#pragma once

#include "minigames/view/misc/VMiniGameLoading.h"

namespace fc::game {

/// The loading modal: a ball that turns inside a ring that turns the other way.
class VLoading : public minigames::VMiniGameLoading {
public:
    void addCircle(std::shared_ptr<DisplayObject> ring);
    void update(double elapsed) override;
    void resize(double width, double height) override;

    std::shared_ptr<DisplayObject> circle;
};

} // namespace fc::game
