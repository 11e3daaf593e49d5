/*
 * Brings the game to the city screen, and fills the server's club with buildings for it.
 */
#include "support/game/Town.h"

#include "game/data/Data.h"
#include "minigames/MiniGameTutorial.h"
#include "server/model/Economy.h"

namespace fc::test {

void Town::showCity()
{
    // The step that presents the advice bubble would take every touch.
    if (!cmain().tutorial->isComplete("help"))
        cmain().tutorial->complete("help");
    cmain().vcui->showStadium();
    frames(2);
}

void Town::fillTown(int stadiumLevel)
{
    change([&](server::World& world, server::Member& member) {
        auto& buildings = member.city.buildings;
        buildings.clear();
        for (const game::BuildingType& type : game::Data::current().buildings.buildingTypes) {
            for (int instance = 0; instance < type.maxInstances(); ++instance) {
                // Each further instance is one level lower, but never below 1: a stadiumLevel of 3
                // with four instances gives 3, 2, 1, 1.
                const auto added = std::make_shared<game::Building>(type.name, std::max(1, stadiumLevel - instance));
                added->buildingId = world.nextId();
                // Taken before the push, so that positions run 0, 1, 2 without gaps across all the
                // types.
                added->position = static_cast<int>(buildings.size());
                added->productionTime = world.now;
                added->city = &member.city;
                buildings.push_back(added);
            }
        }
    });
}

} // namespace fc::test
