/*
 * Picks one piece of advice from the works under way and the money in hand, and opens the matching
 * view. A builder without work comes first; only when all are busy does the work at the front of
 * the list decide, and there may then be no advice.
 */
#include "game/controller/city/CHelp.h"

#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/model/city/City.h"

#include <algorithm>

namespace fc::game {

namespace {

/// A work with no more than this left will soon be free to finish.
constexpr double shortWait = 10 * TimeUtils::MINUTE;

} // namespace

const char* Advice::name() const
{
    // Indexed by the enumerator's value, so the names must keep the order of `Action`.
    return std::array{"build", "upgrade", "wait", "accelerate", "wait5m"}[static_cast<std::size_t>(action)];
}

std::optional<Advice> CHelp::get() const
{
    const auto& works = ccity.cbuildings->wipBuildings;
    // A negative number of builders always counts as one being idle.
    if (city().builders < 0 || std::ssize(works) < city().builders)
        return adviseIdleBuilder();
    // Reached with no works when there are 0 builders; `front()` needs at least one.
    if (works.empty())
        return std::nullopt;
    if (works.front()->accelerateCost() == 0)
        return Advice{Advice::Action::accelerate, works.front()};
    if (works.front()->remainingTime() <= shortWait)
        return Advice{Advice::Action::wait5m, nullptr};
    return std::nullopt;
}

Advice CHelp::adviseIdleBuilder() const
{
    for (const BuildingType* type : ccity.cbuildings->getAvailableBuildingTypes())
        if (type->cost(1) <= city().money())
            return {Advice::Action::build, std::make_shared<Building>(type->name)};

    const auto upgradable = ccity.cbuildings->getUpgradableBuildings();
    for (const auto& building : upgradable)
        if (building->upgradeCost() <= city().money())
            return {Advice::Action::upgrade, building};
    // With 500 in hand and upgrades at 900 and 700, the one at 700 is advised. `min` must not be
    // given an empty range.
    return {Advice::Action::wait,
            upgradable.empty() ? nullptr : std::ranges::min(upgradable, {}, &Building::upgradeCost)};
}

void CHelp::show(const Advice& advice)
{
    // The building of a `build` advice is only a sample made for it, so it is not selected in the
    // city.
    if (advice.action == Advice::Action::build)
        cmain.presenters.shell->showBuild();
    else if (advice.building)
        cmain.presenters.city->select(advice.building);
}

} // namespace fc::game
