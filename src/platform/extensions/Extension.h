#pragma once

#include "platform/runtime/Signal.h"

#include <string>
#include <utility>

namespace fc::extensions {

/// A piece of the device's own software that the services call. It is made once per process, so the services of each
/// boot attach to the same one. It never answers inside the call that asks.
class Extension : public Lifetime {
public:
    Extension() = default;
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;
    virtual ~Extension() = default;

    virtual bool isSupported() const { return true; }
    bool isCreated() const { return created_; }

    /// Brings the extension up unless that was done before, and says whether this call did it.
    bool create()
    {
        if (std::exchange(created_, true))
            return false;
        onCreate();
        return true;
    }

protected:
    virtual void onCreate() {}

private:
    bool created_ = false;
};

/// Why an extension could not do what it was asked.
struct Failure {
    std::string text;
    int id = 0;
};

/// The two answers to a question, of which at most one is given.
template <class... Results>
struct Reply {
    Callback<void(const Results&...)> succeeded;
    Callback<void(const Failure&)> failed;
};

} // namespace fc::extensions
