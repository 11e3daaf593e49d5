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
    UniqueReference();
    UniqueReference(const UniqueReference&) = delete;
    UniqueReference& operator=(const UniqueReference&) = delete;
    ~UniqueReference();

    /// Registers T, as `register` would, which is a keyword of C++. `idName` is the id's key in T's JSON table.
    /// Objects with an empty id are never shared, and those with a negative one only on request.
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
    std::shared_ptr<T> provider(const Value& json, std::shared_ptr<T> current)
    {
        return std::static_pointer_cast<T>(provider(typeid(T), json, std::move(current), make<T>));
    }

    /// The lookup of get() on the identity map made last on this thread, for model code that holds none, with the
    /// opposite default: an id that is shared finds only what was read, unless `createIfNone`. One that never is,
    /// such as a bot's, gives a new empty object all the same. A member function holds the name `get`, which a
    /// static one cannot share. Null when that map has gone.
    template <class T>
    static std::shared_ptr<T> lookup(const std::string& id, bool createIfNone = false)
    {
        UniqueReference* const latest = latest_;
        if (!latest)
            return nullptr;
        return createIfNone || !latest->shares(typeid(T), id) ? latest->get<T>(id) : latest->find<T>(id);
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
    Object provider(std::type_index type, const Value& json, Object current, Factory factory);
    bool shares(std::type_index type, const std::string& id) const;

    std::map<std::type_index, Entry> entries_;
    /// Each thread has its own, as the server's threads keep apart from the game's.
    static thread_local UniqueReference* latest_;
};

} // namespace fc::inline foundation
