#pragma once

#include "foundation/meta/JsonTable.h"
#include "server/core/Database.h"

#include <map>
#include <random>

namespace fc::server {

/// The world as one request sees it, inside its transaction. A document is read on first use and stays one object;
/// whatever has changed is written back by save().
///
/// A kind of document is a struct with an `id`, a `kind` name, a JSON table, and perhaps an `index()`.
class World {
public:
    World(Database& database, const Value& config, std::mt19937& random, double now)
        : database(database), config(config), now(now), random_(random)
    {}

    Database& database;
    /// The game's configuration and data file, merged.
    const Value& config;
    /// Milliseconds since the epoch. It stands still for the whole request.
    const double now;

    /// Null when there is none.
    template <class T>
    T* find(Id id)
    {
        auto& loaded = loaded_[{T::kind, id}];
        if (!loaded) {
            const auto json = read(T::kind, id);
            if (!json)
                return nullptr;
            loaded = std::make_unique<Holder<T>>();
            T& document = static_cast<Holder<T>&>(*loaded).document;
            JSONUtils::fromJSON(document, json->first);
            document.id = id;
            loaded->stored = json->second;
        }
        return loaded->erased ? nullptr : &static_cast<Holder<T>&>(*loaded).document;
    }

    /// Refuses the request with "notFound" when there is none.
    template <class T>
    T& get(Id id)
    {
        T* document = find<T>(id);
        if (!document)
            throwNotFound();
        return *document;
    }

    /// Under a new id, unless one is given.
    template <class T>
    T& create(Id id = 0)
    {
        id = id != 0 ? id : nextId();
        auto& loaded = loaded_[{T::kind, id}] = std::make_unique<Holder<T>>();
        T& document = static_cast<Holder<T>&>(*loaded).document;
        document.id = id;
        return document;
    }

    /// The object stays valid until the request ends.
    template <class T>
    void erase(Id id)
    {
        database.eraseDocument(T::kind, id);
        if (const auto& loaded = loaded_[{T::kind, id}])
            loaded->erased = true;
    }

    template <class T>
    std::vector<T*> select(const Query& query)
    {
        save(T::kind);
        std::vector<T*> documents;
        for (const Id id : database.select(T::kind, query))
            documents.push_back(find<T>(id));
        return documents;
    }

    template <class T>
    int count(const Query& query)
    {
        save(T::kind);
        return database.count(T::kind, query);
    }

    /// Of one kind, or of all.
    void save(std::string_view kind = {});
    Id nextId();

    /// For the luck of the game. Secrets come from Crypto.
    double random(double low = 0, double high = 1) { return std::uniform_real_distribution(low, high)(random_); }
    /// Both ends are included.
    int randomInt(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    template <class Items>
    const auto& pick(const Items& items)
    {
        return items[static_cast<std::size_t>(randomInt(0, static_cast<int>(std::size(items)) - 1))];
    }

private:
    struct Loaded {
        virtual ~Loaded() = default;
        virtual Value json() const = 0;
        virtual Index index() const = 0;

        std::string stored;
        bool erased = false;
    };

    template <class T>
    struct Holder final : Loaded {
        Value json() const override { return JSONUtils::toJSON(document); }
        Index index() const override
        {
            if constexpr (requires { document.index(); })
                return document.index();
            else
                return {};
        }

        T document;
    };

    [[noreturn]] static void throwNotFound();
    /// The document, decoded and as it is stored.
    std::optional<std::pair<Value, std::string>> read(const std::string& kind, Id id);

    std::mt19937& random_;
    std::map<std::pair<std::string, Id>, std::unique_ptr<Loaded>> loaded_;
    Id lastId_ = 0;
};

} // namespace fc::server
