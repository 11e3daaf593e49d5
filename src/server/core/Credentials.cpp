/*
 * Maps a secret's SHA-256 hash to a member's id in the world's entries, under a name for its Kind.
 * A session issued here is also listed under its member, so that the oldest can be dropped.
 */
#include "server/core/Credentials.h"

#include "platform/runtime/Crypto.h"

#include <array>

namespace fc::server::Credentials {

namespace {

constexpr std::size_t secretBytes = 24;
constexpr std::size_t sessionsPerMember = 8;

std::string nameOf(Kind kind)
{
    // In the order of Kind. These names are keys in stored worlds, so a changed one loses the
    // secrets saved under it.
    return std::array{"loginCode", "session", "device"}[static_cast<std::size_t>(kind)];
}

/// A member's oldest session makes way for a new one.
void trackSession(World& world, Id memberId, const std::string& hash)
{
    const std::string owner = std::to_string(memberId);
    // The hashes stand end to end, oldest first, each 64 digits long: a ninth makes 576, past 512,
    // and the first 64 go.
    std::string hashes = world.database.entry("sessionsOf", owner).value_or("") + hash;
    if (hashes.size() > sessionsPerMember * hash.size()) {
        world.database.eraseEntry(nameOf(Kind::session), hashes.substr(0, hash.size()));
        hashes.erase(0, hash.size());
    }
    world.database.putEntry("sessionsOf", owner, hashes);
}

} // namespace

Id memberOf(World& world, Kind kind, const std::string& secret)
{
    return secret.empty() ? 0 : std::stoi(world.database.entry(nameOf(kind), Crypto::sha256Hex(secret)).value_or("0"));
}

std::string issue(World& world, Kind kind, Id memberId)
{
    std::string secret = Crypto::randomHex(secretBytes);
    assign(world, kind, secret, memberId);
    if (kind == Kind::session)
        trackSession(world, memberId, Crypto::sha256Hex(secret));
    return secret;
}

void assign(World& world, Kind kind, const std::string& secret, Id memberId)
{
    // A secret already assigned passes to the new member.
    world.database.putEntry(nameOf(kind), Crypto::sha256Hex(secret), std::to_string(memberId));
}

void revoke(World& world, Kind kind, const std::string& secret)
{
    world.database.eraseEntry(nameOf(kind), Crypto::sha256Hex(secret));
}

} // namespace fc::server::Credentials
