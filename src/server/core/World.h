#pragma once

#include "foundation/meta/JsonTable.h"
#include "server/core/Database.h"

#include <list>
#include <map>
#include <memory>
#include <random>
#include <type_traits>

namespace fc::server {

/// A document as it stands in the database: its text, and the text decoded.
struct StoredDocument {
    std::string body;
    Value json;
};

/// The documents of the last requests as they were committed, so that the next ones need not read and decode them
/// again. Only the service that holds the database writes to it while it runs, so the copies stay true.
class DocumentCache {
public:
    using Key = std::pair<std::string, Id>;
    using Entry = std::shared_ptr<const StoredDocument>;

    /// Null when it is not kept.
    Entry find(const Key& key);
    /// Keeps the most recently used, up to a bound on their stored size.
    void put(const Key& key, Entry entry);
    void erase(const Key& key);
    void clear();

private:
    /// Of stored text; decoded, they take a few times as much.
    static constexpr std::size_t largestBytes = 16 << 20;

    void evict(std::list<std::pair<Key, Entry>>::iterator entry);

    std::list<std::pair<Key, Entry>> used_;
    std::map<Key, decltype(used_)::iterator> byKey_;
    std::size_t bytes_ = 0;
};

/// The world as one request sees it, inside its transaction. A document is read on first use and stays one object;
/// whatever has changed of what was handed out to change is written back by save().
///
/// A kind of document is a struct with an `id`, a `kind` name, a JSON table, and perhaps an `index()`.
class World {
public:
    /// The cache is consulted for what has not been read yet; it hears of the changes only through keep().
    /// `checkReads` has save() fail when a document that was asked for only to read has changed all the same, as
    /// through the players or buildings that it points to, which `const` does not guard: such a change would be lost.
    /// The check costs what reading spares, so tests ask for it and a server does not.
    World(Database& database, const Value& config, std::mt19937& random, double now, DocumentCache* cache = nullptr,
          bool checkReads = false)
        : database(database), config(config), now(now), random_(random), cache_(cache), checkReads_(checkReads)
    {}

    Database& database;
    /// The game's configuration and data file, merged.
    const Value& config;
    /// Milliseconds since the epoch. It stands still for the whole request.
    const double now;

    /// Null when there is none. Asked for as `const`, the document is only read: save() leaves it as it was stored,
    /// which spares comparing it again. Otherwise it is compared at every save until the request ends, since what
    /// was handed out to change may be changed at any time after.
    template <class T>
    T* find(Id id)
    {
        using Kind = std::remove_const_t<T>;
        auto& loaded = loaded_[{Kind::kind, id}];
        if (!loaded) {
            auto stored = read(Kind::kind, id);
            if (!stored)
                return nullptr;
            loaded = std::make_unique<Holder<Kind>>();
            Kind& document = static_cast<Holder<Kind>&>(*loaded).document;
            JSONUtils::fromJSON(document, stored->json);
            document.id = id;
            loaded->stored = std::move(stored);
            // Reading may put in order what was stored otherwise (a squad's players by their places), which is no
            // change of the request's.
            if (checkReads_)
                loaded->asRead = loaded->json();
        }
        if (loaded->erased)
            return nullptr;
        if constexpr (!std::is_const_v<T>)
            loaded->lent = true;
        return &static_cast<Holder<Kind>&>(*loaded).document;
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
        loaded->lent = true;
        T& document = static_cast<Holder<T>&>(*loaded).document;
        document.id = id;
        return document;
    }

    /// The object stays valid until the request ends.
    template <class T>
    void erase(Id id)
    {
        database.eraseDocument(T::kind, id);
        auto& loaded = loaded_[{T::kind, id}];
        // Also when it was never read, so that the cache does not bring it back.
        if (!loaded)
            loaded = std::make_unique<Holder<T>>();
        loaded->erased = true;
    }

    /// As find() does, of `const T` only to read.
    template <class T>
    std::vector<T*> select(const Query& query)
    {
        save(std::remove_const_t<T>::kind);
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
    /// Once the transaction is committed, hands what it read and wrote to the cache.
    void keep();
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

        /// As read, or as last written; null while it was never saved.
        DocumentCache::Entry stored;
        bool erased = false;
        /// Handed out to change, or made here: save() compares it with what is stored.
        bool lent = false;
        /// With `checkReads`, what it was once read, which a document asked for only to read must still be at save.
        Value asRead;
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
    /// Null when there is none.
    DocumentCache::Entry read(const std::string& kind, Id id);

    std::mt19937& random_;
    DocumentCache* cache_;
    const bool checkReads_;
    std::map<DocumentCache::Key, std::unique_ptr<Loaded>> loaded_;
    Id lastId_ = 0;
};

} // namespace fc::server
