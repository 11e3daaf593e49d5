#include "game/controller/competition/CMatches.h"

#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CErrors.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CLeagueServer.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/controller/presenters/MatchPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"

namespace fc::game {

namespace {

Log& logger = Log::named("game.CMatches");

constexpr const char* adPlacement = "exhibition";

double kickOff(const Match& match)
{
    return match.timed() ? *match.startTime : infinity;
}

/// `rewards` are by the last rank that earns them.
void placeOnLadder(Team& team, const std::map<int, Reward>& rewards)
{
    team.init();
    if (team.testMatchRanking == 0)
        team.testMatchRanking = team.position;
    const auto bracket = rewards.lower_bound(team.testMatchRanking);
    team.testMatchReward = bracket == rewards.end() ? std::nullopt : std::optional(bracket->second);
}

} // namespace

std::shared_ptr<Match> CMatches::getNextMatch() const
{
    const auto league = team().league ? team().league->getNextMatch(&team()) : nullptr;
    const auto cup = team().hcup ? team().hcup->getNextMatch(&team()) : nullptr;
    return !league || (cup && kickOff(*cup) < kickOff(*league)) ? cup : league;
}

Promise<std::shared_ptr<Match>> CMatches::playFriendly(std::shared_ptr<Team> opponent)
{
    logger.info("playFriendly", opponent->toString());
    return cmain.presenters.match->play(cmain.cmatchmaker->createMatch(cteam.team, std::move(opponent)));
}

Promise<> CMatches::replay(const Match& match)
{
    logger.info("replay", match.toString());
    // The server keeps a replay once it has the score, which may still wait in a batch. Requests go in order.
    cteam.cleague->sendBatch();
    cteam.chcup->sendBatch();
    return cteam.cserver->league->getMatch(match.matchId)
        .then(this, [this, noDraw = match.noDraw](const std::shared_ptr<Match>& stored) {
            stored->noDraw = noDraw;
            cmain.presenters.match->play(stored);
        });
}

Promise<Ladder> CMatches::getChallenges()
{
    return cteam.cserver->getChallenges().then(this, [this](const Value& reply) { return readLadder(reply); });
}

Promise<Ladder> CMatches::playChallenge(std::shared_ptr<Team> opponent)
{
    logger.info("playChallenge", opponent->toString());
    preloadAd(adPlacement);
    game.ui->showLoadingModal();
    const auto match = cmain.cmatchmaker->createMatch(cteam.team, std::move(opponent));
    return cmain.cmatchmaker->simulate(match)
        .then(this, [this, match] { return cteam.cserver->saveChallenge(*match); })
        .then(this,
              [this, match](const Value& reply) {
                  if (reply["interstitial"].truthy())
                      showAd(adPlacement);
                  cmain.presenters.match->showResult(match);
                  return readLadder(reply);
              })
        .otherwise(this,
                   [this](const Err& error) {
                       // The hour's challenges were spent on another device of the member: told in the game's words
                       // with the club read again, as any request's refusal of that kind is. A rung taken meanwhile is
                       // most often another club's doing, and the ladder read again below shows it: the player is told
                       // so in passing, as neither a fault nor a change of his club.
                       if (CErrors::isBehindServer(error) && cteam.ccity)
                           cteam.ccity->csync->behind(error);
                       else if (error.is("challenge.moved"))
                           game.ui->showNotification(game.errors->formatErrorMessage(error));
                       else
                           game.errors->handleError(error);
                       return getChallenges();
                   })
        .always(this, [this] { game.ui->hideLoadingModal(); });
}

Ladder CMatches::readLadder(const Value& reply)
{
    CUniqueReference& ids = *cmain.creferences;
    ids.fromJSON(team(), reply);
    std::map<int, Reward> rewards;
    for (const auto& [lastRank, json] : reply["rewards"].record())
        rewards[toInt32(parseInt(lastRank))] = ids.read<Reward>(json);

    Ladder ladder;
    ids.fromJSON(ladder.opponents, reply["opponents"]);
    ids.fromJSON(ladder.top3, reply["top3"]);
    for (const auto& teams : {ladder.opponents, ladder.top3, {cteam.team}})
        for (const auto& listed : teams)
            placeOnLadder(*listed, rewards);
    return ladder;
}

} // namespace fc::game
