/*
 * Copies a team's tactics, positions and ratings into a sheet, and names the fields of the sheet
 * and of its lines that JSON reads and writes.
 */
#include "game/model/team/TeamSheet.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/team/Team.h"

namespace fc::game {

TeamSheet TeamSheet::of(const Team& team)
{
    TeamSheet sheet{.strategy = *team.strategy};
    // The ratings are copied as numbers, so a later change to the player leaves the line as it
    // was, while his id can still be read through the shared pointer.
    for (const auto& player : team.players)
        sheet.players.push_back({.playerId = player->playerId,
                                 .player = player,
                                 .position = player->position,
                                 .attack = player->attack,
                                 .defense = player->defense});
    return sheet;
}

const JsonTable<TeamSheet::Line>& TeamSheet::Line::jsonTable()
{
    // The id is written from the player if the line holds one, and otherwise from playerId, which
    // is all that reading fills.
    static const auto table = JsonTable<Line>::whole({
        {"playerId", [](Line& line, const Value& json, UniqueReference*) { JSONUtils::fromJSON(line.playerId, json); },
         [](const Line& line) -> Value { return line.player ? line.player->playerId : line.playerId; }},
        {"position", &Line::position},
        {"attack", &Line::attack},
        {"defense", &Line::defense},
    });
    return table;
}

const JsonTable<TeamSheet>& TeamSheet::jsonTable()
{
    static const auto table = JsonTable<TeamSheet>::whole({
        {"players", &TeamSheet::players},
        {"strategy", &TeamSheet::strategy},
    });
    return table;
}

} // namespace fc::game
