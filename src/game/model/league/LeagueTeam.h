#pragma once

#include "foundation/meta/JsonFwd.h"

#include <memory>
#include <string>

namespace fc::game {

class Team;

/// A row of a league's table.
struct LeagueTeam {
    /// Null when the server sent only the id.
    std::shared_ptr<Team> team;
    std::string teamId;
    /// The goal difference.
    int goals = 0;
    int draws = 0;
    int wins = 0;
    int losses = 0;
    int points = 0;
    /// From 1.
    int rank = 0;

    /// The row's own id, or else its team's.
    const std::string& id() const;
    void addResult(int goalDifference);

    /// The player's own row is written as its id alone.
    Value toJSON() const;
    static const JsonTable<LeagueTeam>& jsonTable();
};

} // namespace fc::game
