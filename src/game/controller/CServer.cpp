#include "game/controller/CServer.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CErrors.h"
#include "game/controller/CMember.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/team/CTeam.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameErrors.h"

namespace fc::game {

namespace {

Log& logger = Log::named("game.CServer");

void readIdentity(Team& team, const Value& json)
{
    team.name = json["name"].textOr(team.name);
    team.country = json["country"].textOr(team.country);
}

} // namespace

CServer::CServer(CMain& cmain)
    : MiniGameServer(cmain), cmain(cmain), undelivered_(std::make_unique<LocalData>("undelivered"))
{
    using Kind = minigames::ReplyShape::Kind;
    using minigames::ReplyShape;
    constexpr bool optional = false;
    // What the game's readers take from each route: a field that they read into the club must be there, of its kind,
    // and one that may be missing must be of its kind when it is there. The replies of the others are records that
    // the readers take as they come.
    const ReplyShape auctions{{"recruiterPoints", Kind::number}, {"list", Kind::list}};
    const ReplyShape ladder{{"testMatchRanking", Kind::number},
                            {"opponents", Kind::list},
                            {"top3", Kind::list, optional},
                            {"rewards", Kind::record, optional}};
    const ReplyShape fixtures{{"league", Kind::record, optional},
                              {"team", Kind::record, optional},
                              {"players", Kind::list, optional},
                              {"trainingPoints", Kind::number, optional},
                              {"juniorMatchCount", Kind::number, optional},
                              {"juniorNextMatchTime", Kind::number, optional}};
    const ReplyShape batch{{"refused", Kind::list, optional}, {"refusal", Kind::record, optional}};
    // The login and the club's read are read into the member and the whole club.
    const ReplyShape club{{"memberId", Kind::text},
                          {"premium", Kind::number},
                          {"city", Kind::record},
                          {"city.buildings", Kind::list},
                          {"team", Kind::record},
                          {"team.players", Kind::list},
                          {"juniorTeam", Kind::record, optional},
                          {"juniorTeam.players", Kind::list, optional}};
    expectReplies({
        {"POST /connect", club},
        {"POST /load", club},
        {"PUT /buildings", {{"buildingId", Kind::number}}},
        // Teams by their ids, of which a team that has gone has none.
        {"GET /teams", {{"*", Kind::record}, {"*.players", Kind::list}}},
        {"GET /teams/ranking", {{"list", Kind::list}}},
        {"GET /records", {{"league", Kind::list, optional}, {"hcup", Kind::list, optional}}},
        {"POST /players/train", batch},
        {"POST /players/heal", batch},
        {"POST /offer", {{"reward", Kind::record, optional}}},
        {"POST /chats", {{"list", Kind::list, optional}, {"guildAskTime", Kind::number, optional}}},
        {"POST /juniors/recruit",
         {{"newPlayerId", Kind::text}, {"juniorRecruitTime", Kind::number}, {"player", Kind::record}}},
        {"DELETE /juniors", {{"player", Kind::record}}},
        {"GET /league", {{"teams", Kind::list, optional}, {"matchs", Kind::list, optional}}},
        {"POST /league/matchs/start",
         {{"premium", Kind::number, optional},
          {"juniorMatchCount", Kind::number, optional},
          {"juniorNextMatchTime", Kind::number, optional}}},
        {"POST /league/matchs", fixtures},
        {"POST /league/matchs/loss", fixtures},
        {"POST /league/end",
         {{"league", Kind::record},
          {"league.leagueId", Kind::text},
          {"team", Kind::record},
          {"team.leagueLevel", Kind::number},
          {"hcup", Kind::record, optional},
          {"hcupReward", Kind::record, optional}}},
        {"GET /matchs", {{"domCache", Kind::record}, {"extCache", Kind::record}}},
        {"GET /hcup", {{"leagues", Kind::list, optional}, {"cup", Kind::list, optional}}},
        // Scores for a cup that another device has left change nothing on the server, which says so.
        {"POST /hcup/matchs", ReplyShape::either({{"hcup", Kind::record}}, {{"late", Kind::truth}})},
        {"GET /matchs/challenges", ladder},
        {"POST /matchs/challenges/end", ladder},
        {"GET /auctions", auctions},
        {"POST /auctions", auctions},
        {"POST /member", {{"premiumChangePseudo", Kind::number, optional}, {"team", Kind::record, optional}}},
    });
}

CServer::~CServer() = default;

Promise<Value> CServer::forgetWhenAnswered(const std::string& key, Promise<Value> reply)
{
    const auto forget = [this, key] {
        undelivered_->data.slot("requests").erase(key);
        undelivered_->save(false);
    };
    return reply.then(
        this,
        [forget](const Value& answer) {
            forget();
            return answer;
        },
        [forget](const Err& error) -> Value {
            // A refusal would come again: the server has read the request and will not take it. A device without its
            // network, or a gateway's page in place of the server's answer, has had no word from the server, and the
            // result would be lost as surely as with a host that is down.
            if (!isHostFailure(error))
                forget();
            throw error;
        });
}

Promise<> CServer::connection()
{
    return MiniGameServer::connection().then(this, [this] { return sendUndelivered(); });
}

Promise<> CServer::sendUndelivered()
{
    const std::string& memberId = cmain.gxmember().memberId;
    std::vector<Promise<>> sent;
    auto delivered = std::make_shared<bool>(false);
    for (const auto& [key, request] : undelivered_->data["requests"].record()) {
        // Another account's would reach the server under this one's session.
        if (request["memberId"].textOr() != memberId)
            continue;
        // Behind the login, out of the player's sight: he was told when it failed. The boot waits for these, so a
        // host that took the login and then stalls keeps the splash for one short try and its repeat, not for the
        // minutes of a heavy request's; what goes unanswered stays kept for the next login.
        const minigames::RequestOptions quiet{.silent = true, .retries = 1, .timeout = 5000, .showNetworkError = false};
        sent.push_back(forgetWhenAnswered(key, send(request["method"].textOr("POST"), request["uri"].textOr(),
                                                    request["params"].record(), quiet, {}))
                           .then(
                               this, [delivered](const Value&) { *delivered = true; },
                               [key](const Err& error) {
                                   logger.warn(isHostFailure(error) ? "undelivered request kept for the next login:"
                                                                    : "undelivered request refused, and forgotten:",
                                               key, error);
                               }));
    }
    if (sent.empty())
        return resolved();
    // The login's record of the club was read before the server took these, and their credits are in the next one.
    return all(sent).then(this, [this, delivered]() -> Promise<> {
        if (!*delivered)
            return resolved();
        // Without it, the club is played as the first login read it, and the credits show at the next start.
        return reconnection().otherwise(this,
                                        [](const Err& error) { logger.warn("relogin after delivery failed", error); });
    });
}

Promise<Value> CServer::post(const std::string& uri, Record params, Options options)
{
    const std::string method = params["method"].text().empty() ? "POST" : params["method"].text();
    return httpRequest(method, uri, std::move(params), options);
}

Promise<Value> CServer::postInTurn(const std::string& uri, Record params, LateParams late, Options options)
{
    const std::string method = params["method"].text().empty() ? "POST" : params["method"].text();
    return httpRequest(method, uri, std::move(params), options, std::move(late));
}

Promise<Value> CServer::httpRequest(const std::string& method, const std::string& uri, Record params, Options options,
                                    LateParams late)
{
    minigames::RequestOptions chosen = options.value_or(defaultOptions);
    if (!chosen.keepUntilAnswered)
        return send(method, uri, std::move(params), chosen, std::move(late));
    // The pipeline's tries of a failing host come one after another in a moment, and the error that follows reboots
    // the game, which would forget the request: a match's attempt would be spent on the server and the fixture would
    // be played again.
    chosen.keepUntilAnswered = false;
    Value& kept = undelivered_->data;
    const double next = kept["next"].numberOr(0);
    const std::string key = std::to_string(toUint32(next));
    kept.set("next", next + 1);
    kept.slot("requests")
        .set(key,
             Record{{"memberId", cmain.gxmember().memberId}, {"method", method}, {"uri", uri}, {"params", params}});
    // On disk before it leaves, for a window closed before the answer comes.
    undelivered_->save(false);
    return forgetWhenAnswered(key, send(method, uri, std::move(params), chosen, std::move(late)));
}

Promise<Value> CServer::send(const std::string& method, const std::string& uri, Record params,
                             const minigames::RequestOptions& chosen, LateParams late)
{
    if (method != "GET")
        ++changesSent_;
    Promise<Value> reply = MiniGameServer::httpRequest(method, uri, std::move(params), chosen, std::move(late));
    // The request came after another device had changed what it was about: the server took nothing, and this device
    // shows what it did not take.
    reply.then(
        this,
        [this](const Value& answer) {
            if (answer["late"].truthy() && cmain.ccity)
                cmain.ccity->csync->resync();
        },
        [](const Err&) {});
    if (!chosen.silent)
        reply.otherwise(this, [this, uri, expected = chosen.expectedRefusal](const Err& error) {
            if (!expected.empty() && error.is(expected))
                return;
            // Only what the game cannot mend reboots it. A club that another device has changed is read again.
            const auto refusal = CErrors::refusalOf(CErrors::getErrorType(error), uri);
            if (refusal == CErrors::Refusal::otherDevice && cmain.ccity)
                cmain.ccity->csync->behind(error);
            else if (refusal == CErrors::Refusal::mistake)
                game.errors->handleWarning(error);
            else
                game.errors->handleError(error, {}, true);
        });
    return reply;
}

bool CServer::changedSince(unsigned mark)
{
    if (cmain.ccity) {
        cmain.ccity->sendPendingBatches();
        if (cmain.ccity->cteam && cmain.ccity->cteam->holdsSends())
            return true;
    }
    return changesSent_ != mark;
}

void CServer::takeBalance(unsigned mark, const std::function<void()>& take)
{
    if (!changedSince(mark))
        take();
    else if (cmain.ccity)
        cmain.ccity->csync->resync();
}

Promise<Value> CServer::readUnchanged(Owner owner, std::function<Promise<Value>()> ask)
{
    const Promise<Value> reply = ask();
    // The requests are answered in their order, so a reply read again comes after the changes that crossed the first.
    return reply.then(owner,
                      [this, owner, ask = std::move(ask), mark = changesSent_](const Value& club) -> Promise<Value> {
                          if (changedSince(mark))
                              return readUnchanged(owner, ask);
                          return resolvedWith(club);
                      });
}

Value CServer::httpHandleResponse(const std::string& uri, Value json)
{
    json = MiniGameServer::httpHandleResponse(uri, std::move(json));
    handleRelativeTimestamp(json, TimeUtils::now2());
    if (describesMember(uri, json))
        cmain.cmember->fromJSON(json);
    return json;
}

void CServer::handleRelativeTimestamp(Value& json, double now)
{
    if (json.isList())
        for (Value& item : json.editList())
            handleRelativeTimestamp(item, now);

    // The member's packs count their own time down. His saved data are his own, not times of the server: the login
    // brings them as a text, which is read before this rule runs, and a time saved there would move at every login.
    const bool isMember = json["memberId"].truthy();
    for (const auto& [key, value] : json.record()) {
        if (value.isNumber() && key.size() > STR_TIME.size() && key.ends_with(STR_TIME))
            json.slot(key) = value.toNumber() + now;
        else if ((value.isList() || value.isRecord()) && !(isMember && (key == "packs" || key == "data")))
            handleRelativeTimestamp(json.slot(key), now);
    }
}

Promise<> CServer::editMember(const std::string& pseudo, const std::string& country, double price)
{
    minigames::RequestOptions options = defaultOptions;
    options.expectedRefusal = renamePriceChanged;
    const Promise<Value> sent = post("/member", {{"pseudo", pseudo}, {"country", country}, {"price", price}}, options);
    return sent.then(this, [this, mark = changesSent_](const Value& reply) {
        GXMember& me = cmain.gxmember();
        me.readName(reply);
        me.city->name = reply["city"]["name"].textOr(me.city->name);
        readIdentity(*me.team, reply["team"]);
        readIdentity(*me.juniorTeam, reply["juniorTeam"]);
        // The price was taken here before the request went, at what this device knew of the name and the price; the
        // server takes its own, and nothing for a name that another device already gave, so its count holds,
        // unless gems have been spent or credited here since the request left.
        if (reply["premium"].isNumber() && !changedSince(mark)) {
            me.setPremium(toUint32(reply["premium"].toNumber()));
            me.signalChanged.dispatch();
        }
    });
}

} // namespace fc::game
