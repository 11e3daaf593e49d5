#pragma once

#include "game/controller/team/CTeamController.h"

#include <map>

namespace fc::game {

/// Edits the team's tactics, and saves them once the player has left them alone for a moment.
class CStrategy : public CTeamController {
public:
    enum class Slider { passSpeed, dribbleRate, kickDistance, markingRange };

    using CTeamController::CTeamController;

    /// The value is kept between 0 and 1.
    void edit(Slider slider, double value);
    /// An unknown name is ignored.
    void formation(const std::string& name);
    /// Saves at once the tactics that wait.
    void send();

private:
    void save();

    /// By the strategy's name.
    std::map<std::string, PlannedSend> plannedSaves_;
};

} // namespace fc::game
