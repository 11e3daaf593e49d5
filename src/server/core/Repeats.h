#pragma once

#include "server/core/World.h"

#include <optional>

/// The last reply given to each client of a member, so that a request sent again is answered again without being
/// applied twice. A client is known by its session, and keeps its reply when it logs in again without starting
/// afresh, whatever the member's other devices send meanwhile.
namespace fc::server::Repeats {

/// The reply to the client's last request, when `mark` tells that this is the same request again.
std::optional<Value> find(World& world, Id memberId, const std::string& sid, const std::string& mark);
void keep(World& world, Id memberId, const std::string& sid, const std::string& mark, const Value& data);
/// The client that held the former session goes on in the new one.
void carry(World& world, Id memberId, const std::string& formerSid, const std::string& sid);

} // namespace fc::server::Repeats
