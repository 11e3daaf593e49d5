#pragma once

#include "game/view/match/ui/VMatchHeader.h"

namespace fc::game {

class VPad;

/// What lies over the stadium: the header, and either the pad or, for a watched match, the speed and seek buttons.
class VMatchUI : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Match> match;
        Callback<void(double speed)> speedFn;
        /// Seeks to a time in match seconds, which may lie outside the match.
        Callback<void(double time)> timeFn;
        ui::Action pauseFn;
        ui::Action finishFn;
    };

    explicit VMatchUI(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<VMatchHeader> header;
    std::shared_ptr<VPad> pad;

private:
    std::shared_ptr<ui::Button> addSeekButton(const char* buttonName, const char* label, double seconds);
    void nextSpeed();

    Setup setup_;
    std::shared_ptr<ui::Button> speedButton_;
    std::shared_ptr<ui::Button> backwardButton_;
    std::shared_ptr<ui::Button> forwardButton_;
};

} // namespace fc::game
