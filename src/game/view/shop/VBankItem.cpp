/*
 * Shows a bank entry on a card of the matching kind, made on first use and then kept, so a cell
 * that has had both kinds of entry holds two cards and shows one.
 */
#include "game/view/shop/VBankItem.h"

namespace fc::game {

void VBankItem::setData(const Item& entry)
{
    if (const auto* bundle = std::get_if<CurrencyBundle>(&entry)) {
        if (!currency_)
            currency_ = add<VCurrencyItem>(cmain);
        currency_->setBundle(*bundle);
        show(currency_);
    } else {
        if (!item_)
            item_ = add<VPaymentItemRenderer>(cmain);
        item_->itemIndex = itemIndex;
        item_->setData(std::get<VPaymentItemRenderer::Item>(entry));
        show(item_);
    }
}

void VBankItem::show(const std::shared_ptr<VPaymentItemRenderer>& card)
{
    if (shown_)
        shown_->setVisible(false);
    shown_ = card;
    card->setVisible(true);
    // Later sizes reach just the shown card, so one that was hidden has to catch up here.
    card->resize(w(), h());
}

void VBankItem::setW(double w)
{
    VItem::setW(w);
    if (shown_)
        shown_->setW(w);
}

void VBankItem::setH(double h)
{
    VItem::setH(h);
    if (shown_)
        shown_->setH(h);
}

} // namespace fc::game
