#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
}

namespace fc::game {

/// A picture of the keys that steer a match: the space bar and the four arrows.
class VKeyboard : public VContainer {
public:
    explicit VKeyboard(CMain& cmain);

private:
    std::shared_ptr<ui::Image> addKey(Point position);
    /// Gives the arrow, which points up.
    std::shared_ptr<ui::Image> addArrowKey(Point position);
};

} // namespace fc::game
