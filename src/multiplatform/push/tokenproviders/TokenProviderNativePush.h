/*
 * Declares the token provider that works on a borrowed push extension: it is available only while
 * the extension reports both support and permission to notify.
 */
#pragma once

#include "multiplatform/push/tokenproviders/TokenProvider.h"

namespace fc::extensions {
class PushNotifications;
}

namespace fc::multiplatform {

/// Registers through the push-notification extension.
class TokenProviderNativePush : public TokenProvider {
public:
    explicit TokenProviderNativePush(extensions::PushNotifications& push, const std::string& senderId = {});

    bool isAvailable() const override;
    Promise<std::string> enrol() override;

private:
    // Not owned; it must outlive the provider, which calls it on each query.
    extensions::PushNotifications& push_;
};

} // namespace fc::multiplatform
