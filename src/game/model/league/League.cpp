/*
 * Runs a league's table and fixtures: finds rows by team, books results, ranks the rows, and reads
 * rewards and promotions off a rank. Results reach the rows through addPoints(), but their order,
 * and with it getRank(), changes only in sortTeams(). Fixtures name their teams by id, and
 * initMatch() resolves those ids through the rows, so the rows must be in place first.
 * adoptEntrants() repeats these steps for the teams that a newer copy brings.
 */
#include "game/model/league/League.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"

namespace fc::game {

const JsonTable<LeagueReward>& LeagueReward::jsonTable()
{
    static const JsonTable<LeagueReward> table(
        {
            {"ranking", &LeagueReward::ranking},
            {"reward", &LeagueReward::reward},
        },
        {"ranking", "reward"});
    return table;
}

std::shared_ptr<LeagueTeam> League::getLeagueTeam(std::string_view teamId) const
{
    // Either id will do, so a row is also found when only its team carries the id.
    for (const auto& row : teams)
        if (row->id() == teamId || (row->team && row->team->teamId == teamId))
            return row;
    return nullptr;
}

std::shared_ptr<Match> League::getNextMatch(const Team* team) const
{
    for (const auto& match : matchs)
        if (!match->completed() && (!team || match->involves(team)))
            return match;
    return nullptr;
}

int League::getRank(const Team* team) const
{
    // Counts the position in the table instead of reading the row's rank, so it is current only
    // after sortTeams().
    const auto row = team ? getLeagueTeam(team->teamId) : nullptr;
    return row ? static_cast<int>(std::ranges::find(teams, row) - teams.begin()) + 1 : 0;
}

std::optional<Reward> League::getReward(int rank) const
{
    // Looks for the smallest bracket that still covers the rank, so the rewards need no order:
    // with brackets 10, 1 and 3, rank 2 earns that of 3 and rank 11 earns none. Rank 0, a team
    // outside the table, would fit the brackets too, hence the check at the end.
    const LeagueReward* best = nullptr;
    for (const LeagueReward& bracket : rewards)
        if (bracket.ranking >= rank && (!best || bracket.ranking < best->ranking))
            best = &bracket;
    return best && rank > 0 ? std::optional(best->reward) : std::nullopt;
}

int League::getPromotion(int rank) const
{
    // The narrower limit is tested first: with rankDoubleUp 1 and rankUp 3, rank 1 gains 2 levels,
    // rank 3 gains 1 and rank 4 none. Expects a rank from 1.
    return rank <= rankDoubleUp ? 2 : rank <= rankUp ? 1 : 0;
}

void League::addPoints(const Match& match)
{
    if (!match.completed())
        return;
    // One lead serves both rows: 3-1 books +2 at home and -2 away. Nothing marks the match as
    // booked, so a second call would count it again.
    const int homeLead = toInt32(*match.scoreDom - match.scoreExt.value_or(0));
    if (const auto home = getLeagueTeam(match.domTeamId))
        home->addResult(homeLead);
    if (const auto away = getLeagueTeam(match.extTeamId))
        away->addResult(-homeLead);
}

void League::sortTeams()
{
    // Compares points, then wins, then goal difference, highest first. Teams level on all three
    // keep their order and still get different ranks.
    std::ranges::stable_sort(teams, std::greater(),
                             [](const auto& row) { return std::tuple(row->points, row->wins, row->goals); });
    int rank = 0;
    for (const auto& row : teams)
        row->rank = ++rank;
}

void League::initMatches()
{
    for (const auto& match : matchs)
        initMatch(*match);
}

void League::initMatch(Match& match) const
{
    const auto teamOf = [this](const std::string& teamId) {
        const auto row = getLeagueTeam(teamId);
        // Null both for an id without a row and for a row without a team.
        return row ? row->team : nullptr;
    };
    match.init(teamOf(match.domTeamId), teamOf(match.extTeamId));
}

void League::adoptEntrants(const League& newer)
{
    // With no new entrant the whole table stays untouched, results included.
    if (std::ranges::all_of(newer.teams, [this](const auto& row) { return getLeagueTeam(row->id()) != nullptr; }))
        return;
    // Rows of teams that remain keep their results; a new row takes only the team and its id, so
    // it starts from 0.
    std::erase_if(teams, [&](const auto& row) { return !newer.getLeagueTeam(row->id()); });
    for (const auto& row : newer.teams)
        if (!getLeagueTeam(row->id()))
            teams.push_back(std::make_shared<LeagueTeam>(LeagueTeam{.team = row->team, .teamId = row->teamId}));
    sortTeams();

    for (const auto& match : matchs) {
        const auto drawn = std::ranges::find(newer.matchs, match->matchId, &Match::matchId);
        // Needs the rows already exchanged: a fixture of a replaced team is known by an id that
        // the table no longer has. Others keep their state.
        if (drawn == newer.matchs.end() || (getLeagueTeam(match->domTeamId) && getLeagueTeam(match->extTeamId)))
            continue;
        match->domTeamId = (*drawn)->domTeamId;
        match->extTeamId = (*drawn)->extTeamId;
        initMatch(*match);
    }
}

void League::releaseTeams()
{
    // A team that has already moved to another league keeps that link.
    for (const auto& row : teams)
        if (row->team && row->team->league.get() == this)
            row->team->league.reset();
}

const JsonTable<League>& League::jsonTable()
{
    static const JsonTable<League> table(
        {
            {"teams", &League::teams},
            {"matchs", &League::matchs},
            {"leagueId", &League::leagueId},
            {"level", &League::level},
            {"rewards", &League::rewards},
            {"rankUp", &League::rankUp},
            {"rankDoubleUp", &League::rankDoubleUp},
            {"rankHCup", &League::rankHCup},
            {"levelPro", &League::levelPro},
            {"local", &League::local},
            {"junior", &League::junior},
        },
        {"teams", "matchs", "level", "rewards", "rankUp", "rankDoubleUp", "local", "junior"});
    return table;
}

} // namespace fc::game
