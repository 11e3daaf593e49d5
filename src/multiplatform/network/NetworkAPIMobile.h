/*
 * Declares a network API that answers from two stored flags, which readState() refreshes when the
 * phone signals a change.
 */
#pragma once

#include "multiplatform/network/NetworkAPI.h"

namespace fc::extensions {
class MobileServices;
}

namespace fc::multiplatform {

/// Follows the reachability that the phone reports.
class NetworkAPIMobile : public NetworkAPI {
public:
    explicit NetworkAPIMobile(extensions::MobileServices& mobileServices);

    // Both getters return the stored flags without asking the phone, so they are as fresh as the
    // last signal.
    bool isConnected() const override { return connected_; }
    bool isConnectedWifi() const override { return wifi_; }

private:
    void readState();

    extensions::MobileServices& mobileServices_;
    bool connected_ = false;
    bool wifi_ = false;
};

// Adds nothing to its base but a type of its own.
class NetworkAPIAndroid : public NetworkAPIMobile {
public:
    using NetworkAPIMobile::NetworkAPIMobile;
};

} // namespace fc::multiplatform
