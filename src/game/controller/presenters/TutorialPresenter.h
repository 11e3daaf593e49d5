#pragma once

#include "foundation/promise/Promise.h"

#include <memory>

namespace fc::game {

class Building;
class Match;

/// What the tutorial hears of the city and of matches.
class TutorialPresenter {
public:
    virtual ~TutorialPresenter() = default;

    virtual void onBuildingUpgradeStart(const std::shared_ptr<Building>& building) = 0;
    virtual void onBuildingUpgrade(const std::shared_ptr<Building>& building) = 0;
    /// The result dialog has been closed. It fails at once where the tutorial has nothing to say of matches.
    virtual Promise<> onMatchEnd(const std::shared_ptr<Match>& match) = 0;
    /// The club has been read again, with what another device of the member may have played meanwhile.
    virtual void onClubRead() = 0;
    /// Adds a picture of the controls to the step on screen: thumbs for a touch screen, and keys otherwise.
    virtual void showMatchControls(bool tactile) = 0;
};

} // namespace fc::game
