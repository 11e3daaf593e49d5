#pragma once

#include "foundation/meta/JsonFwd.h"
#include "server/core/World.h"

namespace fc::server {

/// A player's place in a guild, under the id of their first team. It outlives the membership, so that changing guilds
/// does not shorten the wait for the next donation.
struct Fellow {
    static constexpr const char* kind = "fellow";

    Id id = 0;
    /// 0 for none.
    Id guildId = 0;
    int rights = 0;
    double joinTime = 0;
    int sent = 0;
    int received = 0;
    /// From when the next donation may be asked for.
    double askTime = 0;

    /// The one of that player, made on first use.
    static Fellow& of(World& world, Id playerId);
    Index index() const { return {guildId, joinTime}; }
    static const JsonTable<Fellow>& jsonTable();
};

struct Guild {
    static constexpr const char* kind = "guild";
    static constexpr int capacity = 30;

    Id id = 0;
    std::string name;
    std::string country;
    std::string description;
    bool requiresInvitation = false;
    bool requiresRequest = false;
    double requiresPoints = 0;
    /// Those of its members together, as last counted.
    double points = 0;
    bool hasBots = false;
    std::vector<Id> requests;
    std::vector<Id> invited;

    /// Longest-serving first.
    std::vector<Fellow*> members(World& world) const;
    int size(World& world) const;
    void countPoints(World& world);
    /// The public reference, by which players search.
    std::string ref() const;
    /// Its line in a list.
    Record summaryJSON(World& world, Id viewerId) const;
    /// With its members, and for those who may answer them, its requests.
    Record wholeJSON(World& world, Id viewerId) const;

    /// Null when the player is in none.
    static Guild* of(World& world, Id playerId);
    Index index() const { return {0, points}; }
    static const JsonTable<Guild>& jsonTable();
};

} // namespace fc::server
