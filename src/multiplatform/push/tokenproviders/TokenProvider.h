#pragma once

#include "foundation/promise/Promise.h"

namespace fc::multiplatform {

class PushAPI;

/// Registers the device for remote notifications. This base cannot.
class TokenProvider : public Lifetime {
public:
    virtual ~TokenProvider() = default;

    /// The service that owns the provider, and gets the notifications that it receives.
    PushAPI* pushAPI = nullptr;

    virtual bool isAvailable() const { return false; }
    virtual bool canBeDisabledInApp() const { return true; }
    virtual Promise<std::string> enrol() { return rejectedWith(Err::ABSTRACT); }
    virtual void dispose() { dropCallbacks(); }
};

} // namespace fc::multiplatform
