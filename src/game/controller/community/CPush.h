#pragma once

#include "game/controller/presenters/Reminders.h"
#include "minigames/push/MiniGamePush.h"
#include "platform/runtime/Subscription.h"

namespace fc::game {

class Building;
class CMain;
class Match;

/// Plans the reminders from the club's timers: at the start, on coming back to the foreground, and as the timers
/// change.
class CPush : public minigames::MiniGamePush, public Reminders {
public:
    /// Drops what the last run has planned.
    explicit CPush(CMain& cmain);

    /// Called once, when the game is ready.
    void onStart();
    /// Asks the player to allow notifications, where the device wants that.
    Promise<> request();
    /// Rejects with "cancelled" until the player has approved.
    Promise<> send(const std::string& type, double milliseconds = 0, const Value& data = {}) override;

    void updateNotifications();
    void updateAuction(const std::vector<std::shared_ptr<Auction>>& auctions) override;
    void updateMatches() override;
    void updateClub() override;

    /// For the days without playing.
    Promise<> retention();
    Promise<> building(const Building& building);
    Promise<> buildingNotStarted();
    void updateBuildings() override;
    Promise<> juniorMatch(double milliseconds);
    Promise<> leagueMatch(double milliseconds);
    Promise<> nextProMatch(const Match& match);

    CMain& cmain;
    bool approved;

protected:
    void onEnabled() override { updateNotifications(); }

private:
    void awaitBackground();
    void awaitForeground();
    /// The one that ends first, or null.
    const Building* firstWork() const;
    void updateJuniorMatch();
    void updateProMatch();

    Subscription deviceChange_;
};

} // namespace fc::game
