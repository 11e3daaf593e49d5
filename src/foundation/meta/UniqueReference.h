#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace fc::inline foundation {

/// The identity maps: one shared object for each id of the classes enrolled, so that every reply that mentions a team
/// updates the object that the views already hold. Ids are compared as text.
class UniqueReference {
public:
    /// `idName` is the id's key in T's JSON table. Objects with an empty id are never shared, and those with a
    /// negative one only on request.
    template <class T>
    void enrol(const std::string& idName, bool cacheNegativeID = false)
    {
        const auto idOf = [idName](const void* object) {
            return T::jsonTable().get(*static_cast<const T*>(object), idName).textOr();
        };
        entries_.insert_or_assign(typeid(T), Entry{idName, cacheNegativeID, idOf});
    }

    template <class T>
    bool has(const std::string& id) const
    {
        return find<T>(id) != nullptr;
    }

    /// Null when nothing is filed under the id.
    template <class T>
    std::shared_ptr<T> find(const std::string& id) const
    {
        return std::static_pointer_cast<T>(find(typeid(T), id));
    }

    /// Makes and files a new object when there is none.
    template <class T>
    std::shared_ptr<T> get(const std::string& id)
    {
        return std::static_pointer_cast<T>(get(typeid(T), id, make<T>));
    }

    /// Files the object under the id, or else under its own.
    template <class T>
    void set(std::shared_ptr<T> object, const std::string& id = {})
    {
        set(typeid(T), std::move(object), id);
    }

    /// The object that this JSON is about, still to be filled: the shared one, else the current one, else a new one.
    template <class T>
    std::shared_ptr<T> provide(const Value& json, std::shared_ptr<T> current)
    {
        return std::static_pointer_cast<T>(provide(typeid(T), json, std::move(current), make<T>));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> all() const
    {
        std::vector<std::shared_ptr<T>> objects;
        if (const auto entry = entries_.find(typeid(T)); entry != entries_.end())
            for (const auto& [id, object] : entry->second.objects)
                objects.push_back(std::static_pointer_cast<T>(object));
        return objects;
    }

    /// Forgets the objects and the classes.
    void clear() { entries_.clear(); }

private:
    using Object = std::shared_ptr<void>;
    using Factory = Object (*)();

    struct Entry {
        std::string idName;
        bool cacheNegativeID;
        std::function<std::string(const void*)> idOf;
        std::map<std::string, Object> objects;
    };

    template <class T>
    static Object make()
    {
        return std::make_shared<T>();
    }

    Object find(std::type_index type, const std::string& id) const;
    Object get(std::type_index type, const std::string& id, Factory factory);
    void set(std::type_index type, Object object, const std::string& id);
    Object provide(std::type_index type, const Value& json, Object current, Factory factory);

    std::map<std::type_index, Entry> entries_;
};

} // namespace fc::inline foundation
