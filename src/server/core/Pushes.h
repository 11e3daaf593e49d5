#pragma once

#include "server/core/World.h"

namespace fc::server {

/// Queues a message for the member. It rides on every reply until the member has acknowledged it.
void push(World& world, Id memberId, const std::string& type, Value data = Record());

/// Drops the member's messages up to the one acknowledged, and gives the others.
Value::List pendingPushes(World& world, Id memberId, Id acknowledged);

} // namespace fc::server
