/*
 * Brings a member's buildings and balances up to a moment, and charges or credits them. catchUp()
 * replays the ended works and the production between them in order of time, while isBehind() makes
 * the same tests without changing anything. spend() and credit() collect no production themselves,
 * so they see the balances as the last catch-up left them.
 */
#include "server/model/Economy.h"
#include "server/core/Refusals.h"

#include "game/data/Data.h"
#include "game/model/city/Building.h"
#include "server/core/Request.h"

#include <algorithm>

namespace fc::server::Economy {

using game::Currency;

namespace {

bool produces(const game::Building& building)
{
    return building.productionCurrency() && !building.isUpgrading() && building.production() > 0;
}

void produce(game::City& city, double until)
{
    for (const auto& building : city.buildings)
        if (produces(*building)) {
            const auto kind = *building->productionCurrency();
            // Production beyond the room is dropped. The room is rounded up: with 2.4 left, up to
            // 3 units pass.
            city.add(kind, std::min(building->collectProduction(until), std::ceil(city.room(kind))));
        }
}

game::Building* firstWorkEndedBy(const game::City& city, double time)
{
    game::Building* first = nullptr;
    // The bound shrinks to the earliest end found: with ends at 50, 30 and 40 and a time of 60,
    // the second is returned.
    for (const auto& building : city.buildings)
        if (building->isUpgrading() && *building->buildingTime <= (first ? *first->buildingTime : time))
            first = building.get();
    return first;
}

} // namespace

bool isBehind(const Member& member, double now)
{
    return firstWorkEndedBy(member.city, now) != nullptr ||
           std::ranges::any_of(member.city.buildings, [&](const auto& building) {
               return produces(*building) && building->hasProductionBy(now);
           });
}

void catchUp(World& world, Member& member)
{
    // A finished bank or shop changes what comes in from then on, so the works are ended in their order.
    while (game::Building* building = firstWorkEndedBy(member.city, world.now)) {
        // Collected before the level rises, so the time up to this end counts at the old state.
        produce(member.city, *building->buildingTime);
        finishWork(member, *building, *building->buildingTime);
    }
    produce(member.city, world.now);
}

void finishWork(Member& member, game::Building& building, double time)
{
    ++building.level;
    building.buildingTime.reset();
    // Production counts from the work's end, not from the catch-up that noticed it.
    building.productionTime = time;
    member.city.resetCaps();
    // The level is already the new one here: a work from 2 to 3 earns the points of 3.
    member.city.addXp(building.typeData()->xp(building.level));
}

void spend(Member& member, Currency::Kind kind, double amount)
{
    if (kind == Currency::PREMIUM) {
        require(amount <= member.premium, refusals::LACK_PREMIUM);
        member.premium -= amount;
        return;
    }
    double forgiven = 0;
    // Each producing building forgives the units of one grace period, rounded up: a grace of 5
    // over a duration of 2 gives 3.
    for (const auto& building : member.city.buildings)
        if (building->productionCurrency() == kind && building->production() > 0)
            forgiven += std::ceil(grace / building->productionDuration());
    require(amount <= member.city.balance(kind) + forgiven, refusals::LACK_FUNDS);
    // What was forgiven is owed, and comes out of the next units. Otherwise each request could gain it anew.
    member.city.add(kind, -amount);
}

void credit(Member& member, const game::Reward& reward, bool allowOverflow)
{
    member.premium += reward.premium;
    member.city.add(Currency::MONEY,
                    allowOverflow ? reward.money : std::min(reward.money, member.city.room(Currency::MONEY)));
    for (const auto kind : {Currency::HEALS, Currency::TRAINING, Currency::RECRUITER})
        member.city.add(kind, reward[kind]);
}

} // namespace fc::server::Economy
