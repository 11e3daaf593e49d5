#pragma once

#include "server/core/World.h"

namespace fc::server {

/// Queues a message for the member. It rides on the replies to each of his sessions until that session has
/// acknowledged it: a club played on two devices hears it on both.
void push(World& world, Id memberId, const std::string& type, Value data = Record());

/// Queues a message for the member's sessions other than `sid`, as long as one of them is in play. It is how a change
/// made on one device reaches the others.
void pushToOthers(World& world, Id memberId, const std::string& sid, const std::string& type, Value data = Record());

/// Takes note that the session has received the member's messages up to `acknowledged`, drops those that every session
/// in play has received, and gives the others that are meant for this one.
Value::List pendingPushes(World& world, Id memberId, const std::string& sid, Id acknowledged);

/// A session that is renewed goes on from where the former one had got to.
void carryPushes(World& world, Id memberId, const std::string& formerSid, const std::string& sid);

} // namespace fc::server
