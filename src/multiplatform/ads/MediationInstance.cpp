/*
 * Initialises the mediation extension and pauses it while the window is inactive. A failure is
 * logged and clears the pointer, after which instance() throws instead of handing out an extension
 * that did not start.
 */
#include "multiplatform/ads/MediationInstance.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/runtime/Window.h"

namespace fc::multiplatform {

MediationInstance::MediationInstance(extensions::AdMediation& extension, const std::string& appKey,
                                     const std::vector<std::string>& adUnits)
    : instance_(&extension)
{
    const auto failure = attempt([&] {
        // False is not treated as a failure: the handle stays usable, without a second init() or
        // second subscriptions.
        if (!extension.create())
            return;
        extension.init(appKey, adUnits);
        Window::current().signalActivated.add(&extension, [&extension] { extension.setPaused(false); });
        Window::current().signalDeactivated.add(&extension, [&extension] { extension.setPaused(true); });
    });
    if (failure) {
        Log::named("multiplatform.MediationInstance").error("init failed", *failure);
        instance_ = nullptr;
    }
}

extensions::AdMediation& MediationInstance::instance() const
{
    if (!instance_)
        throw Err(Err::NOT_READY);
    return *instance_;
}

} // namespace fc::multiplatform
