#pragma once

#include "multiplatform/device/DeviceAPI.h"

namespace fc::extensions {
class Application;
class DeviceIdentifiers;
class MobileServices;
} // namespace fc::extensions

namespace fc::multiplatform {

/// The extensions that the device's variants call. They outlive every boot.
struct DeviceExtensions {
    extensions::Application& application;
    extensions::MobileServices& mobileServices;
    extensions::DeviceIdentifiers& identifiers;
};

/// An installed application: it has files, a screen of known size and the system's web view.
class DeviceAPINative : public DeviceAPI {
public:
    DeviceAPINative(scene::Stage& stage, DeviceExtensions extensions, std::string type, std::string subType,
                    std::string applicationId);

    /// The prefix of the files that mirror the local stores.
    const std::string applicationId;

    bool isNative() const override { return true; }
    bool isUnlimitedSharedObject() const override { return true; }
    Quality qualityLevel() const override;
    std::shared_ptr<LocalData> getLocalData(const std::string& name) override;
    void lockInPortraitOrientation() override;
    void lockInLandscapeOrientation() override;
    Promise<> showWebView(const std::string& url, int width = 0, int height = 0) override;

protected:
    const DeviceExtensions& native() const { return extensions_; }

private:
    DeviceExtensions extensions_;
};

} // namespace fc::multiplatform
