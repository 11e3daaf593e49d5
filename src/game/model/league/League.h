#pragma once

#include "game/model/Clock.h"
#include "game/model/city/Reward.h"
#include "game/model/league/LeagueTeam.h"

#include <vector>

namespace fc::game {

class Match;

struct LeagueReward {
    /// The last rank that earns it.
    int ranking = 0;
    Reward reward;

    static const JsonTable<LeagueReward>& jsonTable();
};

/// A season, or a group of the cup: its table and its fixtures.
class League {
public:
    std::vector<std::shared_ptr<LeagueTeam>> teams;
    std::vector<std::shared_ptr<Match>> matchs;
    /// Named by the server, so that the end of a season cannot end the next one. Empty when it did not say.
    std::string leagueId;
    int level = 0;
    std::vector<LeagueReward> rewards;
    /// The last ranks that go up one level, go up two, and enter the cup.
    int rankUp = 0;
    int rankDoubleUp = 0;
    int rankHCup = 0;
    /// The level at which the first team leaves the local leagues.
    int levelPro = 0;
    /// The fixtures of these two kinds have no start time: the player plays them live.
    bool local = false;
    bool junior = false;
    /// When the other teams' squads were fetched.
    double cacheDate = currentTime();

    std::shared_ptr<LeagueTeam> getLeagueTeam(std::string_view teamId) const;
    /// The first fixture still to play, of any team by default.
    std::shared_ptr<Match> getNextMatch(const Team* team = nullptr) const;
    /// From 1, or 0 for a team that is not in the table.
    int getRank(const Team* team) const;
    std::optional<Reward> getReward(int rank) const;
    /// Levels gained.
    int getPromotion(int rank) const;
    bool requiresUpdate() const { return !local && !junior && isStale(cacheDate); }

    void addPoints(const Match& match);
    /// Also numbers the ranks.
    void sortTeams();
    /// Builds the live state of fixtures from the teams of their rows.
    void initMatches();
    void initMatch(Match& match) const;
    /// A member who joins before the season starts takes a bot's place. Takes such changes from a newer copy.
    void adoptEntrants(const League& newer);
    /// Clears the link of every team that has this league, so that a season that is over can be freed. The caller must
    /// hold the league meanwhile.
    void releaseTeams();

    static const JsonTable<League>& jsonTable();
};

} // namespace fc::game
