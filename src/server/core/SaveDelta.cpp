/*
 * Merges a change set into a saved value in place, one recursion per nested level, so a refusal
 * midway leaves earlier changes in the target.
 */
#include "server/core/SaveDelta.h"

#include "foundation/utils/ObjectUtils.h"
#include "server/core/Request.h"

namespace fc::server {

namespace {

constexpr int deepestSavedData = 24;

} // namespace

void applyDelta(Value& target, const Value& delta, int depth)
{
    require(depth <= deepestSavedData);
    if (!delta.isRecord()) {
        // A list replaces the target whole, so its items are run against a throwaway value just to
        // apply the depth and index limits.
        for (const Value& item : delta.list())
            if (Value checked; item.size() > 0)
                applyDelta(checked, item, depth + 1);
        target = delta == ObjectUtils::DELETE_MARK ? Value() : delta;
        return;
    }
    const bool isList = delta.has(ObjectUtils::LIST_MARK) && !target.isRecord();
    isList ? void(target.editList()) : void(target.editRecord());
    for (const auto& [key, change] : delta.record()) {
        if (key == ObjectUtils::LIST_MARK)
            continue;
        if (isList) {
            // With two entries stored and a delta of the mark plus one change, the upper bound is
            // 2 + 2 = 4.
            const auto index = static_cast<std::size_t>(
                Request::checkedInteger(key, 0, static_cast<int>(target.size() + delta.size())));
            target.editList().resize(std::max(target.size(), index + 1));
            applyDelta(target.editList()[index], change, depth + 1);
        } else if (change == ObjectUtils::DELETE_MARK) {
            target.erase(key);
        } else {
            applyDelta(target.slot(key), change, depth + 1);
        }
    }
    // A deleted entry turns absent without shifting its neighbours; only those at the end shorten
    // the list.
    while (isList && target.size() > 0 && target.list().back().isAbsent())
        target.editList().pop_back();
}

} // namespace fc::server
