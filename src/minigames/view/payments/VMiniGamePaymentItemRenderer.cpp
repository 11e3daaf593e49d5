/*
 * Writes a payment item into the texts and icon of a tile, and places the quantity at the left
 * with the bonus below it, and the price at the right. Each part is optional and is tested for
 * null before use. setData() and both size setters end in placeTexts(), because the positions
 * depend on the texts' heights as well as on the tile's size.
 */
#include "minigames/view/payments/VMiniGamePaymentItemRenderer.h"

#include "ui/text/Text.h"

namespace fc::minigames {

VMiniGamePaymentItemRenderer::VMiniGamePaymentItemRenderer(std::string credits, std::string free,
                                                           TextureLookup getItemTexture)
    : credits(std::move(credits)), free(std::move(free)), getItemTexture(std::move(getItemTexture))
{}

void VMiniGamePaymentItemRenderer::addItemText(std::shared_ptr<ui::Text> text)
{
    item = addChild(std::move(text));
}

void VMiniGamePaymentItemRenderer::addBonusText(std::shared_ptr<ui::Text> text)
{
    bonus = addChild(std::move(text));
}

void VMiniGamePaymentItemRenderer::addPriceText(std::shared_ptr<ui::Text> text)
{
    price = addChild(std::move(text));
}

void VMiniGamePaymentItemRenderer::addPriceButton(std::shared_ptr<ui::Button> button)
{
    priceButton = addChild(std::move(button));
    // Pointing `price` at the button's own label lets setData() write the price the same way in
    // both cases, while placeTexts() moves the whole button instead of the label.
    price = priceButton->label;
}

void VMiniGamePaymentItemRenderer::setData(const Item& value)
{
    // A null item leaves the former content in place.
    if (!value)
        return;
    name = value->id;
    if (getItemTexture && icon) {
        const scene::Texture texture = getItemTexture(*value, itemIndex);
        icon->setVisible(static_cast<bool>(texture));
        if (texture)
            setIconTexture(texture);
    }
    if (item)
        item->setText(std::to_string(value->quantity) + ' ' + credits);
    if (bonus) {
        // A bonus of 0 hides the text, and placeTexts() then counts no height for it, which
        // centres the quantity alone.
        bonus->setVisible(value->bonus > 0);
        bonus->setText('+' + std::to_string(value->bonus) + ' ' + free);
    }
    if (price)
        price->setText(value->price);
    placeTexts();
}

void VMiniGamePaymentItemRenderer::setW(double w)
{
    Button::setW(w);
    placeTexts();
}

void VMiniGamePaymentItemRenderer::setH(double h)
{
    Button::setH(h);
    placeTexts();
}

void VMiniGamePaymentItemRenderer::placeTexts()
{
    if (item) {
        const double bonusHeight = bonus && bonus->visible() ? bonus->height() : 0;
        // With a tile 100 high, a quantity 30 high, a bonus 20 high and no offset, the quantity
        // lands at (100 - 30 - 20) / 2 = 25 and the bonus at 55.
        item->setPosition(innerL(), half(h() - item->height() - bonusHeight) + offsetY);
        if (bonus)
            bonus->setPosition(innerL(), item->y() + item->height() + offsetY);
    }
    if (DisplayObject* cost = priceButton ? static_cast<DisplayObject*>(priceButton.get()) : price.get())
        cost->setPosition(innerR() - getWidth(*cost), half(h() - getHeight(*cost)) + offsetY);
}

} // namespace fc::minigames
