#include "foundation/meta/UniqueReference.h"

namespace fc::inline foundation {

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
    Entry& entry = found->second;
    const std::string key = id.empty() ? entry.idOf(object.get()) : id;
    if (!key.empty() && (entry.cacheNegativeID || !key.starts_with('-')))
        entry.objects[key] = std::move(object);
}

UniqueReference::Object UniqueReference::provide(std::type_index type, const Value& json, Object current,
                                                 Factory factory)
{
    const auto entry = entries_.find(type);
    if (entry == entries_.end())
        return current ? current : factory();

    // An object that is shared under its own id must not turn into another one.
    const std::string id = json[entry->second.idName].textOr();
    if (Object shared = find(type, id))
        return shared;
    if (!current || find(type, entry->second.idOf(current.get())) == current)
        current = factory();
    if (!id.empty())
        set(type, current, id);
    return current;
}

} // namespace fc::inline foundation
