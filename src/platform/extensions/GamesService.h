#pragma once

#include "platform/extensions/Extension.h"

namespace fc::extensions {

/// The store's games service: sign-in, leaderboards and achievements.
class GamesService : public Extension {
public:
    /// Comes at any time: as the answer to signOut(), in place of an answer to signIn(), or unasked.
    Signal<> signalSignedOut;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(Reply<> reply) = 0;
    virtual void signOut() = 0;
    virtual std::string playerId() const = 0;
    virtual std::string playerName() const = 0;
    /// Proves the player's id to the game server.
    virtual std::string playerToken() const = 0;

    virtual void showLeaderboard(const std::string& leaderboardId, Callback<> closed) = 0;
    virtual void showAchievements(Callback<> closed) = 0;
    virtual void unlockAchievement(const std::string& achievementId, Reply<> reply) = 0;
    virtual void submitScore(const std::string& leaderboardId, int score, Reply<> reply) = 0;
};

} // namespace fc::extensions
