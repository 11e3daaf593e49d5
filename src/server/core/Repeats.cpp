#include "server/core/Repeats.h"

#include "platform/runtime/Crypto.h"
#include "platform/runtime/Json.h"

namespace fc::server::Repeats {

namespace {

/// The mark, the request's number and the news as a record, and on the next line the reply unless it held a secret:
/// one row, read and written once a request.
constexpr const char* answerEntry = "lastAnswer";
/// The same in three rows, as they were kept before: still read, for a client that has sent nothing since.
constexpr const char* replyEntry = "lastReply";
constexpr const char* numberEntry = "lastNumber";
constexpr const char* newsEntry = "lastNews";
constexpr const char* clientsEntry = "repliesOf";
/// More than the sessions that a member keeps, so that a client whose session was dropped while it was retrying
/// still finds its reply once it has logged in again.
constexpr std::size_t clientsPerMember = 16;
/// A SHA-256 in hex.
constexpr std::size_t markSize = 64;

std::string clientOf(const std::string& sid)
{
    return Crypto::sha256Hex(sid);
}

std::string keyOf(Id memberId, const std::string& client)
{
    return std::to_string(memberId) + ":" + client;
}

/// The member's clients that have a reply, oldest first, as hashes of one length run together.
void track(World& world, Id memberId, const std::string& client)
{
    const std::string owner = std::to_string(memberId);
    std::string clients = world.database.entry(clientsEntry, owner).value_or("");
    // The client that was answered last, as most are, leaves the row as it is.
    if (clients.ends_with(client))
        return;
    for (std::size_t at = 0; at < clients.size(); at += client.size())
        if (clients.compare(at, client.size(), client) == 0) {
            clients.erase(at, client.size());
            break;
        }
    clients += client;
    while (clients.size() > clientsPerMember * client.size()) {
        const std::string oldest = keyOf(memberId, clients.substr(0, client.size()));
        for (const char* entry : {answerEntry, replyEntry, numberEntry, newsEntry})
            world.database.eraseEntry(entry, oldest);
        clients.erase(0, client.size());
    }
    world.database.putEntry(clientsEntry, owner, clients);
}

} // namespace

std::optional<Last> last(World& world, Id memberId, const std::string& sid)
{
    const std::string key = keyOf(memberId, clientOf(sid));
    if (const auto answer = world.database.entry(answerEntry, key)) {
        const std::string_view text = *answer;
        const std::size_t line = text.find('\n', markSize);
        const Value numbers = Json::parse(text.substr(markSize, line - markSize));
        Last found{.qid = numbers["qid"].toNumber(),
                   .mark = std::string(text.substr(0, markSize)),
                   .news = numbers["news"].toNumber()};
        if (line + 1 < text.size())
            found.reply = Json::parse(text.substr(line + 1));
        return found;
    }
    const auto kept = world.database.entry(replyEntry, key);
    if (!kept)
        return std::nullopt;
    Last found{.mark = kept->substr(0, markSize)};
    if (kept->size() > markSize)
        found.reply = Json::parse(std::string_view(*kept).substr(markSize));
    if (const auto number = world.database.entry(numberEntry, key))
        found.qid = Json::parse(*number).toNumber();
    if (const auto news = world.database.entry(newsEntry, key))
        found.news = Json::parse(*news).toNumber();
    return found;
}

void keep(World& world, Id memberId, const std::string& sid, double qid, const std::string& mark,
          const std::optional<Value>& reply, double news)
{
    const std::string client = clientOf(sid), key = keyOf(memberId, client);
    // A record in words holds no line break, which separates the reply.
    std::string answer = mark + Json::stringify(Record{{"qid", qid}, {"news", news}}) + "\n";
    if (reply)
        answer += Json::stringify(*reply);
    world.database.putEntry(answerEntry, key, answer);
    track(world, memberId, client);
}

void carry(World& world, Id memberId, const std::string& formerSid, const std::string& sid)
{
    const std::string former = keyOf(memberId, clientOf(formerSid)), client = clientOf(sid);
    // The former session keeps its copy: a login whose reply was lost comes again from that session, and must
    // carry the reply on once more. The oldest copies go as other clients come. Filed under the member, a session of
    // another member finds nothing here.
    if (const auto answer = world.database.entry(answerEntry, former)) {
        world.database.putEntry(answerEntry, keyOf(memberId, client), *answer);
        return track(world, memberId, client);
    }
    const auto last = world.database.entry(replyEntry, former);
    if (!last)
        return;
    world.database.putEntry(replyEntry, keyOf(memberId, client), *last);
    for (const char* entry : {numberEntry, newsEntry})
        if (const auto kept = world.database.entry(entry, former))
            world.database.putEntry(entry, keyOf(memberId, client), *kept);
    track(world, memberId, client);
}

} // namespace fc::server::Repeats
