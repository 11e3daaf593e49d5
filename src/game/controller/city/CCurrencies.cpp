#include "game/controller/city/CCurrencies.h"

#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCityServer.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/data/Data.h"
#include "minigames/payments/MiniGamePayments.h"

#include <cmath>

namespace fc::game {

void CCurrencies::init()
{
    cmain.gxmember().signalChanged.add(this, [this] { cmain.presenters.shell->updateCurrencies(); });
}

void CCurrencies::enterFrame()
{
    const double now = TimeUtils::now2();
    bool madeMoney = false;
    for (const auto& building : productionBuildings) {
        const double made = building->collectProduction(now);
        const auto kind = building->productionCurrency();
        if (made <= 0 || !kind)
            continue;
        // What does not fit is lost.
        const double kept = std::min(made, std::ceil(city().room(*kind)));
        add(*kind, kept);
        cmain.presenters.city->onProduce(building, *kind, kept);
        madeMoney |= *kind == Currency::MONEY && kept > 0;
    }
    if (madeMoney || !city().isMoneyMaxKnown())
        city().signalMoney.dispatch();
}

Promise<> CCurrencies::usePremium(double value, bool confirm, const SpendData& data)
{
    if (!city().member)
        return error("cities.noMember");
    const Promise<> confirmed = confirm && value > 0 ? spendConfirm(Currency::PREMIUM, value, data) : resolved();
    return confirmed.then(this, [this, value, data] {
        return pay({Currency::PREMIUM, {this, [value] { return std::optional(value); }}, {}, data});
    });
}

Promise<> CCurrencies::useMoney(double value, bool confirm, const SpendData& data)
{
    const Payment payment{Currency::MONEY, {this, [value] { return std::optional(value); }}, {}};
    // A purchase has a confirmation of its own.
    if (!(confirm && value > 0 && city().money() >= value))
        return pay(payment);
    return spendConfirm(Currency::MONEY, value, data).then(this, [this, payment] { return pay(payment); });
}

Promise<> CCurrencies::spend(Currency::Kind kind, double value)
{
    return pay({kind, {this, [value] { return std::optional(value); }}, {}});
}

Promise<> CCurrencies::pay(const Payment& payment)
{
    const std::optional<double> price = payment.price();
    if (!price)
        return rejectedWith(Err::CANCELLED);
    if (payment.kind == Currency::PREMIUM) {
        if (!city().member)
            return error("cities.noMember");
        const SpendData& data = payment.data;
        // It opens the shop when the premium is short.
        if (!cmain.payments->consumePremium(toUint32(*price), data.building   ? "building"
                                                              : data.currency ? "currency"
                                                                              : ""))
            return rejectedWith(Err("cities.lackPremium"));
        payment.apply();
        return resolved();
    }
    const double missing = *price - city().balance(payment.kind);
    if (missing <= 0) {
        take(payment.kind, *price);
        payment.apply();
        return resolved();
    }
    // Tested in one turn and taken in a later one, a balance could pay twice for what it holds once: two trainings
    // tapped in one frame would leave it below zero, and the server would refuse their batch. So the price is taken
    // only where it is read, and once the shortfall has been bought both are read again.
    std::optional<Promise<>>& offered = purchases_[payment.kind];
    // A shortfall is sized when it is offered, so one that comes while another is offered waits for its outcome
    // rather than pay for what the first buys, or push its offer aside.
    if (offered && !offered->completed())
        return offered->after(this, [this, payment] { return pay(payment); });
    offered = buy(payment.kind, std::ceil(missing));
    return offered->then(this, [this, payment] { return pay(payment); });
}

Promise<> CCurrencies::withCurrency(Currency::Kind kind, double value)
{
    const double missing = value - city().balance(kind);
    return missing > 0 ? buy(kind, std::ceil(missing)) : resolved();
}

Promise<> CCurrencies::buy(Currency::Kind kind, double missing)
{
    const auto purchase = Data::current().moneySelling.purchase(kind, missing);
    return usePremium(purchase.price, true, {.currency = kind, .quantity = purchase.amount})
        .then(this, [this, kind, purchase] {
            addReward(Reward::of(kind, purchase.amount), true);
            ccity.cserver->buyResources(kind, purchase.amount);
        });
}

Promise<> CCurrencies::spendConfirm(Currency::Kind kind, double quantity, const SpendData& data)
{
    return cmain.presenters.shell->spendConfirm(kind, quantity, data);
}

void CCurrencies::addReward(const std::optional<Reward>& reward, bool allowOverflow)
{
    if (!reward)
        return;
    for (const Currency::Kind kind : Currency::kinds) {
        if (kind == Currency::MONEY)
            addMoney(reward->money, allowOverflow);
        else
            add(kind, (*reward)[kind]);
    }
    cmain.presenters.shell->flyReward(*reward);
}

unsigned CCurrencies::creditMark() const
{
    return ccity.csync->reads();
}

void CCurrencies::addCredited(const std::optional<Reward>& reward, unsigned mark, bool allowOverflow)
{
    // The server credits the goods as it sends word of them, and the device counts them once the player has seen them
    // come, after a dialog or a flight of icons. A club read again in between brings the server's balances, which hold
    // them: credited once more, they would show twice, and the next spending of them would be refused.
    if (creditMark() == mark)
        return addReward(reward, allowOverflow);
    if (reward)
        cmain.presenters.shell->flyReward(*reward);
}

void CCurrencies::addMoney(double value, bool allowOverflow)
{
    city().add(Currency::MONEY, allowOverflow ? value : std::max(0.0, std::min(value, city().room(Currency::MONEY))));
    city().signalMoney.dispatch();
}

void CCurrencies::add(Currency::Kind kind, double value)
{
    city().add(kind, value);
    cmain.presenters.shell->updateCurrencies();
}

void CCurrencies::take(Currency::Kind kind, double value)
{
    if (kind != Currency::MONEY)
        return add(kind, -value);
    city().add(Currency::MONEY, -value);
    city().signalMoney.dispatch();
}

} // namespace fc::game
