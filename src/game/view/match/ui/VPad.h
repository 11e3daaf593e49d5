#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/KeyboardListener.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

class VStick;

/// The controls of a steered side: a stick and an action button, which the arrows and the space bar work too.
/// The match screen reads both in every frame.
class VPad : public VContainer {
public:
    explicit VPad(CMain& cmain);

    void resize(double width, double height) override;

    std::shared_ptr<VStick> stick;
    std::shared_ptr<ui::Button> button;

private:
    void onKey();
    double axis(int negativeKey, int positiveKey) const;

    ui::KeyboardListener keys_;
};

} // namespace fc::game
