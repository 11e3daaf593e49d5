#pragma once

#include "foundation/promise/Promise.h"
#include "game/model/city/BuildingType.h"
#include "game/model/city/Currency.h"
#include "platform/runtime/Signal.h"

namespace fc::game {

/// One building of a city. Times are milliseconds.
class Building {
public:
    explicit Building(std::string type = {}, int level = 0);

    /// Negative until the server has given one.
    int buildingId;
    std::string type;
    /// 0 until the first construction ends.
    int level;
    /// The slot of the map.
    int position = 0;
    /// When the running work ends.
    std::optional<double> buildingTime;

    City* city = nullptr;
    /// Settles once the server's id is known.
    std::optional<Promise<>> buildingIdPromise;
    /// The next unit produced is counted from here.
    double productionTime;
    Signal<> signalUpdated;

    /// Null for a type that the tables do not know, which then stores and produces nothing and cannot be upgraded.
    const BuildingType* typeData() const;
    Record data() const;
    int skin() const;

    bool isUpgradable() const;
    /// NaN at the last level.
    double upgradeCost() const;
    double upgradeDuration() const;
    bool isUpgrading() const { return isSet(buildingTime.value_or(0)); }
    /// Empty unless a work ends in the future.
    std::optional<double> remainingTime() const;
    unsigned accelerateCost() const;

    double capacity() const;
    /// Units an hour, and the time that one unit takes.
    double production() const;
    double productionDuration() const;
    std::optional<Currency::Kind> productionCurrency() const;
    /// Whether a whole unit is made by `now`.
    bool hasProductionBy(double now) const { return now - productionTime > productionDuration(); }
    /// The whole units made by `now`, past which it moves productionTime.
    double collectProduction(double now);

    std::string toString() const;
    static const JsonTable<Building>& jsonTable();
};

} // namespace fc::game
