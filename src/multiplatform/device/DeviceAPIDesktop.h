#pragma once

#include "multiplatform/device/DeviceAPIPlayStore.h"

namespace fc::multiplatform {

/// The store's build on a computer: a mouse in place of fingers, and a web page in place of the store.
class DeviceAPIDesktop : public DeviceAPIPlayStore {
public:
    DeviceAPIDesktop(scene::Stage& stage, DeviceExtensions extensions, const std::string& playstoreId,
                     std::string storePageUrl)
        : DeviceAPIPlayStore(stage, extensions, playstoreId), storePageUrl_(std::move(storePageUrl))
    {}

    bool isTactile() const override { return false; }
    void goToStore() override { openUrl(storePageUrl_); }

private:
    std::string storePageUrl_;
};

} // namespace fc::multiplatform
