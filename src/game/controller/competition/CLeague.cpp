#include "game/controller/competition/CLeague.h"

#include "game/CMain.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CLeagueServer.h"
#include "game/controller/presenters/MatchPresenter.h"
#include "game/controller/presenters/Reminders.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"

#include <algorithm>

namespace fc::game {

namespace {

constexpr const char* adPlacement = "junior";

/// Bots have negative ids.
int idNumber(const std::string& teamId)
{
    return toInt32(parseInt(teamId));
}

} // namespace

void CLeague::init()
{
    // As the cup's: a season that a read of the club no longer finds plays none of its fixtures here.
    if (!team().league) {
        scheduleNextMatches();
        return;
    }
    // The server refused the end of a season that another device of the member had ended already, and the league read
    // since is the next one: its own end must not meet that refusal.
    if (ending_ && ending_->rejected() && std::ranges::none_of(team().league->matchs, [&](const MatchPtr& match) {
            return match->matchId == endingFixture_;
        }))
        ending_.reset();
    linkTeams();
    team().league->sortTeams();
    team().league->initMatches();
    sortFixtures();
    scheduleNextMatches();
    simulateBotMatches();
    if (!team().league->junior)
        team().setNotification("league");
}

void CLeague::linkTeams()
{
    const auto league = team().league;
    if (const auto ownRow = league->getLeagueTeam(team().teamId))
        ownRow->team = cteam.team;
    for (const auto& row : league->teams) {
        if (!row->team)
            continue;
        row->team->init();
        // A bot is known to this league alone, and the two would keep each other alive.
        if (idNumber(row->id()) >= 0)
            row->team->league = league;
    }
}

void CLeague::sortFixtures()
{
    std::ranges::stable_sort(team().league->matchs, {}, [this](const MatchPtr& match) {
        return std::tuple(match->step, match->timed() ? *match->startTime : 0, !match->involves(&team()),
                          idNumber(match->domTeamId));
    });
}

Promise<std::shared_ptr<League>> CLeague::get()
{
    if (team().league)
        return resolvedWith(team().league);
    return cteam.cserver->league->get().then(this, [this](const std::shared_ptr<League>& league) {
        if (!team().league) {
            team().league = league;
            init();
        }
        return team().league;
    });
}

Promise<> CLeague::simulatePastMatches()
{
    return team().league ? catchUp(team().league->matchs) : resolved();
}

void CLeague::scheduleNextMatches()
{
    schedule(team().league ? team().league->matchs : Matches());
}

Promise<> CLeague::simulateBotMatches()
{
    if (!team().league || !cteam.ccity)
        return resolved();
    // Those under way are left alone, so that a match won meanwhile still gets its matchday played.
    std::vector<Promise<>> walks;
    for (const auto& match : team().league->matchs) {
        if (match->completed())
            continue;
        if (match->involves(&team()) || idNumber(match->domTeamId) > 0 || idNumber(match->extTeamId) > 0)
            break;
        if (!match->timed() && isWaiting(*match))
            walks.push_back(simulate(match));
    }
    if (!walks.empty()) {
        walks.push_back(botWalk_.silent());
        botWalk_ = all(walks);
    }
    return botWalk_.completed() ? resolved() : botWalk_;
}

Promise<CLeague::MatchPtr> CLeague::play(MatchPtr match)
{
    // The attempts left are known from the reply to the kick-off. A second tap before it has come, as over a slow
    // link, would spend another attempt, which the server refuses once none is left, and would reset the match under
    // way.
    if (playing_ && !playing_->completed())
        return *playing_;
    preloadAd(adPlacement);
    initMatch(*match);
    match->side(match->domTeamId == team().teamId).input.emplace();
    screenGone_ = {};
    result_.reset();
    playing_ =
        startAttempt(match)
            .then(
                this,
                [this, match] {
                    return cmain.presenters.match->play(match, false, {this, [this, match] { result_ = send(match); }});
                })
            .then(this,
                  [this, match] {
                      screenGone_.resolve();
                      const Promise<> sent = result_ ? *std::exchange(result_, {}) : send(match);
                      if (!match->won())
                          return onNotWon(match, sent);
                      onWon(match, sent);
                      return resolved();
                  })
            .after(this, [match] { return match; });
    return *playing_;
}

Promise<> CLeague::send(const MatchPtr& match)
{
    // The attempt has been spent on the server: a result kept back until the screen has gone would be lost with a
    // window closed meanwhile, and the fixture would have to be played again.
    team().lostLastLeagueMatch = !match->won();
    if (!match->won())
        return cteam.cserver->league->lostMatch(*match, screenGone_.promise());
    addPoints(*match);
    return cteam.cserver->league->saveMatches({match}, screenGone_.promise());
}

Promise<> CLeague::startAttempt(const MatchPtr& match)
{
    const bool force = team().juniorMatchCount() <= 0 && team().juniorNextMatchDelay() > 0;
    const Promise<> paid =
        force ? currencies().usePremium(Data::current().timeSelling.match(team().juniorNextMatchDelay())) : resolved();
    return paid.then(this, [this, match, force] { return cteam.cserver->league->startMatch(*match, force); });
}

void CLeague::onWon(const MatchPtr& match, const Promise<>& sent)
{
    updateView();
    sent.then(this, [this, match] {
        cmain.presenters.match->showResult(match, cteam.cserver->league->reward, cteam.cserver->league->rewardMark);
        updateView();
        checkLeagueEnd();
    });
}

Promise<> CLeague::onNotWon(const MatchPtr& match, const Promise<>& sent)
{
    return sent
        .then(this,
              [this, match] {
                  cmain.presenters.match->showResult(match, cteam.cserver->league->reward,
                                                     cteam.cserver->league->rewardMark);
              })
        .always(this, [this, match] {
            match->uncomplete();
            updateView();
        });
}

Promise<> CLeague::checkLeagueEnd()
{
    if (ending_)
        return *ending_;
    const auto league = team().league;
    // While results are on their way, the table is not final and the server would refuse.
    if (!league || !cteam.ccity || league->getNextMatch() || isBusy())
        return resolved();

    cteam.vcteam->showLeagueReward(league);
    currencies().addReward(league->getReward(league->getRank(&team())));
    endingFixture_ = league->matchs.empty() ? "" : league->matchs.front()->matchId;
    ending_ = cteam.cserver->league->end().then(this, [this, league](const std::shared_ptr<League>& next) {
        league->releaseTeams();
        team().league = next;
        ending_.reset();
        init();
        cmain.presenters.reminders->updateMatches();
        cteam.vcteam->onLeagueUpdate();
    });
    return *ending_;
}

void CLeague::updateView()
{
    cteam.vcteam->onLeagueUpdate();
    if (team().league && !team().league->junior)
        team().setNotification("league");
}

bool CLeague::requiresUpdate() const
{
    return team().league->requiresUpdate();
}

Promise<> CLeague::fetchTeams()
{
    // The server keeps both squads for the replay, so it must know them as they play.
    cteam.sendPendingBatches();
    return cteam.cserver->league->get().then(this, [this](const std::shared_ptr<League>& fetched) {
        team().league->cacheDate = fetched->cacheDate;
        team().league->adoptEntrants(*fetched);
        linkTeams();
    });
}

void CLeague::initMatch(Match& match)
{
    team().league->initMatch(match);
}

void CLeague::addPoints(const Match& match)
{
    team().league->addPoints(match);
    team().league->sortTeams();
}

Promise<> CLeague::saveMatches(const Matches& matches)
{
    return cteam.cserver->league->saveMatches(matches);
}

} // namespace fc::game
