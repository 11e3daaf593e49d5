#pragma once

#include "game/view/city/VBuilding.h"

namespace fc::game {

/// The stadium, which covers more ground than the other buildings.
class VMainBuilding : public VBuilding {
public:
    explicit VMainBuilding(CMain& cmain) : VBuilding(cmain, CityLook::stadiumFootprint, "upgrade_stadium") {}
};

} // namespace fc::game
