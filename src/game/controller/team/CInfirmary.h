#pragma once

#include "game/controller/team/CTeamController.h"
#include "platform/runtime/Subscription.h"

namespace fc::game {

/// Cures players for heals, and applies the injuries that the server announces.
class CInfirmary : public CTeamController {
public:
    using CTeamController::CTeamController;

    void init();
    void dispose() override;

    Promise<> heal(const std::shared_ptr<Player>& player);
    /// Sends the heals that wait, now.
    void send();
    /// The first team's infirmary gets the messages of both teams.
    void onReceiveInjury(const Value& message);

private:
    /// Gives whether the player is of this team.
    bool applyInjury(const Value& injured, const Value& swap);

    std::vector<std::shared_ptr<Player>> healed_;
    PlannedSend sending_;
    Subscription injuries_;
};

} // namespace fc::game
