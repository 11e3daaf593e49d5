/*
 * Builds a dialog with a question and one button that carries the price. init() makes the controls
 * that setup() fills and resize() places, so it has to run before both.
 */
#include "game/view/common/VSpendConfirm.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

void VSpendConfirm::init()
{
    VDialog::init();
    question_ = addChild(theme().createText());
    question_->format().verticalAlign = ui::VAlign::top;

    confirm_ = theme().createButtonMain();
    confirm_->name = "confirm";
    confirm_->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::PREMIUM)));
    confirm_->centerTag();
    confirm_->resize(300, 100);
    addButton(confirm_);
}

void VSpendConfirm::setup(const Setup& setup)
{
    // A currency in the parameters names the question; without one, a building gives
    // "currency.confirm.building", and anything else "currency.confirm.premium".
    const std::string purpose =
        setup.params["currency"].textOr(setup.params["building"].truthy() ? "building" : "premium");
    showTitle(lang().t("currency.confirm.title"));
    question_->setText(lang().t("currency.confirm." + purpose, setup.params));
    // The tag is made with the premium icon, so each setup puts in the icon of the currency to be
    // spent.
    confirm_->tag->iconImage()->setTexture(theme().currencyIcon(setup.money));
    confirm_->setTextTag(lang().number(setup.quantity));
    confirm_->click = setup.confirmFn;
}

void VSpendConfirm::resize(double width, double height)
{
    VDialog::resize(width, height);
    question_->setPosition(innerL(), innerT());
    question_->setWidth(innerW());
    question_->setHeight(innerH());
}

} // namespace fc::game
