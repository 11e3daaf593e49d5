#pragma once

#include "platform/extensions/GamesService.h"
#include "platform/extensions/standins/StandIn.h"
#include "platform/extensions/standins/StandInAccount.h"

namespace fc::extensions {

/// Signs a made-up player in without a question, since the boot waits for it, and keeps that player's achievements and
/// best scores between runs. An id reads as its title: "achievement_first_win" is "First win".
class GamesServiceStandIn final : public GamesService, StandIn {
public:
    GamesServiceStandIn(const Surroundings& surroundings, std::vector<std::string> achievementIds)
        : StandIn(*this, surroundings), achievementIds_(std::move(achievementIds))
    {}

    bool supported = true;
    Outcome signInOutcome = Outcome::natural;
    Outcome screenOutcome = Outcome::natural;
    /// For unlocks and scores.
    Outcome reportOutcome = Outcome::natural;
    /// Who signs in next; this computer's own player unless a test says otherwise.
    std::optional<StandInAccount> account;

    bool isUnlocked(const std::string& achievementId) const { return progress_["unlocked"].has(achievementId); }
    const Value& bestScore(const std::string& leaderboardId) const { return progress_["scores"][leaderboardId]; }

    bool isSupported() const override { return supported; }
    bool isSignedIn() const override { return signedIn_; }
    void signIn(Reply<> reply) override;
    void signOut() override;
    std::string playerId() const override { return signedIn_ ? account->id : ""; }
    std::string playerName() const override { return signedIn_ ? account->name : ""; }
    std::string playerToken() const override { return token_; }

    void showLeaderboard(const std::string& leaderboardId, Callback<> closed) override;
    void showAchievements(Callback<> closed) override;
    void unlockAchievement(const std::string& achievementId, Reply<> reply) override;
    void submitScore(const std::string& leaderboardId, int score, Reply<> reply) override;

private:
    void onCreate() override;
    void openSession(const Reply<>& reply);
    void showScreen(const std::string& title, const std::string& text, const Callback<>& closed);
    /// `change` says whether it changed the progress.
    void report(std::function<bool()> change, const Reply<>& reply);

    std::vector<std::string> achievementIds_;
    Value progress_;
    std::string token_;
    bool signedIn_ = false;
};

} // namespace fc::extensions
