/*
 * Declares the bank page, which joins store items and currency bundles in one list and answers a
 * click through one of two functions.
 */
#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/shop/VBankItem.h"
#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteTiledList.h"

namespace fc::game {

/// Premium for real money, and the club's currencies for premium.
class VBankPage : public VPage {
public:
    struct Setup {
        PackFn packFn;
        multiplatform::PaymentItems items;
        Callback<Promise<>(const VPaymentItemRenderer::Item&)> premiumFn;
        Callback<Promise<>(Currency::Kind, double quantity)> currencyFn;
    };

    explicit VBankPage(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    void onClick();

    Setup setup_;
    // Filled once by the constructor, and appended after the store items at each setup().
    std::vector<CurrencyBundle> currencies_;
    std::shared_ptr<ui::InfiniteTiledList<BankEntry>> list_;
};

} // namespace fc::game
