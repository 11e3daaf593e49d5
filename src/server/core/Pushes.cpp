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

struct Reader {
    std::string client;
    Id acknowledged = 0;
    double seenTime = 0;
};

std::string clientOf(const std::string& sid)
{
    // The session's own text is a secret, and is not stored.
    return Crypto::sha256Hex(sid).substr(0, 32);
}

std::vector<Reader> readersOf(World& world, Id memberId)
{
    std::vector<Reader> readers;
    for (const auto& line :
         StringUtils::split(world.database.entry(readersEntry, std::to_string(memberId)).value_or(""), ";")) {
        const auto parts = StringUtils::split(line, " ");
        if (parts.size() == 3)
            readers.push_back({parts[0], std::stoi(parts[1]), std::stod(parts[2])});
    }
    return readers;
}

void keepReaders(World& world, Id memberId, std::vector<Reader> readers)
{
    std::ranges::stable_sort(readers, std::greater{}, &Reader::seenTime);
    if (readers.size() > readersKept)
        readers.resize(readersKept);
    std::string text;
    for (const Reader& reader : readers)
        text += fmt::format("{} {} {:.0f};", reader.client, reader.acknowledged, reader.seenTime);
    world.database.putEntry(readersEntry, std::to_string(memberId), text);
}

Reader& readerOf(std::vector<Reader>& readers, const std::string& client)
{
    const auto found = std::ranges::find(readers, client, &Reader::client);
    return found != readers.end() ? *found : readers.emplace_back(Reader{client});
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
    const std::string client = clientOf(sid);
    std::vector<Reader> others = readersOf(world, memberId);
    std::erase_if(others,
                  [&](const Reader& reader) { return reader.client == client || !inPlayAt(reader, world.now); });
    if (others.empty())
        return;
    // One word of a change is enough while none of the others has read it: they read the whole club when they do.
    const auto last = world.select<Push>({.group = memberId, .descending = true, .limit = 1});
    if (!last.empty() && last.front()->type == type && last.front()->from == client && last.front()->data == data &&
        std::ranges::all_of(others, [&](const Reader& reader) { return reader.acknowledged < last.front()->id; }))
        return;
    create(world, memberId, type, std::move(data), client);
}

Value::List pendingPushes(World& world, Id memberId, const std::string& sid, Id acknowledged)
{
    const std::string client = clientOf(sid);
    auto readers = readersOf(world, memberId);
    Reader& me = readerOf(readers, client);
    me.acknowledged = std::max(me.acknowledged, acknowledged);
    me.seenTime = world.now;

    Value::List messages;
    for (const Push* message : world.select<Push>({.group = memberId})) {
        // A message stays until every session in play has it, or has sent it; this one is in play.
        const bool readByAll = std::ranges::all_of(readers, [&](const Reader& reader) {
            return !inPlayAt(reader, world.now) || reader.acknowledged >= message->id || reader.client == message->from;
        });
        if (readByAll)
            world.erase<Push>(message->id);
        else if (message->id > me.acknowledged && message->from != client && std::ssize(messages) < mostPerReply)
            messages.push_back(Record{{"id", message->id}, {"type", message->type}, {"data", message->data}});
    }
    keepReaders(world, memberId, std::move(readers));
    return messages;
}

void carryPushes(World& world, Id memberId, const std::string& formerSid, const std::string& sid)
{
    auto readers = readersOf(world, memberId);
    const std::string former = clientOf(formerSid);
    const auto found = std::ranges::find(readers, former, &Reader::client);
    if (found == readers.end())
        return;
    // The renewed session is the former one under another name, and the former is heard of no more.
    found->client = clientOf(sid);
    found->seenTime = world.now;
    keepReaders(world, memberId, std::move(readers));
}

} // namespace fc::server
