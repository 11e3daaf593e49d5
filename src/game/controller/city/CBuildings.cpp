#include "game/controller/city/CBuildings.h"

#include "foundation/log/Log.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/MathUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCityServer.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/Reminders.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/presenters/TutorialPresenter.h"
#include "game/controller/team/CTeam.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"

#include <algorithm>
#include <cmath>

namespace fc::game {

namespace {

Log& logger = Log::named("game.CBuildings");

/// From this stadium level on, a new work is a good moment to ask for a rating.
constexpr int ratingLevel = 4;

void keepListed(std::vector<CBuildings::Ptr>& list, const CBuildings::Ptr& building, bool listed)
{
    if (listed)
        ArrayUtils::addOnce(list, building);
    else
        ArrayUtils::remove(list, building);
}

template <class Test>
CBuildings::Ptr firstOf(const std::vector<CBuildings::Ptr>& list, Test test)
{
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

CBuildings::Types allTypes()
{
    CBuildings::Types types;
    for (const BuildingType& type : Data::current().buildings.buildingTypes)
        types.push_back(&type);
    return types;
}

} // namespace

void CBuildings::init()
{
    for (const auto& building : city().buildings)
        handleBuilding(building, {});
}

void CBuildings::enterFrame()
{
    const double now = TimeUtils::now2();
    while (const Ptr due = firstOf(wipBuildings, [now](const Ptr& building) { return *building->buildingTime < now; }))
        complete(due);
}

void CBuildings::handleBuilding(const Ptr& building, const Fields& fields)
{
    building->city = &city();
    if (fields.level) {
        building->level = *fields.level;
        city().resetCaps();
        // The server counts the new cap from now on, and training must not wait for the next login to learn it.
        if (building->type == DataBuildings::STRATEGY) {
            for (const auto& team : {cmain.gxmember().team, cmain.gxmember().juniorTeam})
                if (team)
                    team->updateCaracMax();
            // An open training page stops its buttons at the cap, and would hold the old one until it is opened again.
            if (ccity.cteam && ccity.cteam->vcteam)
                ccity.cteam->vcteam->onTeamUpdate();
        }
    }
    if (fields.buildingTime) {
        building->buildingTime = isSet(*fields.buildingTime) ? fields.buildingTime : std::nullopt;
        building->productionTime = building->buildingTime.value_or(TimeUtils::now2());
    }
    keepListed(wipBuildings, building, building->isUpgrading());
    keepListed(ccity.ccurrencies->productionBuildings, building,
               building->level > 0 && isSet(building->production()) && !building->isUpgrading());

    building->signalUpdated.dispatch();
    signalBuildings.dispatch();
    if (building->type == DataBuildings::MAIN)
        unlockAchievements(building->level);
}

void CBuildings::unlockAchievements(int stadiumLevel)
{
    for (const int level : {5, 10, 20})
        if (stadiumLevel >= level)
            game.external.gamecenter()->unlockAchievement("stadium." + std::to_string(level));
}

Promise<CBuildings::Ptr> CBuildings::add(const BuildingType& type, int position)
{
    logger.info("add", type.toString());
    const int count = city().getNbInstances(type.name);
    if (count >= type.maxInstances())
        return error("building.maxReached");
    if (count >= type.getMaxInstances(getMainBuildingLevel()))
        return error("building.upgradeMain", {{"level", type.getNextInstanceRequiredLevel(count)}});

    const auto building = std::make_shared<Building>(type.name);
    building->position = position;
    building->city = &city();
    return upgrade(building);
}

Promise<CBuildings::Ptr> CBuildings::upgrade(const Ptr& building)
{
    logger.info("upgrade", building->toString());
    const BuildingType* type = building->typeData();
    if (building->isUpgrading())
        return rejectedWith("building.alreadyUpgrading");
    if (!type || building->level >= type->levelMax())
        return error("building.levelMax");
    if (building->level >= type->getLevelMax(getMainBuildingLevel()))
        return error("building.upgradeMain", {{"level", type->getUpgradeRequiredLevel(building->level)}});

    return freeBuilder().then(this, [this, building] { return start(building); }).then(this, [building] {
        return building;
    });
}

Promise<> CBuildings::start(const Ptr& building)
{
    // The builder is freed in one turn and the work paid for in a later one, and another work, such as a second
    // building tapped in the same frame, may have taken the builder, or the last instance of the type or the slot, in
    // between. A purchase of the money that is short may wait for the player too. A work that can no longer start at
    // all is given up before the builder is asked for: freeing it would speed up, with premium, the very work that
    // took its place, such as the same upgrade tapped twice.
    if (!mayStart(*building))
        return rejectedWith(Err::CANCELLED);
    if (!builderFree())
        return freeBuilder().then(this, [this, building] { return start(building); });
    const auto price = [this, building]() -> std::optional<double> {
        if (!mayStart(*building) || !builderFree())
            return std::nullopt;
        return building->upgradeCost();
    };
    return ccity.ccurrencies->pay({Currency::MONEY, {this, price}, {this, [this, building] { startWork(building); }}});
}

bool CBuildings::mayStart(const Building& building) const
{
    const BuildingType* type = building.typeData();
    if (!type || building.isUpgrading() || building.level >= type->levelMax() ||
        building.level >= type->getLevelMax(getMainBuildingLevel()))
        return false;
    const bool planned =
        std::ranges::none_of(city().buildings, [&](const Ptr& built) { return built.get() == &building; });
    if (!planned)
        return true;
    const int count = city().getNbInstances(building.type);
    return count < type->maxInstances() && count < type->getMaxInstances(getMainBuildingLevel()) &&
           !getBuildingPerPosition(building.position);
}

bool CBuildings::builderFree() const
{
    return city().builders < 0 || std::ssize(wipBuildings) < city().builders;
}

Promise<> CBuildings::freeBuilder()
{
    if (city().builders == 0)
        return error("building.noBuilder");
    if (builderFree())
        return resolved();

    std::ranges::stable_sort(wipBuildings, {}, &Building::accelerateCost);
    const Ptr cheapest = wipBuildings.front();
    const unsigned price = cheapest->accelerateCost();
    return (price > 0 ? ccity.ccurrencies->spendConfirm(Currency::PREMIUM, price, {.building = cheapest}) : resolved())
        .then(this, [this, cheapest] { return accelerate(cheapest); })
        .then(this, [this] { return freeBuilder(); });
}

void CBuildings::startWork(const Ptr& building)
{
    const bool isNew = building->level == 0;
    if (isNew)
        city().buildings.push_back(building);
    handleBuilding(building, {.buildingTime = TimeUtils::now2() + building->upgradeDuration()});
    if (isNew) {
        ccity.cserver->addBuilding(building);
        cmain.presenters.shell->updateShopNotif();
    } else {
        ccity.cserver->upgradeBuilding(building);
    }

    // There is one reminder of a finished work, and it goes to the work that ends first: a longer one begun later
    // would take it, and the builder who is free sooner would never be announced.
    cmain.presenters.reminders->updateBuildings();
    cmain.presenters.tutorial->onBuildingUpgradeStart(building);
    if (getMainBuildingLevel() >= ratingLevel)
        game.ui->showRating();
}

CBuildings::Ptr CBuildings::complete(Ptr building)
{
    if (!building->isUpgrading())
        return nullptr;
    handleBuilding(building, {.level = building->level + 1, .buildingTime = 0});
    logger.info("upgrade completed", building->toString());
    if (const BuildingType* type = building->typeData())
        ccity.addXp(type->xp(building->level));

    cmain.presenters.city->onUpgrade(building);
    if (building->type == DataBuildings::MAIN)
        cmain.presenters.shell->updateShopNotif();
    cmain.presenters.tutorial->onBuildingUpgrade(building);
    // Another builder may still be at work, whose reminder must not give way to the idle builders' one.
    cmain.presenters.reminders->updateBuildings();
    cmain.csounds->playAchievement();
    return building;
}

Promise<CBuildings::Ptr> CBuildings::cancel(const Ptr& cancelled)
{
    // The argument may be an element of a list that is about to lose it.
    const Ptr building = cancelled; // NOLINT(performance-unnecessary-copy-initialization)
    logger.info("cancel", building->toString());
    if (!building->isUpgrading())
        return rejectedWith("building.notUpgrading");

    ccity.ccurrencies->addMoney(std::floor(building->upgradeCost() * Data::refundRate));
    if (building->level == 0)
        ArrayUtils::remove(city().buildings, building);
    handleBuilding(building, {.buildingTime = 0});
    ccity.cserver->cancelBuilding(building);
    if (building->level == 0)
        cmain.presenters.shell->updateShopNotif();
    // Whatever its level, a work given up must not announce its end: the reminder goes to the works left.
    cmain.presenters.reminders->updateBuildings();
    return resolvedWith(building);
}

Promise<CBuildings::Ptr> CBuildings::accelerate(const Ptr& building, bool confirm)
{
    logger.info("accelerate", building->toString());
    if (!building->isUpgrading())
        return {};
    const unsigned asked = building->accelerateCost();
    const Promise<> confirmed = confirm && asked > 0
                                    ? ccity.ccurrencies->spendConfirm(Currency::PREMIUM, asked, {.building = building})
                                    : resolved();
    return confirmed.then(this, [this, building]() -> Promise<Ptr> {
        // The price falls while the confirmation is open, and the work may end there by itself: what is paid is what
        // is left of the work when the player confirms, as the server counts it, and nothing once it is over.
        if (!building->isUpgrading())
            return {};
        const auto price = [building] { return std::optional<double>(building->accelerateCost()); };
        const auto finish = [this, building] {
            ccity.cserver->accelerateBuilding(building);
            complete(building);
        };
        return ccity.ccurrencies->pay({Currency::PREMIUM, {this, price}, {this, finish}, {.building = building}})
            .thenReturn(building);
    });
}

Promise<CBuildings::Ptr> CBuildings::move(const Ptr& building, int position)
{
    logger.info("move", building->toString(), position);
    const Ptr replaced = getBuildingPerPosition(position);
    if (replaced == building)
        return resolvedWith(building);
    const int former = std::exchange(building->position, position);
    if (replaced) {
        replaced->position = former;
        handleBuilding(replaced, {});
    }
    handleBuilding(building, {});
    ccity.cserver->moveBuilding(building, replaced);
    return resolvedWith(building);
}

int CBuildings::getFreePosition() const
{
    int position = 0;
    while (getBuildingPerPosition(position))
        ++position;
    return position;
}

int CBuildings::nearestPosition(double x, double y)
{
    const auto& slots = DataBuildings::positions;
    const auto nearest =
        std::ranges::min_element(slots, {}, [=](Point slot) { return MathUtils::distance(x, y, slot.x, slot.y); });
    return static_cast<int>(nearest - slots.begin());
}

CBuildings::Ptr CBuildings::getBuildingPerPosition(int position) const
{
    return firstOf(city().buildings, [position](const Ptr& building) { return building->position == position; });
}

CBuildings::Ptr CBuildings::getFirstBuildingPerType(std::string_view type) const
{
    return firstOf(city().buildings, [type](const Ptr& building) { return building->type == type; });
}

std::vector<CBuildings::Ptr> CBuildings::getBuildingsPerType(std::string_view type) const
{
    return ArrayUtils::filter(city().buildings, [type](const Ptr& building) { return building->type == type; });
}

int CBuildings::getMainBuildingLevel() const
{
    return city().getMainBuildingLevel();
}

CBuildings::Types CBuildings::getBuildingTypes() const
{
    Types types =
        ArrayUtils::filter(allTypes(), [](const BuildingType* type) { return type->name != DataBuildings::MAIN; });
    std::ranges::stable_sort(types, {}, [this](const BuildingType* type) {
        const int count = city().getNbInstances(type->name);
        return std::tuple(!type->isBuildable(city()), count >= type->maxInstances(),
                          type->getNextInstanceRequiredLevel(count), type->name);
    });
    return types;
}

CBuildings::Types CBuildings::getAvailableBuildingTypes() const
{
    return ArrayUtils::filter(allTypes(), [this](const BuildingType* type) { return type->isBuildable(city()); });
}

std::vector<CBuildings::Ptr> CBuildings::getUnlockedBuildings(int stadiumLevel)
{
    std::vector<Ptr> samples;
    for (const BuildingType* type : allTypes())
        if (type->getMaxInstances(stadiumLevel + 1) > type->getMaxInstances(stadiumLevel))
            samples.push_back(std::make_shared<Building>(type->name, 1));
    return samples;
}

std::vector<CBuildings::Ptr> CBuildings::getUpgradableBuildings() const
{
    auto list = ArrayUtils::filter(
        city().buildings, [](const Ptr& building) { return !building->isUpgrading() && building->isUpgradable(); });
    std::ranges::stable_sort(
        list, {}, [](const Ptr& building) { return std::pair(building->upgradeDuration(), building->upgradeCost()); });
    return list;
}

} // namespace fc::game
