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
        {1038, 965}, {1183, 1130}, {1391, 1038}, {1404, 1145}, {1563, 1099}, {793, 1084}, {903, 1141},
        {700, 1171}, {558, 1114},  {477, 1203},  {310, 1119},  {425, 1046},  {511, 936},  {364, 882},
        {526, 794},  {623, 842},   {727, 892},   {857, 837},   {1118, 769},  {1213, 815}, {1366, 884},
        {1500, 819}, {1532, 954},  {1632, 996},  {1751, 1033}, {1686, 881},  {1781, 924},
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
