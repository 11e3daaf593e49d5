#pragma once

#include "minigames/view/payments/VMiniGamePaymentDialog.h"

namespace fc::game {

/// The shop as a strip of cards, with an arrow at each end when they do not all fit.
class VPaymentDialog : public minigames::VMiniGamePaymentDialog {
public:
    void init() override;
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Button> addArrow(std::shared_ptr<ui::Button> arrow, int direction);

    std::shared_ptr<ui::Button> leftButton_;
    std::shared_ptr<ui::Button> rightButton_;
};

} // namespace fc::game
