#pragma once

#include "multiplatform/device/DeviceAPIAndroid.h"

namespace fc::multiplatform {

/// The store's build: it has a store page, and prefers the advertising identifier to the hardware one.
class DeviceAPIPlayStore : public DeviceAPIAndroid {
public:
    DeviceAPIPlayStore(scene::Stage& stage, DeviceExtensions extensions, const std::string& playstoreId,
                       std::string subType = {});

    const std::string playstoreId;

    void goToStore() override;
};

} // namespace fc::multiplatform
