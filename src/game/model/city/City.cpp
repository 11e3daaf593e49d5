/*
 * Keeps a city's balances and buildings, and derives caps, hourly production and the city's level
 * from them. Balances other than premium are stored here and change through setBalance(), which
 * tells the listeners; premium is passed on to the member. Caps are summed from the buildings when
 * first asked for and then kept, so a change to a storing building shows only after resetCaps().
 * Reading from JSON links the buildings again and drops the caps.
 */
#include "game/model/city/City.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/DataBuildings.h"

namespace fc::game {
namespace {

JsonTable<City>::Field balanceField(Currency::Kind kind)
{
    // Goes through setBalance(), so a read that changes a balance also dispatches signalBalance. A
    // value that is not a number counts as 0.
    return {Currency::name(kind),
            [kind](City& city, const Value& json, UniqueReference*) { city.setBalance(kind, json.numberOr(0)); },
            [kind](const City& city) { return Value(city.balance(kind)); }};
}

} // namespace

// The test on the back pointer spares a building that has since been linked to another city.
City::~City()
{
    // A view may still hold a building.
    for (const auto& building : buildings)
        if (building->city == this)
            building->city = nullptr;
}

double City::balance(Currency::Kind kind) const
{
    if (kind == Currency::PREMIUM)
        return member ? member->premium() : 0;
    return balances_[kind].value();
}

void City::setBalance(Currency::Kind kind, double value)
{
    // The member holds premium as an unsigned number, so a negative value is raised to 0 first: -5
    // becomes 0 and not a huge count. This branch does not dispatch signalBalance.
    if (kind != Currency::PREMIUM) {
        if (balances_[kind].value() == value)
            return;
        balances_[kind].setValue(value);
        // Comes after the store, so that a listener reading balance() sees the new value.
        signalBalance.dispatch(kind);
    } else if (member)
        member->setPremium(toUint32(std::max(value, 0.0)));
}

double City::moneyMax() const
{
    return capacityOf(DataBuildings::BANK, moneyMax_);
}

double City::trainingPointsMax() const
{
    return capacityOf(DataBuildings::TRAINING, trainingPointsMax_);
}

double City::capacityOf(std::string_view type, double& cache) const
{
    // 0 stands for a cap not yet summed, which isMoneyMaxKnown() relies on too. A city whose cap
    // really is 0 goes through its buildings again at each call.
    if (cache == 0)
        for (const auto& building : buildings)
            if (building->type == type)
                cache += building->capacity();
    return cache;
}

void City::resetCaps()
{
    moneyMax_ = 0;
    trainingPointsMax_ = 0;
}

double City::room(Currency::Kind kind) const
{
    const double cap = kind == Currency::MONEY      ? moneyMax()
                       : kind == Currency::TRAINING ? trainingPointsMax()
                                                    : infinity;
    // A balance of 1200 under a cap of 1000 leaves 0, not -200.
    return std::max(cap - balance(kind), 0.0);
}

double City::production(Currency::Kind kind) const
{
    double total = 0;
    // Each rate is truncated before it is added: two buildings at 10.6 give 20, not 21. A building
    // that produces no currency has an empty optional, which equals no kind.
    for (const auto& building : buildings)
        if (building->productionCurrency() == kind)
            total += std::trunc(building->production());
    return total;
}

void City::addXp(double gain)
{
    xp += gain;
    // The xp must be reduced before the level rises, since xpMax() depends on the level. At level
    // 2 with 190 xp, a gain of 30 makes 220, which leaves 20 at level 3.
    if (xp >= xpMax()) {
        xp -= xpMax();
        ++level;
    }
}

int City::getNbInstances(std::string_view type) const
{
    return static_cast<int>(std::ranges::count(buildings, type, &Building::type));
}

int City::getMainBuildingLevel() const
{
    const auto stadium = std::ranges::find(buildings, std::string_view(DataBuildings::MAIN), &Building::type);
    return stadium == buildings.end() ? 0 : (*stadium)->level;
}

double City::buildingValue(std::string_view type, std::string_view key, double fallback) const
{
    // Skips buildings still in their first construction and types without a table. The fallback
    // covers only the lack of a building: if one is found but its data miss the key, getNumber()
    // gives 0.
    for (const auto& building : buildings)
        if (building->type == type && building->level > 0 && building->typeData())
            return building->typeData()->getNumber(building->level, key);
    return fallback;
}

double City::juniorRecruitPeriod() const
{
    return buildingValue(DataBuildings::JUNIOR, "recruitTime", TimeUtils::DAY);
}

std::string City::toString() const
{
    return "[City #" + cityId + " \"" + name + "\"]";
}

void City::fromJSON(const Value& json, UniqueReference* ids)
{
    // The old buildings are unlinked before the read, which may drop them from the list while
    // something else still holds them. Linking and resetCaps() follow it, since both depend on the
    // new list.
    for (const auto& building : buildings)
        building->city = nullptr;
    jsonTable().read(*this, json, ids);
    for (const auto& building : buildings)
        building->city = this;
    resetCaps();
}

const JsonTable<City>& City::jsonTable()
{
    static const JsonTable<City> table(
        {
            {"cityId", &City::cityId},
            {"name", &City::name},
            {"level", &City::level},
            {"xp", &City::xp},
            {"builders", &City::builders},
            {"buildings", &City::buildings},
            balanceField(Currency::MONEY),
            balanceField(Currency::HEALS),
            balanceField(Currency::TRAINING),
            balanceField(Currency::RECRUITER),
        },
        {"cityId", "name", "level", "xp", "builders", "buildings", "money", "heals", "trainingPoints",
         "recruiterPoints"});
    return table;
}

} // namespace fc::game
