#pragma once

#include "server/model/Squad.h"

namespace fc::server::Ladder {

/// The world's standing bots hold the first places of the ladder. They also fill the ranking and bid at auctions.
/// This makes them, unless they are there.
void populate(World& world);
/// The id of one of them.
Id randomBot(World& world);

} // namespace fc::server::Ladder
