#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::inline runtime {
class Tween;
}
namespace fc::ui {
class ProgressBar;
}

namespace fc::game {

class MatchPlayer;

/// A footballer's attack and defence, shown over his head during a duel. The rating in play has the thicker bar.
class VPlayerBars : public VContainer {
public:
    explicit VPlayerBars(CMain& cmain);

    void setup(const MatchPlayer& player);
    void update() override;

private:
    struct Bar {
        std::shared_ptr<ui::ProgressBar> view;
        /// The value that it shows, or is on its way to.
        double target = 0;
        std::shared_ptr<Tween> tween;
    };

    Bar addBar(const char* barName, const std::string& picture);
    void updateVisibility();
    void updateBar(Bar& bar, double rating);

    const MatchPlayer* player_ = nullptr;
    Bar attack_;
    Bar defense_;
    std::shared_ptr<Tween> fade_;
};

} // namespace fc::game
