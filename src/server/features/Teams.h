#pragma once

#include "server/model/Competition.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

namespace fc::server::Teams {

/// Gives a new member both teams.
void found(World& world, Member& member);
/// The highest attack or defence that training gives this team.
int caracMax(const Member& member, const Squad& squad);
/// The attempts at live matches that are left, and when the next comes back.
Record attemptsJSON(const World& world, const Squad& squad);
/// Takes the player out of the team, keeping him for the replays of the fixtures that a device may be playing with
/// him.
void letGo(World& world, Squad& squad, const game::Player& player);
/// Those whom the member's teams still have to meet, in their seasons and cup.
Opponents opponentsOf(World& world, const Member& member);
/// The team as its own member sees it, without its competitions.
Value ownJSON(const World& world, const Member& member, const Squad& squad);

} // namespace fc::server::Teams
