/*
 * Keeps a map from key to promise, value, disposer and claim count. An entry without a value is
 * still loading: lookups treat it as absent, while getOrLoad() already hands out its promise. A
 * failed load leaves through fail(), while purges and last unclaims go through drop().
 */
#include "minigames/assets/AssetCache.h"

#include "foundation/log/Log.h"

#include <algorithm>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.Assets");

} // namespace

bool AssetCache::has(const std::string& key) const
{
    const auto entry = entries_.find(key);
    return entry != entries_.end() && entry->second.value.has_value();
}

const std::any* AssetCache::find(const std::string& key) const
{
    if (const auto entry = entries_.find(key); entry != entries_.end() && entry->second.value.has_value())
        return &entry->second.value;
    logger.warn("getCache: not found", key);
    return nullptr;
}

void AssetCache::fail(const std::string& key, const Promise<>& promise, const Err& error)
{
    // A dropped key may be loading again by now, under another promise.
    if (promise.completed())
        return;
    logger.error("getCacheOrLoad: error", key, error);
    promise.resolver()->reject(error);
    entries_.erase(key);
}

void AssetCache::drop(const std::string& key, const std::string& reason)
{
    // dropAll() and unclaimIdentity() pass the key stored in the map itself. Extracting keeps that
    // string alive in the node, and the entry is already gone when cancellation or disposal calls
    // back.
    const auto node = entries_.extract(key);
    if (!node)
        return;
    logger.info("uncache:", node.key());
    node.mapped().promise.cancel(reason);
    if (!node.mapped().dispose)
        return;
    // The key is forgotten all the same, and a purge goes on with the others.
    try {
        node.mapped().dispose();
    } catch (...) {
        logger.error("uncache: dispose failed", node.key(), Err::fromException(std::current_exception()));
    }
}

void AssetCache::dropAll(const std::string& reason)
{
    // Starts from the first entry each time, since a callback run by drop() may change the map.
    while (!entries_.empty())
        drop(entries_.begin()->first, reason);
}

std::map<std::string, AssetCache::Entry>::iterator AssetCache::withIdentity(const void* identity)
{
    // A null identity matches nothing, so claims skip loading entries and values without a
    // pointer.
    return std::ranges::find_if(
        entries_, [identity](const auto& entry) { return identity && entry.second.identity == identity; });
}

void AssetCache::claimIdentity(const void* identity)
{
    if (const auto entry = withIdentity(identity); entry != entries_.end())
        ++entry->second.claims;
}

void AssetCache::unclaimIdentity(const void* identity)
{
    const auto entry = withIdentity(identity);
    // After two claims, the first unclaim leaves 1 and the second drops the key.
    if (entry == entries_.end() || entry->second.claims == 0 || --entry->second.claims > 0)
        return;
    logger.info("unclaim: uncaching", entry->first);
    drop(entry->first);
}

} // namespace fc::minigames
