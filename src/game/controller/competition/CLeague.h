#pragma once

#include "game/controller/competition/CCompetition.h"

namespace fc::game {

class League;

/// Runs a team's season. In a pro league every fixture has its time. In a local or junior one the player plays the
/// team's fixtures live until each is won, and those between bots follow.
class CLeague : public CCompetition {
public:
    using CCompetition::CCompetition;

    /// Links the team's league and plans its fixtures. It is due whenever a reply has replaced them.
    void init();
    /// Fetches the league when the team has none yet.
    Promise<std::shared_ptr<League>> get();

    Promise<> simulatePastMatches();
    /// Those that come before the next fixture of a real team.
    Promise<> simulateBotMatches();
    void scheduleNextMatches();
    /// Plays the team's own fixture live, for an attempt. Fulfils whatever happens. While one is being played, from
    /// the tap to its result, a second call gets that one.
    Promise<MatchPtr> play(MatchPtr match);
    /// After the last fixture, credits the rank's reward and starts the next season.
    Promise<> checkLeagueEnd();
    void updateView() override;

private:
    bool requiresUpdate() const override;
    Promise<> fetchTeams() override;
    void initMatch(Match& match) override;
    void addPoints(const Match& match) override;
    Promise<> saveMatches(const Matches& matches) override;
    void onSimulated() override { checkLeagueEnd(); }

    void linkTeams();
    void sortFixtures();
    Promise<> startAttempt(const MatchPtr& match);
    /// Sends the result of the team's live match; its reply is read once the match screen has gone.
    Promise<> send(const MatchPtr& match);
    void onWon(const MatchPtr& match, const Promise<>& sent);
    Promise<> onNotWon(const MatchPtr& match, const Promise<>& sent);

    Promise<> botWalk_;
    std::optional<Promise<MatchPtr>> playing_;
    /// Of the live match under way: fulfilled once its screen has gone, and the sending of its result.
    Deferred<> screenGone_;
    std::optional<Promise<>> result_;
    /// It stays after a failure, so that no reward is credited twice.
    std::optional<Promise<>> ending_;
    /// A fixture of the season that `ending_` ends.
    std::string endingFixture_;
};

} // namespace fc::game
