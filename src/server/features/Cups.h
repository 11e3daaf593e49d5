#pragma once

#include "server/model/Member.h"
#include "server/model/Squad.h"

namespace fc::server::Cups {

/// Draws a cup for the team, against bots of the level at which it qualified.
void enter(World& world, Squad& squad, int level);
/// The team's cup as the client reads it; absent when it has none.
Value cupJSON(World& world, const Member& member, const Squad& squad);

} // namespace fc::server::Cups
