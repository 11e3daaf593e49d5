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

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <set>
#include <thread>

namespace fc::server {

namespace {

constexpr std::string_view restRoot = "/rest";
/// The largest whole number that a double holds exactly.
constexpr double largestQid = 9007199254740992;
/// How long a request waits for another program to let the world go, trying again after each pause: a hold of a
/// moment is then waited out well within the 5 s that the client waits for its answer, where the client's own try
/// again comes at once. A write that follows a read is refused at once rather than waited for, so the wait is here.
constexpr auto busyPatience = std::chrono::seconds(2);
constexpr auto busyPause = std::chrono::milliseconds(20);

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

/// A client sends one request at a time and numbers them upwards within a session, so a request comes again only as a
/// copy of one that it sent before: of the last, sent again because its answer was late, or of an older one that the
/// network held until the client had gone on. Neither is applied again. Each of the member's devices is a client of
/// its own, numbering its requests apart from the others. A copy answered with the kept reply is given, in `newsUpTo`,
/// the newest message that may ride on it.
Value answerOnce(Request& request, const Routes::Route& route, Id& newsUpTo)
{
    const Id memberId = request.readMember().id;
    const std::string& sid = request.fields["sid"].text();
    const double qid = request.number("qid", 0, largestQid);
    const std::string mark = fingerprint(request);
    if (auto last = Repeats::last(request.world, memberId, sid)) {
        if (last->mark == mark && last->reply) {
            // The reply tells the club as it was when it was made. News of what came since, such as a purchase that
            // the store has paid for, would reach the client together with a club that does not hold it: the client
            // would count it and then take the club's balance, and what was paid would be lost on the screen. It
            // rides on the next reply instead, after the kept one has been read.
            if (last->news)
                newsUpTo = static_cast<Id>(*last->news);
            return std::move(*last->reply);
        }
        // The client waits for no answer to it: it gave up on this copy when it sent the request again, and has
        // heard since. Applying it would undo what came after, or charge and credit twice.
        require(last->mark == mark || !last->qid || qid > *last->qid, Err::REQUEST_EXPIRED);
    }
    Value data = route.handler(request);
    Repeats::keep(request.world, memberId, sid, qid, mark, route.secret ? std::nullopt : std::optional(data),
                  newestPush(request.world, memberId));
    return data;
}

/// Whether another program holds the world's file, which it lets go in a moment.
bool isBusy(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const SQLite::Exception& error) {
        return (error.getErrorCode() & 0xFF) == SQLITE_BUSY;
    } catch (...) {
        return false;
    }
}

bool isWithoutRoom(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const NoRoomToSave&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// A fault of the server is for the operator to read, not for the client.
Err refusalFor(const std::exception_ptr& thrown)
{
    Err error = Err::fromException(thrown);
    if (error.kind != Err::Kind::exception)
        return error;
    fmt::print(stderr, "server: {}\n", error.message);
    // The client tries again, as while a server starts, where an unknown error would have it give up and reboot.
    // Nothing of the request was kept. A full disk is no fault of the request either, and passes once the operator
    // has made room.
    if (isBusy(thrown))
        return Err::SERVER_REBOOTING;
    return isWithoutRoom(thrown) ? Err::SERVER_CANNOT_SAVE : Err::UNKNOWN_ERROR;
}

} // namespace

Service::Service(const std::filesystem::path& databaseFile, std::filesystem::path bundleFolder, const Clock& clock,
                 std::optional<unsigned> seed, bool checkReads)
    : bundleFolder_(std::move(bundleFolder)),
      clock_(clock),
      config_(readConfig(bundleFolder_)),
      routes_(allRoutes()),
      checkReads_(checkReads),
      database_(databaseFile),
      random_(seed ? *seed : std::random_device()())
{}

void Service::edit(const std::function<void(World&)>& change)
{
    const auto giveUp = std::chrono::steady_clock::now() + busyPatience;
    for (;;) {
        try {
            return editOnce(change);
        } catch (...) {
            if (!isBusy(std::current_exception()) || std::chrono::steady_clock::now() >= giveUp)
                throw;
        }
        // Outside the lock, so that the requests waiting for it have their tries too.
        std::this_thread::sleep_for(busyPause);
    }
}

void Service::editOnce(const std::function<void(World&)>& change)
{
    const std::lock_guard lock(mutex_);
    const game::Data::Scope tables(tables_);
    World world(database_, config_, random_, std::floor(clock_.wallTime()), &cache_, checkReads_);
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
            Request request(world, path, fields);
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
            Request request(world, path, fields);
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
    const Member& member = world.get<const Member>(memberId);
    request.setMember(member);
    member.sid = request.fields["sid"].text();
    for (const auto& catchUp : routes_.catchUps)
        catchUp(world, member);

    const bool repeatable = !request.has("qid") || request.fields["method"] == "GET";
    Id newsUpTo = std::numeric_limits<Id>::max();
    Value data = repeatable ? route.handler(request) : answerOnce(request, route, newsUpTo);
    const std::string& sid = request.fields["sid"].text();
    // The member may play the club on another device too, which would go on showing it as it was, and be refused
    // what it no longer holds. That one reads the club again when it hears of the change.
    if (request.fields["method"].textOr("POST") != "GET" && !leavesClubAsItWas(request.path))
        pushToOthers(world, memberId, sid, "club");
    if (request.has("pid"))
        if (auto messages = pendingPushes(world, memberId, sid,
                                          request.integer("pid", 0, std::numeric_limits<Id>::max()), newsUpTo);
            !messages.empty())
            data.set("polling", std::move(messages));
    if (!data.isRecord())
        return Record();
    return data;
}

} // namespace fc::server
