/*
 * Reads the loop's clock, and calls a cache stale once it is more than thirty seconds old.
 */
#include "game/model/Clock.h"

#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Loop.h"

namespace fc::game {

double currentTime()
{
    return Loop::exists() ? TimeUtils::now2() : 0;
}

bool isStale(double cacheDate)
{
    return currentTime() - cacheDate > 30 * TimeUtils::SECOND;
}

} // namespace fc::game
