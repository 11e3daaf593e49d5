/*
 * Fills the shop's list, turns a selection in it into a call to the purchase callback, and shares
 * the inner box between the list and an optional offerwall button. init() makes that button and
 * addList() takes in the list, so both have to run before setup().
 */
#include "minigames/view/payments/VMiniGamePaymentDialog.h"

#include "minigames/MiniGame.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteTiledList.h"

namespace fc::minigames {

VMiniGamePaymentDialog::VMiniGamePaymentDialog()
{
    classNames.push_back("payment");
}

void VMiniGamePaymentDialog::init()
{
    VMiniGameDialog::init();
    offerwall = addChild(game->theme().createButton(game->lang->t("lib.payments.offerwall.freeCredits")));
    offerwall->name = "offerwall";
    offerwall->setVisible(false);
}

void VMiniGamePaymentDialog::addList(std::shared_ptr<ui::InfiniteTiledList<Item>> newList)
{
    list = addChild(std::move(newList));
    list->signalChange.add(this, [this] { onSelect(); });
}

void VMiniGamePaymentDialog::setup(const Setup& setup)
{
    purchaseFn_ = setup.purchaseFn;
    list->setItems(setup.items);
    offerwall->setVisible(static_cast<bool>(setup.offerwallFn));
    offerwall->click = setup.offerwallFn;
    // The list's height depends on whether the button is visible, so the layout has to follow the
    // change above.
    resize(w(), h());
}

void VMiniGamePaymentDialog::resize(double width, double height)
{
    constexpr double offerwallOverhang = 20;
    constexpr double listOverhang = 10;
    VMiniGameDialog::resize(width, height);
    offerwall->setW(innerW());
    offerwall->setPosition(innerL(), innerB() + offerwallOverhang - offerwall->h());
    // A resize may come before addList(), but not before init(), as the button is placed without a
    // check.
    if (!list)
        return;
    list->setPosition(innerL(), innerT());
    // With an inner height of 300 and a visible button 50 high, the list gets 300 - 50 + 10 = 260.
    list->resize(innerW(), offerwall->visible() ? innerH() - offerwall->h() + listOverhang : innerH());
}

void VMiniGamePaymentDialog::onSelect()
{
    if (const auto item = list->selectedItem(); item && purchaseFn_) {
        purchaseFn_(*item);
        // So that the same item can be tapped again.
        list->setSelectedIndex(-1);
    }
}

} // namespace fc::minigames
