/*
 * Works out the text that tells a player why a page is still shut. The three public functions hand
 * over to two local helpers: one compares the city's main building with a required level, the
 * other falls back to a message about the building itself.
 */
#include "game/view/menu/Locks.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/model/city/City.h"

namespace fc::game {

namespace {

// Empty means no lock. With a required level of 3, a main building at 2 gives the message with
// level 3, and one at 3 gives an empty string.
std::string stadiumLock(const CMain& cmain, const City& city, int level)
{
    return city.getMainBuildingLevel() < level ? cmain.gxlang->t("error.building.upgradeMain", Record{{"level", level}})
                                               : std::string();
}

// Doesn't check whether the city has the building, so its text is not empty even for a built one.
// VMenu::update asks hasBuilt first for that reason.
std::string buildingLock(const CMain& cmain, const City& city, const std::string& type, std::string_view key)
{
    // A type without data counts as level 0, which leaves the message about the building.
    const BuildingType* data = Building(type).typeData();
    const std::string stadium = stadiumLock(cmain, city, data ? data->getNextInstanceRequiredLevel(0) : 0);
    return stadium.empty() ? cmain.gxlang->t(key, Record{{"level", 1}}) : stadium;
}

} // namespace

std::string Locks::exhibition(const CMain& cmain, const City& city)
{
    return stadiumLock(cmain, city, cmain.config["exhibition"]["stadiumLevelRequired"].toInt());
}

std::string Locks::guild(const CMain& cmain, const City& city)
{
    return buildingLock(cmain, city, "guild", "error.building.upgradeGuild");
}

std::string Locks::junior(const CMain& cmain, const City& city)
{
    return buildingLock(cmain, city, "junior", "error.building.upgradeJunior");
}

} // namespace fc::game
