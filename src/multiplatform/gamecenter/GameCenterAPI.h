#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "multiplatform/gamecenter/GameCenterPlayer.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

/// The platform's games service: sign-in, leaderboards and achievements. This portable base refuses everything.
class GameCenterAPI : public ExternalBaseAPI {
public:
    explicit GameCenterAPI(std::string type = {}, std::string idName = "gameCenterId")
        : type(std::move(type)), idName(std::move(idName))
    {}

    /// The service's name when an account is linked.
    const std::string type;
    /// The member field and the login parameter that carry the player's id.
    const std::string idName;
    std::optional<GameCenterPlayer> player;
    /// After every sign-in attempt and every sign-out.
    Signal<> signalLoginChanged;

    virtual bool isAvailable() const { return false; }
    virtual bool isConnected() const { return false; }

    /// Only `force` asks a player who has refused or left the service before.
    virtual Promise<GameCenterPlayer> login(bool /*force*/ = false) { return notSupported(); }
    virtual Promise<> logout() { return notSupported(); }
    /// Both resolve when the screen is closed.
    virtual Promise<> showLeaderboard(const std::string& /*id*/) { return notSupported(); }
    virtual Promise<> showAchievements() { return notSupported(); }
    virtual Promise<> unlockAchievement(const std::string& /*id*/) { return notSupported(); }
    virtual Promise<> submitScore(const std::string& /*id*/, double /*score*/) { return notSupported(); }

    void dispose() override
    {
        signalLoginChanged.removeAll();
        ExternalBaseAPI::dispose();
    }

protected:
    static Rejection notSupported() { return rejectedWith(Err::GAMECENTER_NOTSUPPORTED); }
};

} // namespace fc::multiplatform
