#pragma once

#include "multiplatform/device/DeviceAPIPlayStore.h"

namespace fc::multiplatform {

class OverlayPresenter;

/// The store's build on a computer: a mouse in place of fingers, and a web page in place of the store. Its stand-ins
/// show their notices through the presenter, which outlives the device from one boot to the next.
class DeviceAPIDesktop : public DeviceAPIPlayStore {
public:
    DeviceAPIDesktop(scene::Stage& stage, DeviceExtensions extensions, const std::string& playstoreId,
                     std::string storePageUrl, OverlayPresenter& presenter)
        : DeviceAPIPlayStore(stage, extensions, playstoreId),
          storePageUrl_(std::move(storePageUrl)),
          presenter_(presenter)
    {}

    bool isTactile() const override { return false; }
    void goToStore() override { openUrl(storePageUrl_); }
    void holdNotices(bool held) override;
    void dispose() override;

private:
    std::string storePageUrl_;
    OverlayPresenter& presenter_;
    bool holding_ = false;
};

} // namespace fc::multiplatform
