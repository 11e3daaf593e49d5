#pragma once

#include "platform/extensions/Extension.h"
#include "platform/runtime/Value.h"

namespace fc::extensions {

/// The social network's session on the device, and its dialogs. Lists of permissions and of users are separated by
/// commas. A dialog that the player cancels answers with a failure.
class SocialNetwork : public Extension {
public:
    struct Share {
        std::string title;
        std::string message;
        std::string link;
        std::string picture;
        std::string ref;
        std::string friends;
    };

    Signal<> signalLoggedOut;

    virtual void init(const std::string& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& readScope, Reply<> reply) = 0;
    virtual void logout() = 0;
    virtual std::string accessToken() const = 0;
    /// Seconds since the epoch; 0 or less when the token has none.
    virtual double accessExpiry() const = 0;

    virtual bool isPermissionGranted(const std::string& name) const = 0;
    virtual void requestReadPermissions(const std::string& names, Reply<> reply) = 0;
    virtual void requestPublishPermissions(const std::string& names, Reply<> reply) = 0;

    /// The result's `to` lists the recipients.
    virtual void showRequestDialog(const std::string& message, const std::string& data, const std::string& recipients,
                                   Reply<Value> reply) = 0;
    virtual void showShareDialog(const Share& share, Reply<Value> reply) = 0;
    virtual void getAdvertisingId(Callback<void(const std::string& id)> answer) = 0;
};

} // namespace fc::extensions
