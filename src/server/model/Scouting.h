#pragma once

#include "server/model/Squad.h"

/// Where players and bot teams come from, and what they are worth. A rating is a player's attack plus defence.
namespace fc::server::Scouting {

/// Of a member who keeps up with training at that league level. The engine is steep, so bots stay close to it.
double usualRating(int level);
/// In recruiter points.
int worth(const game::Player& player);

/// `mates` are those whose names he should not share.
std::shared_ptr<game::Player> newPlayer(World& world, std::string_view post, double rating,
                                        const game::Team* mates = nullptr, bool junior = false);
/// Fills an empty squad: the starters, and that many substitutes.
void recruitSquad(World& world, Squad& squad, double rating, int substitutes);
/// Makes the squad a bot with a name and tactics of its own, rated `strength` times the level's usual.
void makeBot(World& world, Squad& squad, int level, double strength);

} // namespace fc::server::Scouting
