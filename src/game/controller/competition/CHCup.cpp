#include "game/controller/competition/CHCup.h"

#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"

#include <algorithm>

namespace fc::game {

void CHCup::init()
{
    const auto cup = team().hcup;
    // A read of the club may find that the cup has gone, left on another device: its fixtures are no longer played
    // here.
    if (!cup) {
        entrants_.clear();
        schedule({});
        return;
    }
    cup->init();
    linkTeams(*cup);
    // The views find a fixture's teams through its sides.
    for (const auto& match : cup->matches)
        initMatch(*match);

    if (const Promise<> catchingUp = catchUp(cup->matches); !catchingUp.completed())
        catchingUp_ = catchingUp;
    schedule(cup->matches);
    team().setNotification("hcup");
}

void CHCup::linkTeams(const Tournament& cup)
{
    for (const auto& group : cup.leagues) {
        for (const auto& row : group->teams) {
            if (!row->team)
                row->team = findTeam(row->teamId);
            if (row->team) {
                row->team->init();
                entrants_[row->id()] = row->team;
            }
        }
    }
}

std::shared_ptr<Team> CHCup::findTeam(const std::string& teamId) const
{
    const auto entrant = entrants_.find(teamId);
    return entrant == entrants_.end() ? cmain.creferences->find<Team>(teamId) : entrant->second;
}

Promise<> CHCup::caughtUp()
{
    return catchingUp_.completed() ? resolved() : catchingUp_.after(this, [this] { return caughtUp(); });
}

Promise<std::shared_ptr<Tournament>> CHCup::get()
{
    // As the league's: the read waits for the score of a fixture in play.
    return cteam.cserver->postChange("GET/hcup").then(this, [this](const Value& reply) {
        auto cup = std::make_shared<Tournament>();
        cmain.creferences->fromJSON(*cup, reply);
        return cup;
    });
}

Promise<> CHCup::quit()
{
    const std::string left = team().hcup ? team().hcup->hcupId : "";
    forget();
    return cteam.cserver->post("DELETE/hcup", left.empty() ? Record() : Record{{"hcupId", left}});
}

void CHCup::forget()
{
    team().hcup.reset();
    entrants_.clear();
    schedule({});
}

void CHCup::enter(std::shared_ptr<Tournament> cup)
{
    team().hcup = std::move(cup);
    entrants_.clear();
    init();
}

Promise<> CHCup::saveMatches(const Matches& matches)
{
    if (!team().hcup)
        return resolved();
    return cteam.cserver->post("/hcup/matchs", resultsFields(matches), CServer::heavyOptions)
        .then(this, [this](const Value& reply) {
            // The player may have left meanwhile.
            if (!team().hcup)
                return;
            // Another device of the member left the cup before these scores came: the server has none for the team,
            // and a cup kept here would be shown, and played out, for ever.
            if (!reply["hcup"].isRecord()) {
                forget();
                updateView();
                return;
            }
            cmain.creferences->fromJSON(team(), reply);
            init();
            updateView();
        });
}

void CHCup::updateView()
{
    cteam.vcteam->onTournamentUpdate();
    team().setNotification("hcup");
}

bool CHCup::requiresUpdate() const
{
    return team().hcup && team().hcup->requiresUpdate();
}

Promise<> CHCup::fetchTeams()
{
    cteam.sendPendingBatches();
    return get().then(this, [this](const std::shared_ptr<Tournament>& fetched) {
        if (team().hcup)
            team().hcup->cacheDate = fetched->cacheDate;
        linkTeams(*fetched);
    });
}

void CHCup::initMatch(Match& match)
{
    match.init(findTeam(match.domTeamId), findTeam(match.extTeamId));
}

void CHCup::addPoints(const Match& match)
{
    if (!team().hcup)
        return;
    for (const auto& group : team().hcup->leagues) {
        if (std::ranges::count(group->matchs, match.matchId, &Match::matchId) > 0) {
            group->addPoints(match);
            group->sortTeams();
        }
    }
}

} // namespace fc::game
