#pragma once

#include "foundation/promise/Promise.h"
#include "platform/runtime/Subscription.h"

#include <filesystem>

namespace fc::inline foundation {

/// A named record that is kept between runs. Its owner changes `data` freely; nothing is stored until save().
class LocalData : public Lifetime {
public:
    explicit LocalData(std::string name);
    LocalData(const LocalData&) = delete;
    LocalData& operator=(const LocalData&) = delete;
    /// Writes a save that is still waiting.
    virtual ~LocalData();

    /// Writes the waiting saves of all stores, for when the program exits.
    static void flushAll();

    /// Fulfils when `data` may be used.
    virtual Promise<> load() { return resolved(); }
    /// Asynchronous saves within 10 ms share one write. A failed write rejects, whether the save is synchronous or not.
    virtual Promise<> save(bool async = true);
    virtual void clear();

    const std::string name;
    /// Always a record.
    Value data;

protected:
    static constexpr const char* counterKey = "__id__";

    /// `data` as it is written: with the save counter, in a store that keeps one.
    Value stamped() const;
    Promise<> writeNow();

    std::optional<unsigned> saveCounter_;
    /// The storage folder of the program that opened the store, which it keeps to.
    const std::filesystem::path folder_;

private:
    void flush();

    std::optional<Deferred<>> waiting_;
    Subscription timer_;
};

} // namespace fc::inline foundation
