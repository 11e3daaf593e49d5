/*
 * Keeps a row of counters in step with a city. setup() decides which counters are visible and
 * whether money changes are followed, update() copies the balances, and show() brings back a
 * counter that setup() has hidden. Each change of visibility is followed by layOut(), without
 * which the row would keep its old width and pivot.
 */
#include "game/view/shell/VCurrencies.h"

#include "foundation/utils/Patch.h"
#include "game/model/city/City.h"
#include "game/view/theme/Theme.h"
#include "ui/layouts/LayoutHorizontal.h"

namespace fc::game {

namespace {

/// The counters that only the pages that spend them show.
constexpr std::array produced{Currency::HEALS, Currency::TRAINING, Currency::RECRUITER};

} // namespace

VCurrencies::VCurrencies(CMain& cmain) : VContainer(cmain)
{
    setLayout<ui::LayoutHorizontal>(theme().headerSpacing.gap);
    for (const auto kind :
         {Currency::HEALS, Currency::TRAINING, Currency::RECRUITER, Currency::MONEY, Currency::PREMIUM}) {
        counters_[kind] = add<VCurrency>(cmain, kind);
        // addFn_ is read at the click, as it is only filled by setup().
        counters_[kind]->click = {this, [this, kind] { addFn_(kind); }};
    }
    layOut();
}

void VCurrencies::setup(const Setup& setup)
{
    patch(city_, setup.city);
    patch(home_, setup.home);
    patch(addFn_, setup.addFn);

    counter(Currency::MONEY)->setVisible(home_);
    // Cancelled before the test, so that no subscription to an earlier city survives when the view
    // leaves home.
    moneyChanges_.cancel();
    if (home_ && city_)
        moneyChanges_ = city_->signalMoney.add(this, [this] { updateMoney(); });
    for (const auto kind : produced)
        counter(kind)->setVisible(false);
    update();
    layOut();
}

void VCurrencies::update()
{
    if (!city_)
        return;
    // Has to precede the set() calls below, which build the production tag from this field.
    for (const auto kind : produced)
        counter(kind)->production = city_->production(kind);
    counter(Currency::PREMIUM)->set(city_->premium());
    counter(Currency::HEALS)->set(city_->heals());
    // Among these four only training passes a maximum, and so has a bar; money does the same in
    // updateMoney().
    counter(Currency::TRAINING)->set(city_->trainingPoints(), city_->trainingPointsMax());
    counter(Currency::RECRUITER)->set(city_->recruiterPoints());
    updateMoney();
}

void VCurrencies::updateMoney()
{
    counter(Currency::MONEY)->set(city_->money(), city_->moneyMax());
}

void VCurrencies::show(Currency::Kind kind)
{
    counter(kind)->setVisible(true);
    layOut();
}

void VCurrencies::layOut()
{
    // The width must be up to date before it becomes the pivot. A row of 600 placed at x 1800 then
    // covers 1200 to 1800.
    layout->update(true);
    setPivotX(w());
}

} // namespace fc::game
