/*
 * Derives a building's costs, times and output from its type's table and the thread's current
 * Data. The type is looked up by name at each call, so an unknown one yields empty, zero or
 * not-a-number results instead of failing. Upgrades are measured against buildingTime and
 * production against productionTime, both on the game's clock.
 */
#include "game/model/city/Building.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/model/Clock.h"
#include "game/model/city/City.h"

#include <fmt/format.h>

namespace fc::game {
namespace {

// Counts down from -1, so ids made here are negative and differ within a thread, though two
// threads may produce the same one.
thread_local int lastTemporaryId = 0;

} // namespace

Building::Building(std::string type, int level)
    : buildingId(--lastTemporaryId), type(std::move(type)), level(level), productionTime(currentTime())
{}

const BuildingType* Building::typeData() const
{
    return Data::current().buildings.getType(type);
}

Record Building::data() const
{
    const BuildingType* table = typeData();
    return table ? table->getData(level) : Record();
}

int Building::skin() const
{
    return Data::current().buildings.getSkin(level);
}

// The main building's level sets the limit, so a building that belongs to no city cannot be
// upgraded.
bool Building::isUpgradable() const
{
    const BuildingType* table = typeData();
    return city && table && level < table->getLevelMax(city->getMainBuildingLevel());
}

// Not a number for an unknown type: it compares false with any balance, where 0 would read as
// free.
double Building::upgradeCost() const
{
    const BuildingType* table = typeData();
    return table ? table->cost(level + 1) : notANumber;
}

double Building::upgradeDuration() const
{
    const BuildingType* table = typeData();
    return table ? table->time(level + 1) / Data::current().timeSpeed : notANumber;
}

// Empty both without an upgrade and once its end has passed, so a value is always above 0.
std::optional<double> Building::remainingTime() const
{
    const double left = isUpgrading() ? *buildingTime - currentTime() : 0;
    return left > 0 ? std::optional(left) : std::nullopt;
}

unsigned Building::accelerateCost() const
{
    const std::optional<double> left = remainingTime();
    // Prices one millisecond less than is left, because reverseBuilding gives a time below which a
    // price holds: a wait of exactly that length still gets the lower price.
    return left ? toUint32(Data::current().timeSelling.building(*left - 1)) : 0;
}

double Building::capacity() const
{
    const BuildingType* table = typeData();
    return table ? table->getNumber(level, "capacity") : 0;
}

double Building::production() const
{
    const BuildingType* table = typeData();
    return table ? table->getNumber(level, "production") : 0;
}

// The time for one unit. At 60 units an hour and a timeSpeed of 2, it is half a minute.
double Building::productionDuration() const
{
    return TimeUtils::HOUR / production() / Data::current().timeSpeed;
}

std::optional<Currency::Kind> Building::productionCurrency() const
{
    if (type == DataBuildings::SHOP)
        return Currency::MONEY;
    if (type == DataBuildings::HEAL)
        return Currency::HEALS;
    if (type == DataBuildings::TRAINING)
        return Currency::TRAINING;
    if (type == DataBuildings::RECRUITER)
        return Currency::RECRUITER;
    return std::nullopt;
}

double Building::collectProduction(double now)
{
    if (!hasProductionBy(now))
        return 0;
    const double period = productionDuration();
    const double units = std::floor((now - productionTime) / period);
    // Advances by whole periods and not to `now`, so a started unit is kept. With a period of 100
    // and 250 elapsed, 2 units are collected and 50 count towards the next.
    productionTime += units * period;
    return units;
}

std::string Building::toString() const
{
    return fmt::format("[Building #{} type={} level={} position={}]", buildingId, type, level, position);
}

const JsonTable<Building>& Building::jsonTable()
{
    static const JsonTable<Building> table(
        {
            {"buildingId", &Building::buildingId},
            {"type", &Building::type},
            {"level", &Building::level},
            {"position", &Building::position},
            {"buildingTime", &Building::buildingTime},
        },
        {"buildingId", "type", "level", "position", "buildingTime"});
    return table;
}

} // namespace fc::game
