/*
 * Draws one card as a single button: the balance at the top, the suggestion in the middle and a
 * button look at the bottom. setData replaces all that depends on the card, including name and
 * action, so an item can be given another card. Both size setters run layOut, which works from the
 * inner edges.
 */
#include "game/view/menu/VHomeItem.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

namespace {

constexpr int boxHeight = 80;
constexpr int textGap = 6;

} // namespace

VHomeItem::VHomeItem(CMain& cmain) : ViewContext(cmain)
{
    balance_ = addChild(theme().createButtonStadium());
    // The money icon is a start value; setData swaps the texture for the card's currency.
    balance_->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::MONEY)));
    balance_->centerTag();
    text_ = addChild(theme().createText(theme().textSettingsBig));
    button_ = addChild(theme().createButtonMain());
    button_->addLabel(theme().createText(theme().textSettingsBig));

    theme().applyButtonSettings(*this, theme().buttonSettings);
    setPadding(20);
    setTouchGroup(true);
}

void VHomeItem::setData(const HomeCard& card)
{
    name = std::string("card.") + Currency::name(card.currency);
    balance_->tag->iconImage()->setTexture(theme().currencyIcon(card.currency));
    // Rounded down first, so that 12.9 is passed on as 12 and not as 13.
    balance_->setTextTag(lang().numberShort(std::floor(card.amount)));
    text_->setText(card.text);
    button_->setTextLabel(card.buttonLabel);
    click = card.action;
}

void VHomeItem::setW(double w)
{
    // The base must take the new size first, because layOut reads the inner edges.
    Button::setW(w);
    layOut();
}

void VHomeItem::setH(double h)
{
    Button::setH(h);
    layOut();
}

void VHomeItem::layOut()
{
    balance_->setPosition(innerL(), innerT());
    balance_->resize(innerW(), boxHeight);
    button_->setPosition(innerL(), innerB() - boxHeight);
    button_->resize(innerW(), boxHeight);
    text_->setPosition(innerL(), ui::Spacing::below(*balance_, textGap));
    text_->setWidth(innerW());
    // The text fills what is left between the two boxes. With inner edges at 20 and 280, the text
    // starts at 106 and the button at 200, which leaves 88. While the card is too low the result
    // would be negative, so it is held at 1.
    text_->setHeight(std::max(1.0, button_->y() - textGap - text_->y()));
}

} // namespace fc::game
