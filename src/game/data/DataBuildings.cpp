/*
 * Loads the building types once, notes the highest level among them, and answers lookups by name
 * and by level.
 */
#include "game/data/DataBuildings.h"

#include "foundation/meta/JsonTable.h"

namespace fc::game {

DataBuildings::DataBuildings(const Value& types) : buildingTypes(JSONUtils::read<std::vector<BuildingType>>(types))
{
    for (const BuildingType& type : buildingTypes)
        highestLevel_ = std::max(highestLevel_, type.levelMax());
}

const BuildingType* DataBuildings::getType(std::string_view name) const
{
    const auto found = std::ranges::find(buildingTypes, name, &BuildingType::name);
    return found == buildingTypes.end() ? nullptr : &*found;
}

// Counts the thresholds reached, after capping the level at the highest one known. Level 8 has
// passed 1, 2, 3, 4, 5 and 7, so it gives skin 6; level 0 has passed none and is raised to 1.
int DataBuildings::getSkin(int level) const
{
    static constexpr std::array firstLevels{1, 2, 3, 4, 5, 7, 10, 13, 16, 20};
    const auto reached = std::ranges::upper_bound(firstLevels, std::min(level, highestLevel_)) - firstLevels.begin();
    return std::max(static_cast<int>(reached), 1);
}

} // namespace fc::game
