#include "game/controller/team/CTeamServer.h"

#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/competition/CLeagueServer.h"
#include "game/controller/team/CAuctionsServer.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "platform/runtime/Json.h"

namespace fc::game {

CTeamServer::CTeamServer(CTeam& cteam)
    : CTeamController(cteam),
      auctions(std::make_unique<CAuctionsServer>(cteam)),
      league(std::make_unique<CLeagueServer>(cteam))
{}

CTeamServer::~CTeamServer() = default;

void CTeamServer::dispose()
{
    auctions->dispose();
    league->dispose();
    CTeamController::dispose();
}

Promise<Value> CTeamServer::post(const std::string& uri, const Record& params, Options options)
{
    const std::size_t path = uri.find('/');
    // Every request has a path; without one there is nothing to send, and the caller learns of it.
    if (path == std::string::npos)
        return rejectedWith(Err("CTeamServer.post: no path in " + uri, {}, Err::Kind::exception));
    Record fields{{"method", path == 0 ? "POST" : uri.substr(0, path)}};
    for (const auto& [key, value] : params)
        fields.set(key, value);
    return cmain.cserver->post(uri.substr(path), std::move(fields), options);
}

Promise<CTeamServer::TeamPtr> CTeamServer::get(const std::string& teamId)
{
    return get(std::vector{teamId}).then(this, [teamId](const std::map<std::string, TeamPtr>& teams) {
        return teams.contains(teamId) ? teams.at(teamId) : nullptr;
    });
}

Promise<std::map<std::string, CTeamServer::TeamPtr>> CTeamServer::get(const std::vector<std::string>& teamIds)
{
    // The reply replaces the players, so the server must know of all that has been done to them.
    cteam.sendPendingBatches();
    const Value ids = Value::List(teamIds.begin(), teamIds.end());
    return post("GET/teams", {{"teamIds", ids.toText()}}).then(this, [this](const Value& reply) {
        auto teams = cmain.creferences->read<std::map<std::string, TeamPtr>>(reply);
        for (const auto& [id, found] : teams)
            found->init();
        return teams;
    });
}

Promise<std::vector<CTeamServer::TeamPtr>> CTeamServer::ranking()
{
    return post("GET/teams/ranking").then(this, [this](const Value& reply) {
        return cmain.creferences->read<std::vector<TeamPtr>>(reply["list"]);
    });
}

Promise<> CTeamServer::train(const std::vector<Training>& trainings)
{
    Value items;
    for (const auto& [player, attribute] : trainings)
        items.push(player->playerId + (attribute == Player::Attribute::attack ? ":a" : ":d"));
    return post("/players/train", {{"trainings", items.toText()}});
}

Promise<> CTeamServer::heal(const std::vector<std::shared_ptr<Player>>& players)
{
    Value ids;
    for (const auto& player : players)
        ids.push(player->playerId);
    return post("/players/heal", {{"playerIds", ids.toText()}});
}

Promise<> CTeamServer::swap(const Player& first, const Player& second)
{
    return post("/players/swap", {{"playerId1", first.playerId}, {"playerId2", second.playerId}});
}

Promise<> CTeamServer::saveStrategy(const Strategy& strategy)
{
    return post("/strategies", {{"name", strategy.name}, {"strategy", Json::stringify(JSONUtils::toJSON(strategy))}});
}

Promise<Value> CTeamServer::recruitJunior(const Player& player)
{
    return post("/juniors/recruit", {{"playerId", player.playerId}});
}

Promise<> CTeamServer::sell(const Player& player)
{
    return post("/players/sell", {{"playerId", player.playerId}});
}

Promise<Value> CTeamServer::dismiss(const Player&)
{
    return error("noService");
}

Promise<Value> CTeamServer::getChallenges()
{
    return post("GET/matchs/challenges");
}

Promise<Value> CTeamServer::saveChallenge(const Match& match)
{
    minigames::RequestOptions options = CServer::defaultOptions;
    options.silent = true;
    const Record score{{"scoreDom", match.scoreDom}, {"scoreExt", match.scoreExt}};
    return post("/matchs/challenges/end",
                {{"teamId", match.extTeamId}, {"position", match.ext()->testMatchRanking}, {"match", score}}, options);
}

Promise<Value> CJuniorTeamServer::post(const std::string& uri, const Record& params, Options options)
{
    Record junior = params;
    junior.set("junior", true);
    return CTeamServer::post(uri, junior, options);
}

Promise<Value> CJuniorTeamServer::dismiss(const Player& player)
{
    return post("DELETE/juniors", {{"playerId", player.playerId}});
}

} // namespace fc::game
