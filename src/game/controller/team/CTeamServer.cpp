#include "game/controller/team/CTeamServer.h"

#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/competition/CLeagueServer.h"
#include "game/controller/team/CAuctionsServer.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "platform/runtime/Json.h"

#include <algorithm>

namespace fc::game {

namespace {

bool allNamed(const std::vector<std::shared_ptr<Player>>& players)
{
    return std::ranges::none_of(players, [](const auto& player) { return player->playerId.empty(); });
}

} // namespace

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

Promise<Value> CTeamServer::post(const std::string& uri, const Record& params, Options options, LateParams late)
{
    const std::size_t path = uri.find('/');
    // Every request has a path; without one there is nothing to send, and the caller learns of it.
    if (path == std::string::npos)
        return rejectedWith(Err("CTeamServer.post: no path in " + uri, {}, Err::Kind::exception));
    Record fields{{"method", path == 0 ? "POST" : uri.substr(0, path)}};
    for (const auto& [key, value] : params)
        fields.set(key, value);
    if (late)
        return cmain.cserver->postInTurn(uri.substr(path), std::move(fields), std::move(late), options);
    return cmain.cserver->post(uri.substr(path), std::move(fields), options);
}

Promise<Value> CTeamServer::postChange(const std::string& uri, const Record& params, Options options, LateParams late)
{
    // Handed to the pipeline at once when it need not wait, so that its reply is handled before the request behind it
    // goes, as with any other: a request about a recruit reads the name that this reply gives him.
    if (!cteam.changesWait()) {
        std::optional<Promise<Value>> sent;
        cteam.sendChange([&] { sent = post(uri, params, options, std::move(late)); });
        return *sent;
    }
    const Deferred<Value> sent;
    cteam.sendChange(
        [this, sent, uri, params, options, late = std::move(late)] { sent.resolve(post(uri, params, options, late)); });
    return sent.promise();
}

Promise<Value> CTeamServer::postAbout(const std::string& uri, std::vector<PlayerPtr> players,
                                      std::function<Record()> fields, Options options)
{
    // An id known now is the one that the server knows when this request reaches it, even if a recruitment that
    // follows it changes the id.
    if (allNamed(players))
        return postChange(uri, fields(), options);
    return postChange(uri, {}, options,
                      [players = std::move(players), fields = std::move(fields)]() -> std::optional<Record> {
                          // Still without an id, he was refused to the club, and the server would refuse this too.
                          if (!allNamed(players))
                              return std::nullopt;
                          return fields();
                      });
}

Promise<CTeamServer::TeamPtr> CTeamServer::get(const std::string& teamId)
{
    return get(std::vector{teamId}).then(this, [teamId](const std::map<std::string, TeamPtr>& teams) {
        return teams.contains(teamId) ? teams.at(teamId) : nullptr;
    });
}

Promise<std::map<std::string, CTeamServer::TeamPtr>> CTeamServer::get(const std::vector<std::string>& teamIds)
{
    // The reply replaces the players, so the server must know of all that has been done to them, also of the changes
    // that wait for a fixture's score: the read waits with them.
    cteam.sendPendingBatches();
    const Value ids = Value::List(teamIds.begin(), teamIds.end());
    const auto ask = [this, ids] { return postChange("GET/teams", {{"teamIds", ids.toText()}}); };
    // Read into the club's own squad in place, it would undo what the player has done to it since it left.
    const GXMember& me = cmain.gxmember();
    const bool own = std::ranges::any_of(teamIds, [&me](const std::string& id) {
        return (me.team && id == me.team->teamId) || (me.juniorTeam && id == me.juniorTeam->teamId);
    });
    return (own ? cmain.cserver->readUnchanged(this, ask) : ask()).then(this, [this](const Value& reply) {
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
    std::vector<PlayerPtr> players;
    for (const auto& training : trainings)
        players.push_back(training.player);
    return postAbout("/players/train", std::move(players),
                     [trainings] {
                         Value items;
                         for (const auto& [player, attribute] : trainings)
                             items.push(player->playerId + (attribute == Player::Attribute::attack ? ":a" : ":d"));
                         return Record{{"trainings", items.toText()}};
                     })
        .then(this, [this](const Value& reply) { takeRefusedPart(reply); });
}

Promise<> CTeamServer::heal(const std::vector<PlayerPtr>& players)
{
    return postAbout("/players/heal", players,
                     [players] {
                         Value ids;
                         for (const auto& player : players)
                             ids.push(player->playerId);
                         return Record{{"playerIds", ids.toText()}};
                     })
        .then(this, [this](const Value& reply) { takeRefusedPart(reply); });
}

void CTeamServer::takeRefusedPart(const Value& reply)
{
    // The server has taken the rest of the batch. Reading the club again undoes on the device only what it refused.
    if (reply["refused"].isList() && cmain.ccity)
        cmain.ccity->csync->behind(
            Err(reply["refusal"]["message"].textOr(Err::INVALID_DATA), reply["refusal"]["params"]));
}

Promise<> CTeamServer::swap(const PlayerPtr& first, const PlayerPtr& second)
{
    return postAbout("/players/swap", {first, second}, [first, second] {
        return Record{{"playerId1", first->playerId}, {"playerId2", second->playerId}};
    });
}

Promise<> CTeamServer::saveStrategy(const std::string& name, const Record& changes)
{
    return postChange("/strategies", {{"name", name}, {"strategy", Json::stringify(changes)}});
}

Promise<Value> CTeamServer::recruitJunior(const Player& player)
{
    // He joins as a substitute, who plays no fixture, and what is done to him later waits for his name in the reply.
    return post("/juniors/recruit", {{"playerId", player.playerId}});
}

Promise<> CTeamServer::sell(const PlayerPtr& player)
{
    return postAbout("/players/sell", {player}, [player] { return Record{{"playerId", player->playerId}}; });
}

Promise<Value> CTeamServer::dismiss(const PlayerPtr&)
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

Promise<Value> CJuniorTeamServer::post(const std::string& uri, const Record& params, Options options, LateParams late)
{
    Record junior = params;
    junior.set("junior", true);
    return CTeamServer::post(uri, junior, options, std::move(late));
}

Promise<Value> CJuniorTeamServer::dismiss(const PlayerPtr& player)
{
    return postAbout("DELETE/juniors", {player}, [player] { return Record{{"playerId", player->playerId}}; });
}

} // namespace fc::game
