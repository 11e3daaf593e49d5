#include "server/core/Service.h"

#include "foundation/utils/ObjectUtils.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "server/core/Credentials.h"
#include "server/core/Pushes.h"
#include "server/core/Repeats.h"
#include "server/core/StaticFiles.h"
#include "server/features/Features.h"
#include "server/model/Member.h"

#include <fmt/format.h>

#include <set>

namespace fc::server {

namespace {

constexpr std::string_view restRoot = "/rest";

/// The paths that leave the club as it was, though they are not asked with GET: what the member's other sessions show
/// still holds after them.
bool leavesClubAsItWas(const std::string& path)
{
    static const std::set<std::string, std::less<>> paths = {"/load",
                                                             "/save",
                                                             "/chats",
                                                             "/messages",
                                                             "/pushToken",
                                                             "/linkService",
                                                             "/linkService/reboot",
                                                             "/unlinkService",
                                                             "/guilds/request",
                                                             "/guilds/invite"};
    return paths.contains(path);
}

Value readConfig(const std::filesystem::path& bundle)
{
    return ObjectUtils::merged({Json::parse(Files::read(bundle / "config/config.json")),
                                Amf::decode(Files::read(bundle / "config/data.amf"))});
}

/// Times travel as milliseconds from now, and one that is not set is left out: 0 would mean now. A field left out
/// becomes absent, which neither JSON nor AMF writes.
void makeTimesRelative(Value& value, double now)
{
    if (value.isList()) {
        for (Value& item : value.editList())
            makeTimesRelative(item, now);
        return;
    }
    if (!value.isRecord())
        return;
    // What the member saved is his own, and keeps its times as they were saved.
    const bool isMember = value["memberId"].truthy();
    value.editRecord().editValues([now, isMember](const std::string& key, Value& item) {
        if (isMember && key == "data")
            return;
        if (key.size() <= 4 || !key.ends_with("Time"))
            makeTimesRelative(item, now);
        else if (item.isNumber() && item.truthy())
            item = item.toNumber() - now;
        else if (item.isNothing() || item.isNumber())
            item = Value();
        else
            makeTimesRelative(item, now);
    });
}

/// What tells a request that is sent again from the next one: all of it but the session and the acknowledgement.
std::string fingerprint(const Request& request)
{
    Record fields = request.fields;
    fields.erase("sid");
    fields.erase("pid");
    return Crypto::sha256Hex(request.path + Json::stringify(fields));
}

/// A client sends one request at a time, so only its last can come again. Each of the member's devices is a client of
/// its own, numbering its requests apart from the others.
Value answerOnce(Request& request, const Routes::Handler& handler)
{
    const Id memberId = request.member().id;
    const std::string& sid = request.fields["sid"].text();
    const std::string mark = fingerprint(request);
    if (auto last = Repeats::find(request.world, memberId, sid, mark))
        return std::move(*last);
    Value data = handler(request);
    Repeats::keep(request.world, memberId, sid, mark, data);
    return data;
}

/// A fault of the server is for the operator to read, not for the client.
Err refusalFor(const std::exception_ptr& thrown)
{
    Err error = Err::fromException(thrown);
    if (error.kind != Err::Kind::exception)
        return error;
    fmt::print(stderr, "server: {}\n", error.message);
    return Err::UNKNOWN_ERROR;
}

} // namespace

Service::Service(const std::filesystem::path& databaseFile, std::filesystem::path bundleFolder, const Clock& clock,
                 std::optional<unsigned> seed)
    : bundleFolder_(std::move(bundleFolder)),
      clock_(clock),
      config_(readConfig(bundleFolder_)),
      routes_(allRoutes()),
      database_(databaseFile),
      random_(seed ? *seed : std::random_device()())
{}

void Service::edit(const std::function<void(World&)>& change)
{
    const std::lock_guard lock(mutex_);
    const game::Data::Scope tables(tables_);
    World world(database_, config_, random_, std::floor(clock_.wallTime()), &cache_);
    try {
        database_.transact([&] {
            change(world);
            world.save();
        });
    } catch (const Err&) {
        throw; // A refusal, which the transaction has undone.
    } catch (...) {
        // The file failed, perhaps while committing, and may now hold either side of the request.
        cache_.clear();
        throw;
    }
    world.keep();
}

Page Service::answer(const std::string& path, Record fields)
{
    for (const auto& [pattern, page] : routes_.pages)
        if (pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern)
            return answerPage(page, path, std::move(fields));
    if (path.starts_with(restRoot))
        return answerRest(path.substr(restRoot.size()), std::move(fields));
    return staticFile(bundleFolder_, path);
}

Page Service::answerPage(const std::function<Page(Request&)>& page, const std::string& path, Record fields)
{
    try {
        Page result;
        edit([&](World& world) {
            Request request(world, path, std::move(fields));
            result = page(request);
        });
        return result;
    } catch (...) {
        return Page::json(Record{{"error", refusalFor(std::current_exception()).message}});
    }
}

Page Service::answerRest(const std::string& path, Record fields)
{
    const bool amf = fields.has("amf");
    Value reply;
    try {
        const auto route = routes_.rest.find(fields["method"].textOr("POST") + " " + path);
        require(route != routes_.rest.end(), Err::NOT_FOUND);
        Value data;
        double now = 0;
        edit([&](World& world) {
            Request request(world, path, std::move(fields));
            data = serve(request, route->second);
            now = world.now;
        });
        // Outside the transaction, where it keeps no other request waiting.
        makeTimesRelative(data, now);
        // Not from a list of fields, which would copy the whole reply.
        reply.set("data", std::move(data));
    } catch (...) {
        return refusal(refusalFor(std::current_exception()), amf);
    }
    return amf ? Page{Amf::encode(reply), "application/x-amf"} : Page::json(reply);
}

Page Service::refusal(const Err& error, bool amf)
{
    const Value reply = Record{{"error", Record{{"message", error.message}, {"params", error.params()}}}};
    return amf ? Page{Amf::encode(reply), "application/x-amf"} : Page::json(reply);
}

Value Service::serve(Request& request, const Routes::Route& route)
{
    World& world = request.world;
    if (route.open)
        return route.handler(request);

    const Id memberId = Credentials::memberOf(world, Credentials::Kind::session, request.fields["sid"].text());
    require(memberId != 0, Err::SESSION_EXPIRED);
    request.setMember(world.get<Member>(memberId));
    for (const auto& catchUp : routes_.catchUps)
        catchUp(world, request.member());

    const bool repeatable = route.secret || !request.has("qid") || request.fields["method"] == "GET";
    Value data = repeatable ? route.handler(request) : answerOnce(request, route.handler);
    const std::string& sid = request.fields["sid"].text();
    // The member may play the club on another device too, which would go on showing it as it was, and be refused
    // what it no longer holds. That one reads the club again when it hears of the change.
    if (request.fields["method"].textOr("POST") != "GET" && !leavesClubAsItWas(request.path))
        pushToOthers(world, memberId, sid, "club");
    if (request.has("pid"))
        if (auto messages =
                pendingPushes(world, memberId, sid, request.integer("pid", 0, std::numeric_limits<Id>::max()));
            !messages.empty())
            data.set("polling", std::move(messages));
    if (!data.isRecord())
        return Record();
    return data;
}

} // namespace fc::server
