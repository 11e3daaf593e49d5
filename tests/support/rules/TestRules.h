#pragma once

#include "game/data/Data.h"
#include "game/model/team/Team.h"

namespace fc::test {

/// The shipped configuration and data file, merged as the boot merges them.
const Value& shippedConfig();

/// Gives this thread fresh tables from shippedConfig().
const game::Data& loadTables();

/// Eleven starters in a 4-3-3, then substitutes of the posts A, G, D, M in turn. Each has `rating` in attack plus
/// defence, and the id "<teamId>.<position>". The tables must be loaded.
std::shared_ptr<game::Team> makeTeam(const std::string& teamId, int rating = 100, int size = 11);

} // namespace fc::test
