#include "game/controller/competition/CCompetition.h"

#include "game/CMain.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/model/match/Match.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"

namespace fc::game {

std::string resultsText(const CCompetition::Matches& matches)
{
    Value::List results;
    for (const auto& match : matches)
        results.push_back(
            Record{{"matchId", match->matchId}, {"scoreDom", match->scoreDom}, {"scoreExt", match->scoreExt}});
    return Json::stringify(results);
}

void CCompetition::dispose()
{
    plans_.dropCallbacks();
    CTeamController::dispose();
}

bool CCompetition::isWaiting(const Match& match) const
{
    return !match.completed() && !underWay_.contains(match.matchId);
}

Promise<> CCompetition::catchUp(const Matches& fixtures)
{
    Matches due;
    Promise<> played;
    for (const auto& match : fixtures) {
        if (!match->requiresSimulation() || !isWaiting(*match))
            continue;
        due.push_back(match);
        underWay_.insert(match->matchId);
        played = played.then(this, [this, match] {
            kickOff(*match);
            return cmain.cmatchmaker->bruteforce(match);
        });
    }
    if (due.empty())
        return resolved();
    return played
        .then(this,
              [this, due] {
                  const Promise<> saved = saveMatches(due);
                  for (const auto& match : due)
                      scoreSent(*match);
                  return saved;
              })
        .always(this, [this, due] {
            for (const auto& match : due) {
                scoreSent(*match);
                underWay_.erase(match->matchId);
            }
        });
}

void CCompetition::kickOff(Match& match)
{
    if (match.involves(&team()) && fixed_.insert(match.matchId).second)
        cteam.holdChanges();
    initMatch(match);
}

void CCompetition::scoreSent(const Match& match)
{
    if (fixed_.erase(match.matchId) > 0)
        cteam.releaseChanges();
}

void CCompetition::schedule(const Matches& fixtures)
{
    plans_.dropCallbacks();
    if (!cteam.ccity)
        return;
    for (const auto& match : fixtures)
        if (match->timed() && isWaiting(*match))
            plan(match);
}

void CCompetition::plan(const MatchPtr& match)
{
    // The loop's timers, unlike the juggler, do not fall behind while the game is in the background.
    Loop::current().after(&plans_, std::max(0.0, match->startDelay()), [this, match] {
        if (isWaiting(*match))
            simulate(match);
    });
}

Promise<CCompetition::MatchPtr> CCompetition::simulate(const MatchPtr& match)
{
    underWay_.insert(match->matchId);
    return refreshTeams()
        .then(this,
              [this, match] {
                  kickOff(*match);
                  return cmain.cmatchmaker->simulate(match);
              })
        .then(this,
              [this, match] {
                  addPoints(*match);
                  updateView();
                  const Promise<> saved = saveMatch(match);
                  scoreSent(*match);
                  return saved;
              })
        .always(this,
                [this, match] {
                    scoreSent(*match);
                    underWay_.erase(match->matchId);
                })
        .then(this, [this, match] {
            updateView();
            onSimulated();
            return match;
        });
}

Promise<> CCompetition::refreshTeams()
{
    if (refreshing_.completed())
        refreshing_ = requiresUpdate() ? fetchTeams() : resolved();
    return refreshing_;
}

Promise<> CCompetition::saveMatch(const MatchPtr& match)
{
    batch_.push_back(match);
    sending_.plan(*this, batchDelay, [this] { sendBatch(); });
    return batchSaved_.promise();
}

void CCompetition::sendBatch()
{
    if (!batch_.empty())
        std::exchange(batchSaved_, {}).resolve(saveMatches(std::exchange(batch_, {})));
}

} // namespace fc::game
