#pragma once

#include "foundation/promise/Promise.h"

#include <any>
#include <map>

namespace fc::minigames {

/// Loads each key once, shares its value between all who ask, and disposes of the value when the key is dropped.
/// A key always holds the same type.
class AssetCache : public Lifetime {
public:
    /// The one promise of the key. A load that fails is forgotten, so the next request tries again.
    template <class T>
    Promise<T> getOrLoad(const std::string& key, const std::function<Promise<T>()>& loader)
    {
        if (const auto entry = entries_.find(key); entry != entries_.end())
            return Promise<T>(entry->second.promise.resolver());
        const Deferred<T> deferred;
        const Promise<T> loading = loader();
        entries_.emplace(key, Entry{deferred.promise()});
        loading.then(
            this,
            [this, key, deferred](const T& value) {
                // The key may have been dropped meanwhile, which has rejected its promise.
                if (deferred.promise().completed())
                    return disposeOf(value);
                keep(key, value);
                deferred.resolve(value);
            },
            [this, key, deferred](const Err& error) { fail(key, deferred.promise(), error); });
        return deferred.promise();
    }

    /// Caches a value that is already there.
    template <class T>
    void put(const std::string& key, const T& value)
    {
        entries_.insert_or_assign(key, Entry{resolvedWith(value)});
        keep(key, value);
    }

    /// An empty value, and a warning, when the key is not loaded.
    template <class T>
    T get(const std::string& key) const
    {
        const T* value = std::any_cast<T>(find(key));
        return value ? *value : T();
    }
    bool has(const std::string& key) const;

    /// Those who still wait for the key get a cancellation with this reason.
    void drop(const std::string& key, const std::string& reason = Err::CANCELLED);
    void dropAll(const std::string& reason);

    /// Counts the users of a cached value, which is dropped when the last one leaves. Other values are ignored.
    template <class T>
    void claim(const T& value)
    {
        claimIdentity(identityOf(value));
    }
    template <class T>
    void unclaim(const T& value)
    {
        unclaimIdentity(identityOf(value));
    }

private:
    struct Entry {
        Promise<> promise;
        std::any value;
        std::function<void()> dispose;
        const void* identity = nullptr;
        int claims = 0;
    };

    template <class T>
    static const void* identityOf(const T& value)
    {
        if constexpr (requires { value.page(); })
            return value.page().get();
        else if constexpr (requires { value.get(); })
            return value.get();
        else
            return nullptr;
    }

    template <class T>
    static void disposeOf([[maybe_unused]] T value)
    {
        if constexpr (requires { value.dispose(); })
            value.dispose();
        else if constexpr (requires { value->dispose(); })
            value->dispose();
    }

    template <class T>
    void keep(const std::string& key, const T& value)
    {
        Entry& entry = entries_.at(key);
        entry.value = value;
        entry.dispose = [value] { disposeOf(value); };
        entry.identity = identityOf(value);
    }

    const std::any* find(const std::string& key) const;
    void fail(const std::string& key, const Promise<>& promise, const Err& error);
    std::map<std::string, Entry>::iterator withIdentity(const void* identity);
    void claimIdentity(const void* identity);
    void unclaimIdentity(const void* identity);

    std::map<std::string, Entry> entries_;
};

} // namespace fc::minigames
