#include "server/core/Pushes.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Crypto.h"

#include <algorithm>

namespace fc::server {

namespace {

constexpr int mostPerReply = 100;
/// A session that has not asked for this long is no longer in play. A device in the background, or in a long match,
/// asks nothing for a while and must still hear what happened meanwhile; one gone for longer has been closed or has
/// started afresh, and reads the whole club at its next login.
constexpr double inPlay = TimeUtils::DAY;
/// The sessions of a member that are followed. A device renews its session at each login, so most are its own.
constexpr std::size_t readersKept = 8;
/// Where each session of a member has got to in his messages.
constexpr const char* readersEntry = "pushReaders";

struct Push {
    static constexpr const char* kind = "push";

    Id id = 0;
    Id memberId = 0;
    std::string type;
    Value data;
    /// The session whose change it tells of, which already knows it. Empty for the server's own news.
    std::string from;

    Index index() const { return {memberId, static_cast<double>(id)}; }
    static const JsonTable<Push>& jsonTable()
    {
        static const auto table = JsonTable<Push>::whole(
            {{"memberId", &Push::memberId}, {"type", &Push::type}, {"data", &Push::data}, {"from", &Push::from}});
        return table;
    }
};

/// One device of the member, under the sessions that it has had lately: a device that starts again, or renews its
/// session, goes on from where it had got to, and is not told again what it has already heard.
struct Reader {
    std::string key;
    Id acknowledged = 0;
    double seenTime = 0;
    std::vector<std::string> sessions;
};

/// Those of a device that may still ask: the current one, and the one that a renewal has just replaced.
constexpr std::size_t sessionsPerReader = 3;

std::string hashOf(const std::string& secret)
{
    // The session's own text is a secret, and is not stored.
    return Crypto::sha256Hex(secret).substr(0, 32);
}

std::vector<Reader> readersOf(World& world, Id memberId)
{
    std::vector<Reader> readers;
    for (const auto& line :
         StringUtils::split(world.database.entry(readersEntry, std::to_string(memberId)).value_or(""), ";")) {
        const auto parts = StringUtils::split(line, " ");
        if (parts.size() == 4)
            readers.push_back({parts[0], std::stoi(parts[1]), std::stod(parts[2]), StringUtils::split(parts[3], ",")});
    }
    return readers;
}

void keepReaders(World& world, Id memberId, std::vector<Reader> readers)
{
    std::ranges::stable_sort(readers, std::greater{}, &Reader::seenTime);
    if (readers.size() > readersKept)
        readers.resize(readersKept);
    std::string text;
    for (const Reader& reader : readers) {
        std::string sessions;
        for (const std::string& session : reader.sessions)
            sessions += (sessions.empty() ? "" : ",") + session;
        text += fmt::format("{} {} {:.0f} {};", reader.key, reader.acknowledged, reader.seenTime, sessions);
    }
    world.database.putEntry(readersEntry, std::to_string(memberId), text);
}

Reader* readerWith(std::vector<Reader>& readers, const std::string& session)
{
    const auto found = std::ranges::find_if(readers, [&](const Reader& reader) {
        return std::ranges::find(reader.sessions, session) != reader.sessions.end();
    });
    return found != readers.end() ? &*found : nullptr;
}

/// The reader of the session, which is a device of its own when no login has said which it is.
Reader& readerOf(std::vector<Reader>& readers, const std::string& sid)
{
    const std::string session = hashOf(sid);
    if (Reader* reader = readerWith(readers, session))
        return *reader;
    return readers.emplace_back(Reader{.key = "s" + session, .sessions = {session}});
}

bool inPlayAt(const Reader& reader, double now)
{
    return reader.seenTime >= now - inPlay;
}

void create(World& world, Id memberId, const std::string& type, Value data, std::string from)
{
    Push& message = world.create<Push>();
    message = {message.id, memberId, type, std::move(data), std::move(from)};
}

} // namespace

void push(World& world, Id memberId, const std::string& type, Value data)
{
    create(world, memberId, type, std::move(data), {});
}

void pushToOthers(World& world, Id memberId, const std::string& sid, const std::string& type, Value data)
{
    std::vector<Reader> others = readersOf(world, memberId);
    const std::string session = hashOf(sid);
    const Reader& from = readerOf(others, sid);
    // A request of a game that has since started again on the device, held on its way past that start: the game that
    // plays there now read the club before it came, and must hear of it as of another device's change.
    const std::string sender = from.sessions.empty() || from.sessions.front() == session ? from.key : "s" + session;
    std::erase_if(others, [&](const Reader& reader) { return reader.key == sender || !inPlayAt(reader, world.now); });
    if (others.empty())
        return;
    // One word of a change is enough while none of the others has read it: they read the whole club when they do.
    const auto last = world.select<const Push>({.group = memberId, .descending = true, .limit = 1});
    if (!last.empty() && last.front()->type == type && last.front()->from == sender && last.front()->data == data &&
        std::ranges::all_of(others, [&](const Reader& reader) { return reader.acknowledged < last.front()->id; }))
        return;
    create(world, memberId, type, std::move(data), sender);
}

Value::List pendingPushes(World& world, Id memberId, const std::string& sid, Id acknowledged, Id newest)
{
    auto readers = readersOf(world, memberId);
    Reader& me = readerOf(readers, sid);
    me.acknowledged = std::max(me.acknowledged, acknowledged);
    me.seenTime = world.now;

    Value::List messages;
    for (const Push* message : world.select<const Push>({.group = memberId})) {
        // A message stays until every device in play has it, or has sent it; this one is in play.
        const bool readByAll = std::ranges::all_of(readers, [&](const Reader& reader) {
            return !inPlayAt(reader, world.now) || reader.acknowledged >= message->id || reader.key == message->from;
        });
        if (readByAll)
            world.erase<Push>(message->id);
        else if (message->id > me.acknowledged && message->id <= newest && message->from != me.key &&
                 std::ssize(messages) < mostPerReply)
            messages.push_back(Record{{"id", message->id}, {"type", message->type}, {"data", message->data}});
    }
    keepReaders(world, memberId, std::move(readers));
    return messages;
}

std::string deviceOf(World& world, Id memberId, const std::string& sid)
{
    auto readers = readersOf(world, memberId);
    return readerOf(readers, sid).key;
}

std::size_t devicesKept()
{
    return readersKept;
}

Id newestPush(World& world, Id memberId)
{
    const auto last = world.select<const Push>({.group = memberId, .descending = true, .limit = 1});
    return last.empty() ? 0 : last.front()->id;
}

void enterSession(World& world, Id memberId, const std::string& sid, const std::string& deviceId,
                  const std::string& formerSid)
{
    auto readers = readersOf(world, memberId);
    const Reader* former = formerSid.empty() ? nullptr : readerWith(readers, hashOf(formerSid));
    const std::string key = !deviceId.empty() ? "d" + hashOf(deviceId) : former ? former->key : "s" + hashOf(sid);
    auto found = std::ranges::find(readers, key, &Reader::key);
    Reader& reader = found != readers.end() ? *found : readers.emplace_back(Reader{.key = key});
    reader.sessions.insert(reader.sessions.begin(), hashOf(sid));
    if (reader.sessions.size() > sessionsPerReader)
        reader.sessions.resize(sessionsPerReader);
    reader.seenTime = world.now;
    keepReaders(world, memberId, std::move(readers));
}

} // namespace fc::server
