/*
 * Joins the mobile push service to the native token provider: the constructor creates the provider
 * with the sender id and hands its ownership to the base.
 */
#pragma once

#include "multiplatform/push/PushAPIMobile.h"
#include "multiplatform/push/tokenproviders/TokenProviderNativePush.h"

namespace fc::multiplatform {

class PushAPIAndroid : public PushAPIMobile {
public:
    PushAPIAndroid(extensions::MobileServices& mobileServices, extensions::PushNotifications& push,
                   const std::string& senderId)
        : PushAPIMobile(mobileServices, std::make_unique<TokenProviderNativePush>(push, senderId))
    {}
};

} // namespace fc::multiplatform
