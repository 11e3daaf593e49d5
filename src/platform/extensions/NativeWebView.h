#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Signal.h"

#include <string>

namespace fc::extensions {

/// One page in the system's web engine. Destroying it takes it off the screen.
class NativeWebView : public Lifetime {
public:
    virtual ~NativeWebView() = default;

    Signal<const std::string&> signalLocationChanged;
    /// Carries the page's title.
    Signal<const std::string&> signalLoaded;
    Signal<const std::string&, int> signalError;

    /// In the stage's pixels.
    virtual void setViewPort(const Rect& port) = 0;
    virtual void load(const std::string& url) = 0;
    /// What to write in the port when the page itself shows elsewhere.
    virtual std::string notice() const { return {}; }
};

} // namespace fc::extensions
