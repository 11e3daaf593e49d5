#pragma once

#include "foundation/meta/JsonFwd.h"

namespace fc::game {

class Team;

namespace DataLeague {

inline constexpr int nbTeams = 14;

/// The JSON of a season against bots, always the same for a team's id and league level.
Value generate(const Team& team);

/// The matchday, from 0, on which teams `first` < `second` meet when an even number of teams all play each other.
constexpr int matchday(int first, int second, int teams = nbTeams)
{
    return (second < teams - 1 ? first + second : 2 * first) % (teams - 1);
}

} // namespace DataLeague
} // namespace fc::game
