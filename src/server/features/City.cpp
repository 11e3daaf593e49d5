#include "game/data/Data.h"
#include "game/model/city/Building.h"
#include "server/core/Refusals.h"
#include "server/features/Features.h"
#include "server/model/Economy.h"

#include <limits>

namespace fc::server {

using game::Building;
using game::Currency;

namespace {

constexpr double largestPurchase = 1e13;

Building& buildingOf(Request& request)
{
    const auto& buildings = request.member().city.buildings;
    const auto found = std::ranges::find(buildings, request.id("buildingId"), &Building::buildingId);
    require(found != buildings.end(), refusals::BUILDING_NOT_FOUND);
    return **found;
}

/// Slot 0 is the stadium's.
int slotOf(const Request& request)
{
    return request.integer("position", 1, static_cast<int>(game::DataBuildings::positions.size()) - 1);
}

Building* buildingAt(const game::City& city, int slot)
{
    const auto found = std::ranges::find(city.buildings, slot, &Building::position);
    return found == city.buildings.end() ? nullptr : found->get();
}

/// The client's works began before the server heard of them, so they also end a moment earlier.
void freeBuilder(Request& request)
{
    Member& member = request.member();
    int running = 0;
    for (const auto& building : member.city.buildings) {
        if (building->isUpgrading() && *building->buildingTime <= request.world.now + grace)
            Economy::finishWork(member, *building, request.world.now);
        running += building->isUpgrading() ? 1 : 0;
    }
    require(member.city.builders < 0 || running < member.city.builders, refusals::BUILDING_NO_BUILDER);
}

void startWork(Request& request, Building& building)
{
    require(!building.isUpgrading(), refusals::BUILDING_ALREADY_UPGRADING);
    require(building.isUpgradable(), refusals::BUILDING_LEVEL_MAX);
    Economy::spend(request.member(), Currency::MONEY, building.upgradeCost());
    building.buildingTime = request.world.now + building.upgradeDuration();
}

Value add(Request& request)
{
    game::City& city = request.member().city;
    const game::BuildingType* type = game::Data::current().buildings.getType(request.text("type"));
    const int slot = slotOf(request);
    freeBuilder(request);
    require(type != nullptr);
    // Another device of the member may have built here first.
    require(!buildingAt(city, slot), refusals::BUILDING_SLOT_TAKEN);
    require(type->isBuildable(city), refusals::BUILDING_MAX_REACHED);

    const auto building = std::make_shared<Building>(type->name, 0);
    building->buildingId = request.world.nextId();
    building->position = slot;
    building->city = &city;
    startWork(request, *building);
    city.buildings.push_back(building);
    return Record{{"buildingId", building->buildingId}};
}

Value upgrade(Request& request)
{
    Building& building = buildingOf(request);
    freeBuilder(request);
    // Another device of the member may have raised the building meanwhile, by a work that ends as this one comes: this
    // device was shown, and took, the price of the level that it names, and another level's work would be paid twice.
    if (request.has("level"))
        require(request.integer("level", 0, std::numeric_limits<int>::max()) == building.level,
                refusals::BUILDING_LEVEL_CHANGED);
    startWork(request, building);
    return Record();
}

/// Whether the building's work under way is the one that the request names by the level that it raises, where it
/// names one: another device of the member may have ended that one and begun the next.
bool isNamedWork(Request& request, const Building& building)
{
    return building.isUpgrading() &&
           (!request.has("level") || request.integer("level", 0, std::numeric_limits<int>::max()) == building.level);
}

Value accelerate(Request& request)
{
    if (Building& building = buildingOf(request); isNamedWork(request, building)) {
        Member& member = request.member();
        const auto priceAt = [&](double time) {
            return game::Data::current().timeSelling.building(std::max(0.0, *building.buildingTime - time));
        };
        // The client may have seen the price drop a moment early, to all that the member has, or to nothing.
        const double now = request.world.now;
        Economy::spend(member, Currency::PREMIUM, std::clamp(member.premium, priceAt(now + grace), priceAt(now + 1)));
        Economy::finishWork(member, building, now);
        return Record();
    }
    // Here and in cancel(), a work that ended while the request travelled, finished or cancelled on another device of
    // the member, is no error.
    return tooLate();
}

Value cancel(Request& request)
{
    Building& building = buildingOf(request);
    if (!isNamedWork(request, building))
        return tooLate();
    Economy::credit(request.member(), {.money = std::floor(building.upgradeCost() * game::Data::refundRate)});
    building.buildingTime.reset();
    building.productionTime = request.world.now;
    if (building.level == 0)
        std::erase_if(request.member().city.buildings, [&](const auto& other) { return other.get() == &building; });
    return Record();
}

// The displaced building is found by its slot, since the client may not have known its id yet.
Value move(Request& request)
{
    Building& building = buildingOf(request);
    const int slot = slotOf(request);
    require(building.position != 0);
    if (Building* displaced = buildingAt(request.member().city, slot))
        displaced->position = building.position;
    building.position = slot;
    return Record();
}

Value buyResources(Request& request)
{
    const auto kind = Currency::named(request.text("type"));
    require(kind && kind != Currency::PREMIUM);
    const double amount = request.number("value", 1, largestPurchase);
    Economy::spend(request.member(), Currency::PREMIUM,
                   game::Data::current().moneySelling.purchase(*kind, amount).price);
    Economy::credit(request.member(), game::Reward::of(*kind, amount), true);
    return Record();
}

} // namespace

void addCity(Routes& routes)
{
    // Most requests come when nothing is due, and the member is then left unsaved.
    routes.catchUps.push_back([](World& world, const Member& member) {
        if (Economy::isBehind(member, world.now))
            Economy::catchUp(world, world.get<Member>(member.id));
    });
    routes.add("PUT /buildings", add);
    routes.add("POST /buildings", upgrade);
    routes.add("POST /buildings/accelerate", accelerate);
    routes.add("POST /buildings/cancel", cancel);
    routes.add("POST /buildings/move", move);
    routes.add("POST /shop/resources", buyResources);
}

} // namespace fc::server
