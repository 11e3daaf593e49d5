/*
 * Copies a team's tactics and maps them to JSON. A copy shares nothing with its source, so either
 * can change without affecting the other.
 */
#include "game/model/team/Strategy.h"

#include "foundation/meta/JsonTable.h"

namespace fc::game {

Strategy Strategy::clone() const
{
    // The name and the enabled flag are left to their defaults, so the copy of a disabled strategy
    // is enabled. A new slider must be added here, or copies silently get its default.
    return {.formation = formation,
            .passSpeed = passSpeed,
            .dribbleRate = dribbleRate,
            .kickDistance = kickDistance,
            .markingRange = markingRange};
}

const JsonTable<Strategy>& Strategy::jsonTable()
{
    static const JsonTable<Strategy> table(
        {
            {"name", &Strategy::name},
            {"enabled", &Strategy::enabled},
            {"formation", &Strategy::formation},
            {"passSpeed", &Strategy::passSpeed},
            {"dribbleRate", &Strategy::dribbleRate},
            {"kickDistance", &Strategy::kickDistance},
            {"markingRange", &Strategy::markingRange},
        },
        {"name", "enabled", "formation", "passSpeed", "dribbleRate", "kickDistance", "markingRange"});
    return table;
}

} // namespace fc::game
