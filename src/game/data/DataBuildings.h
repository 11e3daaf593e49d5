#pragma once

#include "game/model/city/BuildingType.h"
#include "platform/runtime/Geometry.h"

#include <array>

namespace fc::game {

/// The building types, their skins and the slots of the city's map.
class DataBuildings {
public:
    static constexpr const char* BANK = "bank";
    static constexpr const char* GUILD = "guild";
    static constexpr const char* HEAL = "heal";
    static constexpr const char* JUNIOR = "junior";
    /// The stadium.
    static constexpr const char* MAIN = "main";
    static constexpr const char* RECRUITER = "recruiter";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* STRATEGY = "strategy";
    static constexpr const char* TRAINING = "training";

    /// In pixels of the map. Slot 0 is the stadium's.
    static constexpr std::array<Point, 27> positions{{
#include "game/data/CitySlots.inc"
    }};

    explicit DataBuildings(const Value& types);

    /// Null for an unknown name.
    const BuildingType* getType(std::string_view name) const;
    /// From 1 to 10.
    int getSkin(int level) const;

    /// In the order of the data file.
    std::vector<BuildingType> buildingTypes;

private:
    int highestLevel_ = 0;
};

} // namespace fc::game
