#pragma once

#include "multiplatform/device/DeviceAPINative.h"

namespace fc::multiplatform {

/// What all phones share: touch, orientation changes, deep links and native dialogs.
class DeviceAPIMobile : public DeviceAPINative {
public:
    DeviceAPIMobile(scene::Stage& stage, DeviceExtensions extensions, std::string type, std::string subType,
                    std::string applicationId);

    bool isTactile() const override { return true; }
    void preventSystemIdle() override;
    /// A modal alert is the system's own dialog.
    Promise<> showAlert(const std::string& text, const std::string& title = {}, const std::string& button = {},
                        bool isModal = true) override;

protected:
    virtual void onInvoke(const std::vector<std::string>& arguments);
    virtual void onOrientationChange() { signalOrientationChanged.dispatch(); }
};

} // namespace fc::multiplatform
