#pragma once

#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "multiplatform/gamecenter/GameCenterPlayer.h"

namespace fc::minigames {

/// Also signs in to the games service while the game loads, and links that player to the account. Neither can fail the
/// boot.
class MiniGameAuthentificatorGameCenter : public MiniGameAuthentificator {
public:
    using MiniGameAuthentificator::MiniGameAuthentificator;

    /// Who signed in at the start.
    std::optional<multiplatform::GameCenterPlayer> player;

    void init() override;
    Promise<> login() override;
    Promise<> onReady() override;
    Record getConnectParameters(bool isFirstConnection) override;

private:
    std::optional<Promise<>> signIn_;
};

} // namespace fc::minigames
