#pragma once

#include "game/model/city/Reward.h"
#include "server/model/Competition.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

namespace fc::server::Cups {

/// Draws a cup for the team, against bots of the level at which it qualified.
void enter(World& world, Squad& squad, int level);
/// Leaves the team's cup once nothing is left in it for the team, paying the stage it reached as leaving it does.
/// Fixtures that are due count as played, since their scores may still be on their way. Gives what it paid, or
/// nothing when the team stays in its cup or has none.
std::optional<game::Reward> leaveIfOut(World& world, Member& member, Squad& squad);
/// The fixtures of the team's cup that have started and have no score yet.
std::vector<Id> dueFixtures(World& world, const Squad& squad);
/// Adds those whom the team still has to meet in its cup.
void addOpponents(World& world, const Squad& squad, Opponents& opponents);
/// The team's cup as the client reads it; absent when it has none.
Value cupJSON(World& world, const Member& member, const Squad& squad);

} // namespace fc::server::Cups
