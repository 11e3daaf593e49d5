#pragma once

#include "platform/extensions/Extension.h"

#include <memory>
#include <vector>

namespace fc::extensions {

class NativeWebView;

/// What a phone's system offers the running application beyond its window.
class Application : public Extension {
public:
    enum class Orientation { automatic, portrait, landscape };

    /// The system has launched the application or brought it forward. The first argument may be a deep link.
    Signal<const std::vector<std::string>&> signalInvoked;
    Signal<> signalOrientationChanged;

    virtual void lockOrientation(Orientation orientation) = 0;
    virtual void keepAwake() = 0;
    /// Hands an address of any scheme to the application that handles it.
    virtual void openAddress(const std::string& address) = 0;
    virtual std::unique_ptr<NativeWebView> createWebView() = 0;
    virtual void exit() = 0;
};

} // namespace fc::extensions
