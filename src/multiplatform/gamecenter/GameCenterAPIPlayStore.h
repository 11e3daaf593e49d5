/*
 * Declares the subclass that fills in the mobile base's steps with calls to the store's games
 * service. It narrows isConnected() to a live session and holds what a pending sign-in needs,
 * which is released when the wait ends or the object is disposed of.
 */
#pragma once

#include "multiplatform/ProductSettings.h"
#include "multiplatform/gamecenter/GameCenterAPIMobile.h"

namespace fc::display {
class Alert;
}
namespace fc::extensions {
class GamesService;
}

namespace fc::multiplatform {

/// Drives the store's games service. Without a map, the game's names are taken for the service's ids.
class GameCenterAPIPlayStore : public GameCenterAPIMobile {
public:
    GameCenterAPIPlayStore(extensions::GamesService& games, std::optional<IdMap> leaderboards,
                           std::optional<IdMap> achievements);

    bool isAvailable() const override;
    bool isConnected() const override;
    void dispose() override;

protected:
    Promise<GameCenterPlayer> signIn() override;
    Promise<> signOut() override;
    Promise<> displayLeaderboard(const std::string& id) override;
    Promise<> displayAchievements() override;
    Promise<> doUnlockAchievement(const std::string& id) override;
    Promise<> doSubmitScore(const std::string& id, int score) override;

private:
    void offerToAbort(const Deferred<>& answer);
    void endWait();

    // Held by reference, so the service must outlive this object.
    extensions::GamesService& games_;
    // Serves both showing a leaderboard and submitting a score to it.
    std::optional<IdMap> leaderboards_;
    std::optional<IdMap> achievements_;
    // This and the next two members matter only while a sign-in is pending, and endWait() clears
    // all three. The alert stays null unless the wait has grown long.
    Subscription signedOutMeanwhile_;
    Subscription patience_;
    std::shared_ptr<display::Alert> abortAlert_;
};

} // namespace fc::multiplatform
