/*
 * Answers questions about a kind of building from its table: what a level costs, which data it
 * carries, and how far a stadium level lets a city go. Lookups by level pass through find(), which
 * turns a level counted from 1 into an index and gives null outside the table, so that each caller
 * picks its own fallback. The stadium's limits pass through countAllowed(), run over the levels or
 * over the instance list.
 */
#include "game/model/city/BuildingType.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/city/City.h"

namespace fc::game {
namespace {

/// How many entries the stadium allows, stopping at the first that it does not.
template <class Entries, class Projection = std::identity>
int countAllowed(const Entries& entries, int stadiumLevel, Projection required = {})
{
    // With requirements 1, 3 and 5 and a stadium at 3, the search stops at the 5, whose index 2 is
    // the count. When nothing is refused it ends at end(), which gives the full size.
    const auto refused = std::ranges::find_if(
        entries, [=](int level) { return level > stadiumLevel; }, required);
    return static_cast<int>(refused - entries.begin());
}

} // namespace

const JsonTable<BuildingLevel>& BuildingLevel::jsonTable()
{
    static const JsonTable<BuildingLevel> table({
        {"levelRequired", &BuildingLevel::levelRequired},
        {"cost", &BuildingLevel::cost},
        {"time", &BuildingLevel::time},
        {"xp", &BuildingLevel::xp},
        {"data", &BuildingLevel::data},
    });
    return table;
}

const BuildingLevel* BuildingType::find(int level) const
{
    return level >= 1 && level <= levelMax() ? &levels[level - 1] : nullptr;
}

Record BuildingType::getData(int level) const
{
    // Merges into a copy, so the common data stay as they are; a key present in both takes the
    // level's value.
    Record merged = data;
    if (const BuildingLevel* entry = find(level))
        for (const auto& [key, value] : entry->data)
            merged.set(key, value);
    return merged;
}

double BuildingType::getNumber(int level, std::string_view key) const
{
    const BuildingLevel* entry = find(level);
    // Gives the level's own value precedence, as getData() does, but without building the merged
    // record.
    return (entry && entry->data.has(key) ? entry->data : data)[key].numberOr(0);
}

double BuildingType::cost(int level) const
{
    return find(level) ? find(level)->cost : notANumber;
}

double BuildingType::time(int level) const
{
    return find(level) ? find(level)->time : notANumber;
}

double BuildingType::xp(int level) const
{
    return find(level) ? find(level)->xp : notANumber;
}

int BuildingType::getLevelMax(int stadiumLevel) const
{
    return countAllowed(levels, stadiumLevel, &BuildingLevel::levelRequired);
}

int BuildingType::getMaxInstances(int stadiumLevel) const
{
    return countAllowed(max, stadiumLevel);
}

int BuildingType::getUpgradeRequiredLevel(int level) const
{
    // The requirement sits on the entry being moved to: from level 0 it is that of levels[0], and
    // from the last level find() gives null.
    const BuildingLevel* next = find(level + 1);
    return next ? next->levelRequired : 0;
}

int BuildingType::getNextInstanceRequiredLevel(int instances) const
{
    // The list counts from 0, so a city with 2 instances reads max[2], the need of its third.
    return instances >= 0 && instances < maxInstances() ? max[instances] : 0;
}

bool BuildingType::isBuildable(const City& city) const
{
    return city.getNbInstances(name) < getMaxInstances(city.getMainBuildingLevel());
}

const JsonTable<BuildingType>& BuildingType::jsonTable()
{
    static const JsonTable<BuildingType> table({
        {"name", &BuildingType::name},
        {"levels", &BuildingType::levels},
        {"max", &BuildingType::max},
        {"data", &BuildingType::data},
    });
    return table;
}

} // namespace fc::game
