#pragma once

#include "game/controller/team/CTeamServer.h"

namespace fc::game {

/// Raises ratings for training points, and tells the server in batches.
class CTraining : public CTeamController {
public:
    using CTeamController::CTeamController;

    /// The attribute is attack or defense.
    Promise<> train(const std::shared_ptr<Player>& player, Player::Attribute attribute);
    /// Sends what waits, now.
    void send();

private:
    std::vector<Training> stack_;
    PlannedSend sending_;
};

} // namespace fc::game
