#pragma once

#include "game/model/city/Currency.h"
#include "game/view/utils/VDialog.h"
#include "platform/runtime/Value.h"

namespace fc::game {

/// Asks the player to confirm spending premium or money.
class VSpendConfirm : public VDialog {
public:
    struct Setup {
        Currency::Kind money = Currency::PREMIUM;
        double quantity = 0;
        /// What it buys: {building} for a work, {currency, quantity} for a shortfall, or nothing.
        Value params;
        Callback<> confirmFn;
    };

    VSpendConfirm() { classNames.insert(classNames.end(), {"small", "confirm"}); }

    void init() override;
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Text> question_;
    std::shared_ptr<ui::Button> confirm_;
};

} // namespace fc::game
