#pragma once

#include "game/model/city/City.h"
#include "server/core/World.h"

namespace fc::server {

/// An account with its city. Its first team is the Squad with the same id.
struct Member {
    static constexpr const char* kind = "member";

    Id id = 0;
    Id juniorId = 0;
    std::string pseudo;
    std::string country = "US";
    std::string language;
    double registrationTime = 0;
    int renames = 0;
    double premium = 0;
    bool isPayer = false;
    /// The outside identities that are linked, by service.
    Record links;
    /// What the client saves, free-form.
    Value data = Record();
    /// Without its premium, which is above.
    game::City city;

    /// The place on the challenge ladder, 0 before the first visit; and the challenges used, which come back by then.
    int ladderRank = 0;
    double challengesFullTime = 0;
    /// The ladder's hourly reward is counted up to here, and paid at the next login.
    double ladderPaidTime = 0;
    double ladderEarnings = 0;
    /// The record book, as the client reads it: lists by type of competition.
    Value records = Record();

    /// The session of the request being served. It is not stored, so a request that only reads the member may set it.
    mutable std::string sid;
    /// The device that the session belongs to, as deviceOf() names it, once a reply has needed it: few do, and it is
    /// looked up only then. It is not stored.
    mutable std::optional<std::string> device;

    /// Enters a season's or a cup's outcome in the record book.
    void addRecord(const std::string& type, int position, int level, double now);

    static const JsonTable<Member>& jsonTable();
};

} // namespace fc::server
