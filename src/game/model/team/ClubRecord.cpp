/*
 * Binds the fields of a club record to their JSON keys in one table, built on the first call and
 * shared afterwards.
 */
#include "game/model/team/ClubRecord.h"

#include "foundation/meta/JsonTable.h"

namespace fc::game {

const JsonTable<ClubRecord>& ClubRecord::jsonTable()
{
    static const JsonTable<ClubRecord> table({
        {"type", &ClubRecord::type},
        {"position", &ClubRecord::position},
        {"level", &ClubRecord::level},
        {"recordTime", &ClubRecord::recordTime},
    });
    return table;
}

} // namespace fc::game
