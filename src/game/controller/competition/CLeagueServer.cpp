#include "game/controller/competition/CLeagueServer.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/presenters/Reminders.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/city/Reward.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "platform/runtime/Loop.h"

namespace fc::game {

namespace {

std::shared_ptr<League> newLeague(CUniqueReference& ids, const Value& json)
{
    auto league = std::make_shared<League>();
    ids.fromJSON(*league, json);
    return league;
}

} // namespace

Promise<std::shared_ptr<League>> CLeagueServer::get()
{
    // The server keeps the opponents as it has last sent them for the replay of a fixture, so a read waits for the
    // score of the one in play.
    return cteam.cserver->postChange("GET/league", {}, CServer::heavyOptions).then(this, [this](const Value& reply) {
        return newLeague(*cmain.creferences, reply);
    });
}

Promise<std::shared_ptr<League>> CLeagueServer::end()
{
    // A season ended already on another device of the member is answered as late, with the season that follows it.
    const std::string ended = team().league ? team().league->leagueId : "";
    Record fields = ended.empty() ? Record() : Record{{"leagueId", ended}};
    return cteam.cserver->post("/league/end", std::move(fields), CServer::heavyOptions)
        .then(this, [this](const Value& reply) {
            const Value& limits = reply["team"];
            team().caracMax = limits["caracMax"].numberOr(team().caracMax);
            team().juniorMatchMax = limits["juniorMatchMax"].numberOr(team().juniorMatchMax);
            team().leagueLevel = toInt32(limits["leagueLevel"].numberOr(team().leagueLevel));
            readAttempts(limits);
            // The server paid for the last cup as it left it for the new one, as a tap on leave would have.
            if (reply["hcupReward"].isRecord())
                currencies().addReward(cmain.creferences->read<Reward>(reply["hcupReward"]));
            if (const auto cup = cmain.creferences->read<std::shared_ptr<Tournament>>(reply["hcup"]))
                cteam.chcup->enter(cup);
            return newLeague(*cmain.creferences, reply["league"]);
        });
}

Promise<> CLeagueServer::startMatch(const Match& match, bool force)
{
    const Promise<Value> sent =
        cteam.cserver->post("/league/matchs/start", {{"matchId", match.matchId}, {"force", force}});
    return sent.then(this, [this, mark = cmain.cserver->changesSent()](const Value& reply) {
        readAttempts(reply);
        attempt_ = reply["attempt"];
        // The device paid for the wait as it counted it, and the server for the wait as it had it, which may have
        // ended there already.
        if (reply["premium"].isNumber())
            cmain.cserver->takeBalance(mark, [this, premium = reply["premium"].toNumber()] {
                cmain.gxmember().setPremium(toUint32(premium));
                cmain.gxmember().signalChanged.dispatch();
            });
        cmain.presenters.reminders->updateMatches();
    });
}

Promise<> CLeagueServer::lostMatch(const Match& match, Promise<> readAfter)
{
    // The attempt is spent on the server, so the loss must reach it, or the player pays for the match again.
    minigames::RequestOptions kept = CServer::defaultOptions;
    kept.keepUntilAnswered = true;
    // Sent again after a later login, it must not end the same fixture started again meanwhile on another device.
    Record fields{{"matchId", match.matchId}};
    if (!attempt_.isNothing())
        fields.set("attempt", attempt_);
    return cteam.cserver->post("/league/matchs/loss", std::move(fields), kept)
        .then(this, [this, readAfter](const Value& reply) {
            return readAfter.then(this, [this, reply, mark = creditMark()] {
                if (creditMark() == mark) {
                    readAttempts(reply);
                    if (reply["juniorNextMatchTime"].isNumber())
                        team().juniorNextMatchTimeInit = team().juniorNextMatchTime - TimeUtils::now2();
                }
                cmain.presenters.reminders->updateMatches();
                handleJuniorUpgrade(reply, mark);
            });
        });
}

Promise<> CLeagueServer::saveMatches(const std::vector<std::shared_ptr<Match>>& matches, Promise<> readAfter)
{
    // A live win is paid for with an attempt and cannot be played again; the server takes the first score of a fixture.
    minigames::RequestOptions kept = CServer::heavyOptions;
    kept.keepUntilAnswered = true;
    return cteam.cserver->post("/league/matchs", resultsFields(matches), kept)
        .then(this, [this, readAfter](const Value& reply) {
            // The new fixtures would set up again the match that the screen still shows.
            return readAfter.then(this, [this, reply, mark = creditMark()] {
                if (reply.has("league") && creditMark() == mark) {
                    readLeague(reply["league"]);
                    readAttempts(reply);
                    cteam.cleague->init();
                    cmain.presenters.reminders->updateMatches();
                }
                handleJuniorUpgrade(reply, mark);
            });
        });
}

Promise<std::shared_ptr<Match>> CLeagueServer::getMatch(const std::string& matchId)
{
    // The server forgets the replays of a season or a cup once it is left, while a page may still list its fixtures.
    minigames::RequestOptions options = CServer::defaultOptions;
    options.expectedRefusal = Err::NOT_FOUND;
    return cteam.cserver->post("GET/matchs", {{"matchId", matchId}}, options).then(this, [this](const Value& reply) {
        // Past the identity map, or the teams of today would become those of then.
        const auto copyOf = [this](const Value& json) {
            auto copy = std::make_shared<Team>();
            JSONUtils::fromJSON(*copy, json);
            copy->init();
            if (copy->teamId == team().teamId)
                copy->city = team().city;
            return copy;
        };
        auto match = std::make_shared<Match>();
        JSONUtils::fromJSON(*match, reply);
        match->init(copyOf(reply["domCache"]), copyOf(reply["extCache"]));
        return match;
    });
}

void CLeagueServer::readAttempts(const Value& json)
{
    if (!json["juniorMatchCount"].isNothing())
        team().setJuniorMatchCount(json["juniorMatchCount"].toNumber());
    if (json.has("juniorNextMatchTime"))
        team().juniorNextMatchTime = json["juniorNextMatchTime"].numberOr(0);
}

void CLeagueServer::readLeague(const Value& json)
{
    League& league = *team().league;
    // The reply need not repeat the teams, and the views hold these ones.
    const auto formerRows = league.teams;
    cmain.creferences->fromJSON(league, json);
    for (const auto& former : formerRows)
        if (const auto row = league.getLeagueTeam(former->id()); row && former->team)
            row->team = former->team;
}

unsigned CLeagueServer::creditMark() const
{
    // A team read at the start, before the club runs, has no city, and no club read comes then.
    return cteam.ccity ? currencies().creditMark() : 0;
}

void CLeagueServer::handleJuniorUpgrade(const Value& reply, unsigned mark)
{
    // The reply tells of the club as the server had it when it answered, which a club read since holds, and more: a
    // reply read after the match screen has gone may come after one. Taken then, it would count what the juniors
    // learnt twice, and give back the attempts and the table that have changed since.
    upgradePlayers(reply["players"], creditMark() != mark);
    if (reply["juniorMax"].truthy())
        game.ui->showAlert(lang().t("error.junior.maxInfo"));
    if (reply["interstitial"].truthy())
        showAd("junior");
    reward.reset();
    rewardMark = mark;
    if (reply["trainingPoints"].truthy())
        reward = Reward::of(Currency::TRAINING, reply["trainingPoints"].toNumber());
}

void CLeagueServer::upgradePlayers(const Value& players, bool counted)
{
    const JsonTable<Player>& fields = Player::jsonTable();
    std::vector<PlayerUpgrade> upgrades;
    for (const Value& gains : players.list()) {
        const auto player = team().getPlayer(gains["playerId"].textOr());
        if (!player)
            continue;
        PlayerUpgrade& upgrade = upgrades.emplace_back(PlayerUpgrade{.player = player});
        for (const auto& [key, gain] : gains.record()) {
            if (key == "playerId" || key == "player")
                continue;
            if (const Value current = fields.get(*player, key); current.isNumber() && !counted)
                fields.read(*player, Record{{key, current.toNumber() + gain.numberOr(0)}});
            upgrade.gains.push_back({key, gain.toInt()});
        }
    }
    // They follow the result dialog.
    if (!upgrades.empty())
        Loop::current().nextTick(this, [this, upgrades] { cteam.vcteam->onPlayerUpgrade(upgrades); });
}

} // namespace fc::game
