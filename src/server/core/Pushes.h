#pragma once

#include "server/core/World.h"

#include <limits>

namespace fc::server {

/// Queues a message for the member. It rides on the replies to each of his devices until that device has acknowledged
/// it: a club played on two devices hears it on both.
void push(World& world, Id memberId, const std::string& type, Value data = Record());

/// Queues a message for the member's devices other than that of `sid`, as long as one of them is in play. It is how a
/// change made on one device reaches the others.
void pushToOthers(World& world, Id memberId, const std::string& sid, const std::string& type, Value data = Record());

/// Takes note that the session's device has received the member's messages up to `acknowledged`, drops those that every
/// device in play has received, and gives the others that are meant for this one, up to `newest`.
Value::List pendingPushes(World& world, Id memberId, const std::string& sid, Id acknowledged,
                          Id newest = std::numeric_limits<Id>::max());
/// The member's newest message, or 0.
Id newestPush(World& world, Id memberId);

/// A login has given the member a session: on the device that it names, or, when it names none, on the device of the
/// session that it renews. A device that starts again is not told again what it has heard.
void enterSession(World& world, Id memberId, const std::string& sid, const std::string& deviceId,
                  const std::string& formerSid);

/// The member's device that holds the session, as a key that stays the same under each session that the device has.
/// The session names a device of its own when no login has told which it is.
std::string deviceOf(World& world, Id memberId, const std::string& sid);

/// How many of the member's devices are followed; the others have not asked for longest.
std::size_t devicesKept();

} // namespace fc::server
