#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Value.h"

namespace fc::game {

class City;

struct BuildingLevel {
    /// Of the stadium.
    int levelRequired = 0;
    double cost = 0;
    /// Milliseconds at game speed 1.
    double time = 0;
    double xp = 0;
    Record data;

    static const JsonTable<BuildingLevel>& jsonTable();
};

/// A kind of building with all its levels, which count from 1.
struct BuildingType {
    std::string name;
    std::vector<BuildingLevel> levels;
    /// The stadium level that each further building of this type needs.
    std::vector<int> max;
    /// What all levels have in common.
    Record data;

    Record getData(int level) const;
    /// One number of getData(), or 0.
    double getNumber(int level, std::string_view key) const;
    /// NaN for a level that does not exist.
    double cost(int level) const;
    double time(int level) const;
    double xp(int level) const;

    int levelMax() const { return static_cast<int>(levels.size()); }
    int maxInstances() const { return static_cast<int>(max.size()); }
    int getLevelMax(int stadiumLevel) const;
    int getMaxInstances(int stadiumLevel) const;
    /// The stadium level needed to go on from this level or this count; 0 past the last.
    int getUpgradeRequiredLevel(int level) const;
    int getNextInstanceRequiredLevel(int instances) const;
    bool isBuildable(const City& city) const;

    std::string toString() const { return "[BuildingType " + name + "]"; }
    static const JsonTable<BuildingType>& jsonTable();

private:
    const BuildingLevel* find(int level) const;
};

} // namespace fc::game
