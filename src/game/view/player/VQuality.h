#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

/// A big star with the quality of a player or a team on it.
class VQuality : public VContainer {
public:
    explicit VQuality(CMain& cmain);

    /// The fraction is dropped, and the NaN of a team without starters shows as 0.
    void setQuality(double quality);

private:
    std::shared_ptr<ui::Text> label_;
};

} // namespace fc::game
