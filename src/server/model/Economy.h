#pragma once

#include "game/model/city/Reward.h"
#include "server/model/Member.h"

/// A member's balances. The client never sends its own, so the server counts as the client does.
namespace fc::server::Economy {

/// Ends the works and collects the production that are due by now.
void catchUp(World& world, Member& member);
/// Whether catchUp() has anything to do by now.
bool isBehind(const Member& member, double now);
/// Ends a running work at the given time.
void finishWork(Member& member, game::Building& building, double time);

/// Refuses when the member cannot pay. The client may have seen the last units arrive a moment early, so a few are
/// forgiven.
void spend(Member& member, game::Currency::Kind kind, double amount);
/// Money stops at the banks' capacity unless it may overflow.
void credit(Member& member, const game::Reward& reward, bool allowOverflow = false);

} // namespace fc::server::Economy
