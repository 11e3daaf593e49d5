#pragma once

#include "multiplatform/facebook/FacebookAPI.h"

namespace fc::extensions {
class SocialNetwork;
}

namespace fc::multiplatform {

/// Logs in, asks for permissions and shows dialogs through the device's extension, and keeps pictures on disk.
class FacebookAPIMobile : public FacebookAPI {
public:
    FacebookAPIMobile(extensions::SocialNetwork& extension, std::string appId, std::string appName = {},
                      std::string graphPrefix = {});

    bool isAvailable() const override { return true; }
    Promise<FacebookLogin> login(bool forceReconnection = false) override;
    void logout() override;
    Promise<bool> hasPermissions(const std::string& names) override;
    /// Resolves even when the player refuses, so a caller that needs the permissions checks again.
    Promise<> withPermissions(const std::string& names) override;
    Promise<Value> request(const std::string& message, const std::string& data, const std::string& ids) override;
    Promise<Value> share(const Share& share) override;
    Promise<std::string> getFacebookAdId() override;

protected:
    Promise<> loginRead();
    Promise<FacebookLogin> loginSuccess();
    Promise<> checkPublishPermission();
    bool openGraphEnabled() const override;
    std::unique_ptr<ProfilePictures> createPictures() const override;

private:
    bool areGranted(const std::string& names) const;

    extensions::SocialNetwork& extension_;
    std::optional<Promise<std::string>> adId_;
};

class FacebookAPIAndroid : public FacebookAPIMobile {
public:
    using FacebookAPIMobile::FacebookAPIMobile;
};

} // namespace fc::multiplatform
