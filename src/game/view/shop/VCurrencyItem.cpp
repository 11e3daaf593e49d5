/*
 * Turns the store item card into one for a currency bundle by hiding the inherited texts and
 * showing the quantity beside its currency's icon, while the inherited button carries the price in
 * premium.
 */
#include "game/view/shop/VCurrencyItem.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

VCurrencyItem::VCurrencyItem(CMain& cmain) : VPaymentItemRenderer(cmain)
{
    pictureScale_ = 0.75;
    item->setVisible(false);
    bonus->setVisible(false);
    price->setVisible(false);
    priceButton->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::PREMIUM)));
    priceButton->centerTag();
    quantity_ = addChild(theme().createIconLabelImage(theme().currencyIcon(Currency::MONEY)));
}

void VCurrencyItem::setBundle(const CurrencyBundle& bundle)
{
    const std::string type = Currency::name(bundle.type);
    name = "bundle." + type;
    quantity_->iconImage()->setTexture(theme().currencyIcon(bundle.type));
    quantity_->setText(lang().number(bundle.quantity));
    setIconTexture(theme().texture("payment/pack_" + type, "ui2"));
    priceButton->setTextTag(lang().number(bundle.price));
    // The new text and picture may differ in size from the last ones, so they are placed again.
    placeTexts();
}

void VCurrencyItem::placeTexts()
{
    // The base places the picture and the button, and the hidden texts still take part in that.
    VPaymentItemRenderer::placeTexts();
    quantity_->setPosition(half(w() - quantity_->w()), 15);
}

} // namespace fc::game
