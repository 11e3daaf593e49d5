#pragma once

namespace fc::game {

/// The game's clock, in milliseconds. It reads 0 on a thread without a loop, such as a server's: times are then
/// relative to the present, which is also how they travel.
double currentTime();

/// Whether squads fetched at this time must be fetched again before a match is simulated with them.
bool isStale(double cacheDate);

} // namespace fc::game
