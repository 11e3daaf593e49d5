/*
 * Speaks the graph API over HTTP for a session whose token a variant supplies through
 * setSession(). Nearly all reads and writes pass through graph(), which refuses an expired
 * session, adds the token and turns an error reply into a failure. The profile and the permissions
 * are kept after the first successful read, until logout() clears them with the token. Login,
 * sharing and permission requests reject here and are left to a variant to override.
 */
#include "multiplatform/facebook/FacebookAPI.h"

#include "foundation/communication/Http.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ProductSettings.h"
#include "multiplatform/facebook/ProfilePictures.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Url.h"

#include <fmt/ranges.h>

namespace fc::multiplatform {

namespace {

constexpr double expiryMargin = 5 * TimeUtils::MINUTE;
constexpr double profileTimeout = 15000;
constexpr double pictureTimeout = 7000;
constexpr int friendsPerPage = 1000;
constexpr std::size_t mostRecipients = 50;

// Throws INVALID_DATA with the whole reply when the field is missing or not truthy. The result is
// a reference, so copy it if it must outlast the reply.
const Value& requireField(const Value& reply, std::string_view key)
{
    if (!reply[key].truthy())
        throw Err(Err::INVALID_DATA, reply);
    return reply[key];
}

} // namespace

FacebookAPI::FacebookAPI(std::string appId, std::string appName, std::string graphPrefix)
    : appId(std::move(appId)),
      appName(std::move(appName)),
      graphPrefix(std::move(graphPrefix)),
      graphUrl(std::string(defaultHostUrl) + "graph")
{}

// Defined here because the header only declares ProfilePictures, and deleting it through
// unique_ptr needs the complete type.
FacebookAPI::~FacebookAPI() = default;

void FacebookAPI::dispose()
{
    signalRequestReceived.removeAll();
    signalUrlChanged.removeAll();
    pictures_.reset();
    ExternalBaseAPI::dispose();
}

bool FacebookAPI::isSessionValid() const
{
    // The margin keeps a token from running out during a request: with four minutes left it is
    // refused, with six it is accepted. The expiry must be on the same scale as TimeUtils::now().
    return !accessToken_.empty() && expiry_ - TimeUtils::now() > expiryMargin;
}

void FacebookAPI::setSession(std::string token, double expiry)
{
    accessToken_ = std::move(token);
    expiry_ = expiry;
}

Promise<FacebookLogin> FacebookAPI::login(bool)
{
    return rejectedWith(Err::ABSTRACT);
}

void FacebookAPI::logout()
{
    setSession({}, 0);
    info = {};
    permissions_.reset();
}

Promise<Value> FacebookAPI::graph(const std::string& uri, Record params, const std::string& method, double timeout)
{
    // Checked before anything is sent, so callers get SESSION_EXPIRED without network traffic.
    if (!isSessionValid())
        return rejectedWith(Err::SESSION_EXPIRED);
    params.set("access_token", accessToken_);
    // The transport is always GET; "post" and "delete" travel as a `method` parameter instead.
    if (method != "get")
        params.set("method", method);
    return Http::request("GET", graphUrl + graphPrefix + uri, params, false, timeout).then(this, [](const Value& body) {
        Value reply = Json::parse(body.text());
        // The API can report a failure in the body. Without this check callers would take the
        // error reply for data.
        if (reply["error"].truthy())
            throw Err(Err::REQUEST_FAILED, reply);
        return reply;
    });
}

Promise<FacebookAPI::Permissions> FacebookAPI::getPermissions()
{
    if (permissions_)
        return resolvedWith(*permissions_);
    const auto keep = [this](const Value& reply) {
        Permissions granted;
        // Entries with another status, such as a declined permission, are left out.
        for (const Value& entry : requireField(reply, "data").list())
            if (entry["status"].text() == "granted")
                granted.insert(entry["permission"].text());
        permissions_ = granted;
        return granted;
    };
    // A failed read gives an empty set but does not store it, so the next call asks again.
    return graph("/me/permissions").then(this, keep).otherwise(this, [] { return Permissions(); });
}

Promise<bool> FacebookAPI::hasPermissions(const std::string& names)
{
    // Every name must be granted: "email,user_friends" fails if only one of them is.
    return getPermissions().then(this, [names](const Permissions& granted) {
        return std::ranges::all_of(StringUtils::split(names, ","),
                                   [&](const auto& name) { return granted.contains(name); });
    });
}

Promise<> FacebookAPI::withPermissions(const std::string&)
{
    return rejectedWith(Err::ABSTRACT);
}

Promise<Value> FacebookAPI::getInfo()
{
    if (info.truthy())
        return resolvedWith(info);
    return graph("/me", {{"fields", "id,name,verified,currency,locale"}}, "get", profileTimeout)
        .then(this, [this](const Value& reply) {
            // Checked before the profile is stored; otherwise a reply without an id would be
            // served from `info` until logout.
            requireField(reply, "id");
            return info = reply;
        });
}

Promise<Value> FacebookAPI::getFriends(bool onlyAppUsers, bool checkPermissions)
{
    // A product that turns friends off gets an empty list, with neither a permission request nor a
    // graph call.
    if (!withFriends)
        return resolvedWith<Value>(Value::List());
    return (checkPermissions ? withPermissions("user_friends") : resolved()).then(this, [this, onlyAppUsers] {
        // "/v3.0" leads to readFriends(); an empty prefix leads to the legacy query.
        return graphPrefix.empty() ? queryFriends(onlyAppUsers) : readFriends(onlyAppUsers);
    });
}

Promise<Value> FacebookAPI::readFriends(bool onlyAppUsers)
{
    // Both requests are under way before either is awaited. One page of each is read, so friends
    // beyond the limit are left out.
    const auto players = graph("/me/friends", {{"fields", "id,name,picture,is_verified"}, {"limit", friendsPerPage}});
    const auto others = onlyAppUsers ? Promise<Value>() : graph("/me/invitable_friends", {{"limit", friendsPerPage}});
    return all({players, others}).then(this, [players, others] {
        Value::List friends;
        // `id` is renamed to `uid`, the name that queryFriends() returns, so callers can read
        // either result alike.
        for (const Value& user : players.value()["data"].list())
            friends.push_back(Record{{"uid", user["id"]},
                                     {"name", user["name"]},
                                     {"picture", nullptr},
                                     {"is_verified", user["is_verified"]},
                                     {"is_app_user", true}});
        // Invitable friends do not use the application yet. With onlyAppUsers their promise
        // carries an empty value, and this loop adds nothing.
        for (const Value& user : others.value()["data"].list()) {
            const Value& picture = user["picture"]["data"]["url"];
            friends.push_back(Record{{"uid", user["id"]},
                                     {"name", user["name"]},
                                     {"picture", picture.truthy() ? picture : nullptr},
                                     {"is_app_user", false}});
        }
        return Value(friends);
    });
}

Promise<Value> FacebookAPI::queryFriends(bool onlyAppUsers)
{
    std::string query =
        "SELECT uid,name,is_app_user FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1 = me())";
    if (onlyAppUsers)
        query += " AND is_app_user = 1";
    return graph("/fql", {{"q", query}}).then(this, [](const Value& reply) { return requireField(reply, "data"); });
}

Promise<Value> FacebookAPI::request(const std::string&, const std::string&, const std::string& ids)
{
    const auto recipients = StringUtils::split(ids, ",");
    // Shows no dialog and sends nothing: "7,9" simply comes back as a `to` list of "7" and "9".
    return resolvedWith<Value>(Record{{"to", Value::List(recipients.begin(), recipients.end())}});
}

std::string FacebookAPI::getLimitedRequestIds(const std::string& ids)
{
    auto recipients = StringUtils::split(ids, ",");
    // Shorter lists keep their order. From fifty up they are shuffled first, so that cutting 120
    // ids to 50 does not always favour the front of the list.
    if (recipients.size() < mostRecipients)
        return ids;
    ArrayUtils::shuffle(recipients, [] { return Loop::current().random(); });
    recipients.resize(mostRecipients);
    return fmt::to_string(fmt::join(recipients, ","));
}

Promise<Value> FacebookAPI::share(const Share&)
{
    return rejectedWith(Err::ABSTRACT);
}

Promise<Value> FacebookAPI::getRequests()
{
    return graph("/me/apprequests").then(this, [this](const Value& reply) {
        Value::List kept;
        std::set<std::string> seen;
        for (const Value& request : requireField(reply, "data").list()) {
            const Value& sender = request["from"]["id"];
            // Two requests are duplicates when sender and data both match; the first one met is
            // kept. A request lacking either field cannot be compared and is always kept.
            if (sender.truthy() && request["data"].truthy() &&
                !seen.insert(sender.toText() + "-" + request["data"].toText()).second)
                consumeRequests(request);
            else
                kept.push_back(request);
        }
        return Value(kept);
    });
}

void FacebookAPI::consumeRequests(const Value& requests)
{
    // A single request is wrapped in a list so that both forms share the loop. Entries without an
    // id are skipped, as there is nothing to address.
    for (const Value& request : requests.isList() ? requests.list() : Value::List{requests})
        if (request["id"].truthy())
            graph("/" + Url::encodeComponent(request["id"].toText()), {}, "delete");
}

Promise<Value> FacebookAPI::openGraph(const Story& story)
{
    if (appId.empty() || appName.empty())
        return rejectedWith(Err::FACEBOOK_INVALID_APPID);
    if (!openGraphEnabled())
        return rejectedWith(Err::FACEBOOK_OPENGRAPH_DISABLED);

    // Second step: the action refers to the object by the id that the first request returned.
    const auto postAction = [this, story](const Value& created) {
        return graph("/me/" + appName + ":" + story.action, {{story.object, requireField(created, "id")}}, "post");
    };
    const auto giveUp = [this](const Err& error) -> Promise<Value> {
        // A time-out or an expired session may pass, so later stories are still tried. Other
        // errors set a flag that nothing clears, logout included, and openGraphEnabled() then
        // stays false for this object's life.
        if (!error.is(Err::TIMEOUT) && !error.is(Err::SESSION_EXPIRED))
            openGraphFailed_ = true;
        throw error;
    };
    const Record object{
        {"app_id", appId}, {"title", story.title}, {"image", story.image}, {"description", story.description}};
    // With appName "farm" and object "level", an empty path gives "farm:level"; a path "games."
    // gives "games.level".
    const std::string type = (story.path.empty() ? appName + ":" : story.path) + story.object;
    return graph("/me/objects/" + type, {{"object", Json::stringify(object)}}, "post").then(this, postAction, giveUp);
}

Promise<FacebookAPI::Picture> FacebookAPI::loadPicture(const std::string& id, const std::string& url, int size)
{
    // Made on first use because createPictures() is virtual: a call from the constructor would not
    // reach a variant's override.
    if (!pictures_)
        pictures_ = createPictures();
    return pictures_->load(fmt::format("{}:{}", id, size), pictureAddress(id, url));
}

void FacebookAPI::cancelPicture(const std::string& id, const std::string& url, int)
{
    // Cancelling goes by address alone, so pass the same id and url as to loadPicture(); the size
    // plays no part.
    if (pictures_)
        pictures_->cancel(pictureAddress(id, url));
}

std::unique_ptr<ProfilePictures> FacebookAPI::createPictures() const
{
    return std::make_unique<ProfilePictures>(pictureTimeout);
}

std::string FacebookAPI::pictureAddress(const std::string& id, const std::string& url) const
{
    return url.empty() ? graphUrl + "/" + Url::encodeComponent(id) + "/picture?width=50&height=50" : url;
}

} // namespace fc::multiplatform
