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
    /// The club has been read again from the server: what the player has changed here, and is still to be sent, stays.
    void keepUnsent();

private:
    void save(const char* field, Value value);

    /// By the strategy's name.
    std::map<std::string, PlannedSend> plannedSaves_;
    /// What the player has changed of each strategy since it was last sent, by the strategy's name. A save names only
    /// that, so that it does not undo what another device of the club has chosen meanwhile.
    std::map<std::string, Record> unsent_;
};

} // namespace fc::game
