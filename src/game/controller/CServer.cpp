#include "game/controller/CServer.h"

#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CMember.h"
#include "game/controller/GXMember.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameErrors.h"

namespace fc::game {

namespace {

void readIdentity(Team& team, const Value& json)
{
    team.name = json["name"].textOr(team.name);
    team.country = json["country"].textOr(team.country);
}

} // namespace

CServer::CServer(CMain& cmain) : MiniGameServer(cmain), cmain(cmain) {}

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
    const minigames::RequestOptions chosen = options.value_or(defaultOptions);
    Promise<Value> reply = MiniGameServer::httpRequest(method, uri, std::move(params), chosen, std::move(late));
    if (!chosen.silent)
        reply.otherwise(this, [this, expected = chosen.expectedRefusal](const Err& error) {
            if (expected.empty() || !error.is(expected))
                game.errors->handleError(error, {}, true);
        });
    return reply;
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

Promise<> CServer::editMember(const std::string& pseudo, const std::string& country)
{
    return post("/member", {{"pseudo", pseudo}, {"country", country}}).then(this, [this](const Value& reply) {
        GXMember& me = cmain.gxmember();
        me.pseudo = reply["pseudo"].textOr(me.pseudo);
        me.country = reply["country"].textOr(me.country);
        me.premiumChangePseudo = toUint32(reply["premiumChangePseudo"].numberOr(me.premiumChangePseudo));
        me.city->name = reply["city"]["name"].textOr(me.city->name);
        readIdentity(*me.team, reply["team"]);
        readIdentity(*me.juniorTeam, reply["juniorTeam"]);
        // The price was taken here before the request went, at what this device knew of the name and the price; the
        // server takes its own, and nothing for a name that another device already gave, so its count holds.
        if (reply["premium"].isNumber()) {
            me.setPremium(toUint32(reply["premium"].toNumber()));
            me.signalChanged.dispatch();
        }
    });
}

} // namespace fc::game
