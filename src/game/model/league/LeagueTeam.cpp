/*
 * Books results into one row of the table, at three points for a win and one for a draw, and
 * writes the row as JSON. The rank is not kept up here: it follows from the order that the league
 * gives its rows.
 */
#include "game/model/league/LeagueTeam.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/team/Team.h"

namespace fc::game {

const std::string& LeagueTeam::id() const
{
    // Returns a reference into the row or its team, so it must not outlive them.
    return teamId.empty() && team ? team->teamId : teamId;
}

void LeagueTeam::addResult(int goalDifference)
{
    // The difference is seen from this row's side: the loser of a 3-1 gets -2, which lowers goals
    // by 2 and adds a loss.
    goals += goalDifference;
    if (goalDifference > 0) {
        ++wins;
        points += 3;
    } else if (goalDifference == 0) {
        ++draws;
        ++points;
    } else {
        ++losses;
    }
}

Value LeagueTeam::toJSON() const
{
    if (team && team->own())
        return Record{{"teamId", id()}};
    // The team is written without its league, because the league holds this row in turn.
    return Record{{"team", team ? team->toJSONWithoutLeague() : Value(nullptr)},
                  {"teamId", id()},
                  {"goals", goals},
                  {"draws", draws},
                  {"wins", wins},
                  {"losses", losses},
                  {"points", points}};
}

const JsonTable<LeagueTeam>& LeagueTeam::jsonTable()
{
    static const JsonTable<LeagueTeam> table({
        {"team", &LeagueTeam::team},
        {"teamId", &LeagueTeam::teamId},
        {"goals", &LeagueTeam::goals},
        {"draws", &LeagueTeam::draws},
        {"wins", &LeagueTeam::wins},
        {"losses", &LeagueTeam::losses},
        {"points", &LeagueTeam::points},
        {"rank", &LeagueTeam::rank},
    });
    return table;
}

} // namespace fc::game
