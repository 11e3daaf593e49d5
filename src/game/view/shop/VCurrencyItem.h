#pragma once

#include "game/model/city/Currency.h"
#include "game/view/shop/VPaymentItemRenderer.h"

namespace fc::game {

/// An amount of a currency that premium buys.
struct CurrencyBundle {
    Currency::Kind type = Currency::MONEY;
    double quantity = 0;
    double price = 0;
};

/// The card of such a bundle.
class VCurrencyItem : public VPaymentItemRenderer {
public:
    explicit VCurrencyItem(CMain& cmain);

    void setBundle(const CurrencyBundle& bundle);

protected:
    void placeTexts() override;

private:
    std::shared_ptr<ui::IconLabel> quantity_;
};

} // namespace fc::game
