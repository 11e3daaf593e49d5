#pragma once

#include "server/model/Competition.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

namespace fc::server::Leagues {

/// The first team plays timed fixtures against other members from this level on.
inline constexpr int levelPro = 4;

/// Enters the team in a season of its level.
void join(World& world, Squad& squad);
/// A starter is hurt, if a fit substitute can take his place, and the member is told.
void injure(World& world, Squad& squad);
/// The timed fixtures of the team's season that have started and have no score yet.
std::vector<Id> dueFixtures(World& world, const Squad& squad);
/// Adds those whom the team still has to meet in its season.
void addOpponents(World& world, const Squad& squad, Opponents& opponents);
/// The team's season as the client reads it; absent when it has none.
Value seasonJSON(World& world, const Member& member, const Squad& squad);

} // namespace fc::server::Leagues
