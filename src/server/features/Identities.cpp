#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Json.h"
#include "server/core/Credentials.h"
#include "server/features/Features.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

// The social network and the games service: the end that their stand-ins sign in to, and the linking of their users
// to members.
namespace fc::server {

namespace {

constexpr double tokenLifetime = 60 * TimeUtils::DAY;
constexpr std::size_t longestToken = 512;

constexpr const char* userEntry = "identity";
constexpr const char* tokenEntry = "identityToken";
constexpr const char* linkEntry = "link";

/// "facebook:1234", from the request's service and one of its fields.
std::string userName(const Request& request, std::string_view idField)
{
    const std::string& service = request.text("service");
    require(service == "facebook" || service == "playstore");
    return service + ":" + request.text(idField, 64);
}

Value stored(World& world, const char* kind, const std::string& name)
{
    return Json::parse(world.database.entry(kind, name).value_or("null"));
}

/// The user that the token was issued to, as it is stored.
Value userOf(World& world, const std::string& token)
{
    Value user = stored(world, userEntry, world.database.entry(tokenEntry, Crypto::sha256Hex(token)).value_or(""));
    require(user["expires"].toNumber() > world.now, Err::BAD_LOGIN);
    return user;
}

/// A user has one token at a time.
Page issueToken(Request& request)
{
    Database& database = request.world.database;
    const std::string name = userName(request, "id");
    const std::string secret = Crypto::sha256Hex(request.text("secret")), token = Crypto::randomHex(24);
    Value user = stored(request.world, userEntry, name);
    if (user.isNothing())
        user = Record{{"user", name}, {"id", request.text("id")}, {"name", request.text("name")}, {"secret", secret}};
    require(user["secret"] == secret, Err::BAD_LOGIN);

    database.eraseEntry(tokenEntry, user["token"].text());
    user.set("token", Crypto::sha256Hex(token));
    user.set("expires", request.world.now + tokenLifetime);
    database.putEntry(tokenEntry, user["token"].text(), name);
    database.putEntry(userEntry, name, Json::stringify(user));
    return Page::json(Record{{"token", token}, {"expires", std::floor(user["expires"].toNumber() / 1000)}});
}

/// The stand-in's users have no friends, requests or pictures.
Page graph(Request& request)
{
    if (request.path.ends_with("/picture"))
        return Page::notFound();
    const Value user = userOf(request.world, request.text("access_token", longestToken));
    if (request.fields["method"] == "post")
        return Page::json(Record{{"id", Crypto::randomHex(8)}});
    if (request.fields["method"] == "delete")
        return Page::json(Record{{"success", true}});
    if (request.path.ends_with("/me"))
        return Page::json(Record{{"id", user["id"]}, {"name", user["name"]}, {"verified", true}, {"locale", "en_US"}});
    Value::List data;
    if (request.path.ends_with("/me/permissions"))
        for (const char* permission : {"public_profile", "email", "user_friends"})
            data.push_back(Record{{"permission", permission}, {"status", "granted"}});
    return Page::json(Record{{"data", std::move(data)}});
}

void unlink(World& world, Member& member, const std::string& service)
{
    world.database.eraseEntry(linkEntry, service + ":" + member.links[service].text());
    member.links.erase(service);
}

Value link(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    const std::string name = userName(request, "login");
    require(userOf(world, request.text("verif", longestToken))["user"] == name, Err::BAD_LOGIN);

    const std::string& service = request.text("service");
    if (Member* holder = world.find<Member>(std::stoi(world.database.entry(linkEntry, name).value_or("0")));
        holder && holder != &member) {
        if (!request.flag("override"))
            return Record{{"ok", false},
                          {"memberId", std::to_string(holder->id)},
                          {"name", holder->pseudo},
                          {"value", world.get<Squad>(holder->id).score()},
                          {"c", Credentials::issue(world, Credentials::Kind::loginCode, holder->id)}};
        unlink(world, *holder, service);
    }
    unlink(world, member, service);
    member.links.set(service, request.text("login"));
    world.database.putEntry(linkEntry, name, std::to_string(member.id));
    return Record{{"ok", true}};
}

Value unlinkService(Request& request)
{
    constexpr auto device = Credentials::Kind::device;
    const std::string& service = request.text("service");
    require(service == "device" || service == "facebook" || service == "playstore");
    if (service != "device")
        unlink(request.world, request.member(), service);
    else if (Credentials::memberOf(request.world, device, request.text("deviceId")) == request.member().id)
        Credentials::revoke(request.world, device, request.text("deviceId"));
    return Record{{"ok", true}};
}

/// Friends are the social network's to vouch for, and the stand-in's users have none.
Value friendsScores(Request& request)
{
    request.text("prefix");
    return Record();
}

/// Nothing is ever pushed to a device from here, so the token is acknowledged and not kept.
Value pushToken(Request& request)
{
    request.text("pushToken", longestToken);
    return Record();
}

} // namespace

void addIdentities(Routes& routes)
{
    routes.pages["/identity/token"] = issueToken;
    routes.pages["/graph/*"] = graph;
    routes.rest["POST /linkService"] = {.handler = link, .secret = true};
    // The device moves to the other member at its next login, by that member's code.
    routes.add("POST /linkService/reboot", [](Request&) { return Record(); });
    routes.add("POST /unlinkService", unlinkService);
    routes.add("POST /load/friends", friendsScores);
    routes.add("POST /pushToken", pushToken);
}

} // namespace fc::server
