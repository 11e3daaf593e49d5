#pragma once

#include "game/view/shop/VCurrencyItem.h"
#include "game/view/utils/VItem.h"

#include <variant>

namespace fc::game {

using BankEntry = std::variant<VPaymentItemRenderer::Item, CurrencyBundle>;

/// A cell of the bank's grid, which shows the card that suits its entry.
class VBankItem : public VItem<BankEntry> {
public:
    using VItem::VItem;

    void setData(const Item& entry) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    void show(const std::shared_ptr<VPaymentItemRenderer>& card);

    std::shared_ptr<VPaymentItemRenderer> item_;
    std::shared_ptr<VCurrencyItem> currency_;
    std::shared_ptr<VPaymentItemRenderer> shown_;
};

} // namespace fc::game
