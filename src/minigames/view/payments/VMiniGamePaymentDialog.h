#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "multiplatform/payment/PaymentItem.h"

namespace fc::ui {
template <class Item>
class InfiniteTiledList;
}

namespace fc::minigames {

/// The shop: a tap on an item buys it. Closing after a purchase is left to the controller.
class VMiniGamePaymentDialog : public VMiniGameDialog {
public:
    using Item = std::shared_ptr<multiplatform::PaymentItem>;

    struct Setup {
        multiplatform::PaymentItems items;
        Callback<Promise<>(const Item&)> purchaseFn;
        /// Without it there is no button for free credits.
        Callback<> offerwallFn;
    };

    VMiniGamePaymentDialog();
    void init() override;
    void addList(std::shared_ptr<ui::InfiniteTiledList<Item>> newList);
    virtual void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<ui::InfiniteTiledList<Item>> list;
    std::shared_ptr<ui::Button> offerwall;

protected:
    virtual void onSelect();

    Callback<Promise<>(const Item&)> purchaseFn_;
};

} // namespace fc::minigames
