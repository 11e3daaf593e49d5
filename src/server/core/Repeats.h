#pragma once

#include "server/core/World.h"

#include <optional>

/// The last request answered to each client of a member, so that a request sent again is answered again without being
/// applied twice. A client is known by its session, and keeps its record when it logs in again without starting
/// afresh, whatever the member's other devices send meanwhile.
namespace fc::server::Repeats {

/// What a client was answered last.
struct Last {
    /// The request's number. Absent in a record kept before numbers were.
    std::optional<double> qid;
    /// What tells the same request again: a SHA-256 in hex.
    std::string mark;
    /// Absent when the reply held a secret: the request is then served again.
    std::optional<Value> reply;
    /// The newest of the member's pushed messages when the reply was made. The copy that is answered with the reply
    /// carries none newer: the reply does not hold what they tell of. Absent in a record kept before it was.
    std::optional<double> news;
};

std::optional<Last> last(World& world, Id memberId, const std::string& sid);
void keep(World& world, Id memberId, const std::string& sid, double qid, const std::string& mark,
          const std::optional<Value>& reply, double news);
/// The client that held the former session goes on in the new one.
void carry(World& world, Id memberId, const std::string& formerSid, const std::string& sid);

} // namespace fc::server::Repeats
