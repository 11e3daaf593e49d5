/*
 * Keeps one shared object for an id within each enrolled class, so that repeated data about it
 * lands in the same place. Both get() and provider() look in the map first and file what they make
 * through set(), which asks shares() whether the id may be filed. A class must be enrolled
 * beforehand; otherwise lookups find nothing and set() does nothing.
 */
#include "foundation/meta/UniqueReference.h"

namespace fc::inline foundation {

thread_local UniqueReference* UniqueReference::latest_ = nullptr;

UniqueReference::UniqueReference()
{
    latest_ = this;
}

UniqueReference::~UniqueReference()
{
    // An older map that is still held does not take its place: it belongs to a game that is going.
    if (latest_ == this)
        latest_ = nullptr;
}

bool UniqueReference::shares(std::type_index type, const std::string& id) const
{
    const auto entry = entries_.find(type);
    return entry != entries_.end() && !id.empty() && (entry->second.cacheNegativeID || !id.starts_with('-'));
}

UniqueReference::Object UniqueReference::find(std::type_index type, const std::string& id) const
{
    const auto entry = entries_.find(type);
    if (entry == entries_.end())
        return nullptr;
    const auto object = entry->second.objects.find(id);
    return object == entry->second.objects.end() ? nullptr : object->second;
}

UniqueReference::Object UniqueReference::get(std::type_index type, const std::string& id, Factory factory)
{
    Object object = find(type, id);
    if (!object) {
        // The caller gets the new object even if set() declines to file it, so an id that is not
        // shared yields another object on each call.
        object = factory();
        set(type, object, id);
    }
    return object;
}

void UniqueReference::set(std::type_index type, Object object, const std::string& id)
{
    const auto found = entries_.find(type);
    if (found == entries_.end() || !object)
        return;
    const std::string key = id.empty() ? found->second.idOf(object.get()) : id;
    if (shares(type, key))
        found->second.objects[key] = std::move(object);
}

UniqueReference::Object UniqueReference::provider(std::type_index type, const Value& json, Object current,
                                                  Factory factory)
{
    const auto entry = entries_.find(type);
    if (entry == entries_.end())
        return current ? current : factory();

    // An object that is shared under its own id must not turn into another one.
    const std::string id = json[entry->second.idName].textOr();
    if (Object shared = find(type, id))
        return shared;
    // If current is filed as "7" and the JSON says "9", a new object is made for "9" and "7" stays
    // intact.
    if (!current || find(type, entry->second.idOf(current.get())) == current)
        current = factory();
    // With an empty id, set() would ask the object for its own, which this JSON has not filled
    // yet.
    if (!id.empty())
        set(type, current, id);
    return current;
}

} // namespace fc::inline foundation
