#pragma once

#include "platform/extensions/Application.h"

namespace fc::extensions {

/// A desktop neither turns nor dozes, so those wishes are only noted. Web pages open in the player's browser.
class ApplicationStandIn final : public Application {
public:
    Orientation orientation = Orientation::automatic;
    bool awake = false;

    void lockOrientation(Orientation locked) override { orientation = locked; }
    void keepAwake() override { awake = true; }
    void openAddress(const std::string& address) override;
    std::unique_ptr<NativeWebView> createWebView() override;
    void exit() override;
};

} // namespace fc::extensions
