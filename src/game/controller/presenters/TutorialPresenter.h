#pragma once

#include <memory>

namespace fc::game {

class Building;

/// What the tutorial hears of the city. This one ignores it.
class TutorialPresenter {
public:
    virtual ~TutorialPresenter() = default;

    virtual void onBuildingUpgradeStart(const std::shared_ptr<Building>& /*building*/) {}
    virtual void onBuildingUpgrade(const std::shared_ptr<Building>& /*building*/) {}
};

} // namespace fc::game
