#pragma once

#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

/// Whether the device is online. This portable base never is.
class NetworkAPI : public ExternalBaseAPI {
public:
    /// Carries the new reachability.
    Signal<bool> signalChanged;

    virtual bool isConnected() const { return false; }
    virtual bool isConnectedWifi() const { return false; }

    void dispose() override
    {
        signalChanged.removeAll();
        ExternalBaseAPI::dispose();
    }
};

} // namespace fc::multiplatform
