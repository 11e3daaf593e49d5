/*
 * Carries documents between the database, one request's loaded objects and a cache that outlives
 * the request. A read takes the cached copy if there is one, save() writes what differs from the
 * stored form, and keep() passes the results to the cache. keep() must follow the commit, or the
 * cache could hold what a rollback has undone. Stored documents are shared and immutable, so
 * evicting one leaves a request that still holds it unharmed.
 */
#include "server/core/World.h"

#include "foundation/Err.h"
#include "platform/runtime/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace fc::server {

namespace {

/// Equal fields in the same order, as JSON writes them: a field that is absent is left out.
bool sameJson(const Value& first, const Value& second)
{
    if (first.type() != second.type())
        return false;
    if (first.isList())
        return std::ranges::equal(first.list(), second.list(), sameJson);
    if (!first.isRecord())
        return first == second;
    // Walked by hand: clang's ranges cannot filter a Record.
    const auto nextPresent = [](const Field* field, const Field* end) {
        while (field != end && field->value.isAbsent())
            ++field;
        return field;
    };
    const Field *field = first.record().begin(), *other = second.record().begin();
    const Field *fieldsEnd = first.record().end(), *othersEnd = second.record().end();
    for (;; ++field, ++other) {
        field = nextPresent(field, fieldsEnd);
        other = nextPresent(other, othersEnd);
        // Equal only if both run out together: {"a": 1, "b": absent} matches {"a": 1}, but {"a":
        // 1, "b": 2} does not.
        if (field == fieldsEnd || other == othersEnd)
            return field == fieldsEnd && other == othersEnd;
        if (field->key != other->key || !sameJson(field->value, other->value))
            return false;
    }
}

} // namespace

void World::throwNotFound()
{
    throw Err(Err::NOT_FOUND);
}

DocumentCache::Entry DocumentCache::find(const Key& key)
{
    const auto found = byKey_.find(key);
    if (found == byKey_.end())
        return nullptr;
    // Moves the entry to the front as the most recently used; splicing keeps the iterators in the
    // map valid.
    used_.splice(used_.begin(), used_, found->second);
    return found->second->second;
}

void DocumentCache::put(const Key& key, Entry entry)
{
    // Dropping the old entry first keeps its size from being counted twice.
    erase(key);
    bytes_ += entry->body.size();
    used_.emplace_front(key, std::move(entry));
    byKey_.emplace(key, used_.begin());
    // An entry larger than the whole bound pushes out all others and then itself, so it is simply
    // not kept.
    while (bytes_ > largestBytes)
        evict(std::prev(used_.end()));
}

void DocumentCache::erase(const Key& key)
{
    if (const auto found = byKey_.find(key); found != byKey_.end())
        evict(found->second);
}

void DocumentCache::clear()
{
    used_.clear();
    byKey_.clear();
    bytes_ = 0;
}

// The list node goes last, because the size and the key are read from it.
void DocumentCache::evict(std::list<std::pair<Key, Entry>>::iterator entry)
{
    bytes_ -= entry->second->body.size();
    byKey_.erase(entry->first);
    used_.erase(entry);
}

DocumentCache::Entry World::read(const std::string& kind, Id id)
{
    if (cache_)
        if (auto cached = cache_->find({kind, id}))
            return cached;
    auto body = database.document(kind, id);
    if (!body)
        return nullptr;
    Value json = Json::parse(*body);
    return std::make_shared<const StoredDocument>(StoredDocument{std::move(*body), std::move(json)});
}

void World::save(std::string_view kind)
{
    for (const auto& [key, loaded] : loaded_) {
        // A lookup that found nothing leaves a null slot behind, which has nothing to write.
        if (!loaded || loaded->erased || (!kind.empty() && key.first != kind))
            continue;
        if (!loaded->lent) {
            if (checkReads_ && !sameJson(loaded->json(), loaded->asRead))
                throw std::logic_error(
                    fmt::format("the {} {} was changed though it was asked for only to read: {} was {}", key.first,
                                key.second, Json::stringify(loaded->json()), Json::stringify(loaded->asRead)));
            continue;
        }
        // Most requests change few of the documents that they lend out, and comparing is cheaper than writing out.
        Value json = loaded->json();
        if (loaded->stored && sameJson(json, loaded->stored->json))
            continue;
        std::string body = Json::stringify(json);
        if (!loaded->stored || body != loaded->stored->body)
            database.putDocument(key.first, key.second, loaded->index(), body);
        // Later saves in this request compare with this text, so a select() that saved early does
        // not cause a second write.
        loaded->stored = std::make_shared<const StoredDocument>(StoredDocument{std::move(body), std::move(json)});
    }
    if (kind.empty() && lastId_ != 0)
        database.putEntry("world", "lastId", std::to_string(lastId_));
}

void World::keep()
{
    if (!cache_)
        return;
    for (const auto& [key, loaded] : loaded_) {
        // Erased documents and ids found missing are dropped from the cache too.
        if (loaded && !loaded->erased && loaded->stored)
            cache_->put(key, loaded->stored);
        else
            cache_->erase(key);
    }
}

Id World::nextId()
{
    // Zero means the counter has not been read yet; in a new world it starts from "0" and the
    // first id is 1. The new value is stored by the save that covers all kinds.
    if (lastId_ == 0)
        lastId_ = std::stoi(database.entry("world", "lastId").value_or("0"));
    return ++lastId_;
}

} // namespace fc::server
