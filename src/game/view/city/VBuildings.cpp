#include "game/view/city/VBuildings.h"

#include "foundation/utils/Patch.h"
#include "game/model/city/City.h"
#include "game/view/city/VBuilding.h"

namespace fc::game {

void VBuildings::setup(const Setup& setup)
{
    patch(city_, setup.city);
    patch(getVBuildingFn_, setup.getVBuildingFn);

    removeChildren();
    for (const auto& building : city_->buildings)
        addChild(getVBuildingFn_(building));
    sortOnY();
}

void VBuildings::sortOnY()
{
    sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
}

} // namespace fc::game
