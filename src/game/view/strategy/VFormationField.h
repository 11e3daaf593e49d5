#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::game {

class Team;
class VFormationFieldPlayer;

/// The starters' cards, placed as on a pitch that is seen from behind the team's own goal.
class VFormationField : public VContainer {
public:
    explicit VFormationField(CMain& cmain);

    /// Gives each slot's card its player.
    void setup(const Team& team);
    /// Moves the cards to the places of the formation, over that many seconds.
    void setPositions(const std::string& formation, double duration = 0);

private:
    /// By slot.
    std::vector<std::shared_ptr<VFormationFieldPlayer>> cards_;
};

} // namespace fc::game
