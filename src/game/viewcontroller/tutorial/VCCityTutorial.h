#pragma once

#include "foundation/promise/Promise.h"
#include "game/viewcontroller/VController.h"
#include "platform/scene/DisplayObject.h"

namespace fc::game {

class Building;
class VActions;
class VCCity;

/// Lets everything that has been promised so far happen first.
inline Promise<> nextTick()
{
    return delay(0);
}

/// The tutorial's stages in the city. Each walks the player through one action in several steps, and fails when one of
/// them is skipped. Those that take a step's id pass over a step that is complete, except select().
class VCCityTutorial : public VController {
public:
    using BuildingPtr = std::shared_ptr<Building>;

    explicit VCCityTutorial(VCCity& vccity);

    Promise<> build(const std::string& id, const std::string& type);
    /// These two take the first building of the type, and fail when there is none.
    Promise<> upgrade(const std::string& id, const std::string& type);
    Promise<> open(const std::string& id, const std::string& type);
    Promise<> select(const std::string& id, const BuildingPtr& building);
    /// Ends at the latest when the work does, and never fails. Without a building it takes the one of the action ring.
    Promise<> accelerate(BuildingPtr building = {});
    /// Fulfils once the city has that much, however long it takes.
    Promise<> waitMoney(double needed);

private:
    Promise<> showBuildButton(const std::string& id);
    Promise<> pointAt(const std::string& id, std::shared_ptr<scene::DisplayObject> target);
    /// Throws while the city is not on screen.
    VActions& ring() const;

    VCCity& vccity_;
    Subscription moneyChanges_;
};

} // namespace fc::game
