#include "server/core/Repeats.h"

#include "platform/runtime/Crypto.h"
#include "platform/runtime/Json.h"

namespace fc::server::Repeats {

namespace {

constexpr const char* replyEntry = "lastReply";
constexpr const char* clientsEntry = "repliesOf";
/// More than the sessions that a member keeps, so that a client whose session was dropped while it was retrying
/// still finds its reply once it has logged in again.
constexpr std::size_t clientsPerMember = 16;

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
    for (std::size_t at = 0; at < clients.size(); at += client.size())
        if (clients.compare(at, client.size(), client) == 0) {
            clients.erase(at, client.size());
            break;
        }
    clients += client;
    while (clients.size() > clientsPerMember * client.size()) {
        world.database.eraseEntry(replyEntry, keyOf(memberId, clients.substr(0, client.size())));
        clients.erase(0, client.size());
    }
    world.database.putEntry(clientsEntry, owner, clients);
}

} // namespace

std::optional<Value> find(World& world, Id memberId, const std::string& sid, const std::string& mark)
{
    const auto last = world.database.entry(replyEntry, keyOf(memberId, clientOf(sid)));
    if (!last || !last->starts_with(mark))
        return std::nullopt;
    return Json::parse(std::string_view(*last).substr(mark.size()));
}

void keep(World& world, Id memberId, const std::string& sid, const std::string& mark, const Value& data)
{
    const std::string client = clientOf(sid);
    world.database.putEntry(replyEntry, keyOf(memberId, client), mark + Json::stringify(data));
    track(world, memberId, client);
}

void carry(World& world, Id memberId, const std::string& formerSid, const std::string& sid)
{
    const std::string former = clientOf(formerSid), client = clientOf(sid);
    // Filed under the member, a session of another member finds nothing here.
    const auto last = world.database.entry(replyEntry, keyOf(memberId, former));
    if (!last)
        return;
    // The former session keeps its copy: a login whose reply was lost comes again from that session, and must
    // carry the reply on once more. The oldest copies go as other clients come.
    world.database.putEntry(replyEntry, keyOf(memberId, client), *last);
    track(world, memberId, client);
}

} // namespace fc::server::Repeats
