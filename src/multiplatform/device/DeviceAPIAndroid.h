#pragma once

#include "multiplatform/device/DeviceAPIMobile.h"

namespace fc::scene {
struct KeyEvent;
}

namespace fc::multiplatform {

/// Adds the hardware identifier, and leaving the game by pressing the back key twice.
class DeviceAPIAndroid : public DeviceAPIMobile {
public:
    enum TapExit { TAPEXIT_NONE, TAPEXIT_SHOWN, TAPEXIT_READY, TAPEXIT_EXITING };

    DeviceAPIAndroid(scene::Stage& stage, DeviceExtensions extensions, std::string type, std::string subType,
                     std::string applicationId);

    bool canLoseContextOnOrientationChange() const override { return true; }
    bool canExit() const override { return true; }
    void exit() override;

protected:
    /// Hears the back key only when no dialog or page has taken it.
    virtual void onKeyDown(scene::KeyEvent& event);

private:
    TapExit tapAgainToExit_ = TAPEXIT_NONE;
};

} // namespace fc::multiplatform
