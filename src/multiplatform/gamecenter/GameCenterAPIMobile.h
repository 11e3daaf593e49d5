/*
 * Splits the work of a mobile games service in two: the public methods check availability, the
 * remembered refusal and the order of calls, then hand over to protected virtual steps. A subclass
 * implements those steps and isAvailable(), and calls saveSignOutPreference() when the service
 * itself reports a sign-out.
 */
#pragma once

#include "multiplatform/gamecenter/GameCenterAPI.h"

namespace fc::multiplatform {

/// Remembers that the player refused or left the games service, and sends unlocks and scores one at a time.
class GameCenterAPIMobile : public GameCenterAPI {
public:
    explicit GameCenterAPIMobile(std::string type, std::string idName = "gameCenterId");
    ~GameCenterAPIMobile() override;

    // Doesn't look at `player`, so it can be true before any login. A subclass that knows the
    // session should narrow it.
    bool isConnected() const override { return isAvailable() && isAccepted(); }
    Promise<GameCenterPlayer> login(bool force = false) override;
    Promise<> logout() override;
    Promise<> showLeaderboard(const std::string& id) override;
    Promise<> showAchievements() override;
    Promise<> unlockAchievement(const std::string& id) override;
    Promise<> submitScore(const std::string& id, double score) override;

protected:
    bool isAccepted() const;
    void saveSignOutPreference();

    // The steps below run only after the public method's checks, so they needn't repeat them.
    virtual Promise<GameCenterPlayer> signIn() = 0;
    virtual Promise<> signOut() = 0;
    virtual Promise<> displayLeaderboard(const std::string& id) = 0;
    virtual Promise<> displayAchievements() = 0;
    virtual Promise<> doUnlockAchievement(const std::string& id) = 0;
    virtual Promise<> doSubmitScore(const std::string& id, int score) = 0;

private:
    std::unique_ptr<LocalData> store_;
    // The latest unlock and the latest score. The two chains don't wait for each other.
    Promise<> lastUnlock_;
    Promise<> lastScore_;
};

} // namespace fc::multiplatform
