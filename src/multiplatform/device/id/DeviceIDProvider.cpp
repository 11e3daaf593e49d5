/*
 * Finds an identifier by asking this provider first and then, on an invalid answer or a failure,
 * its fallback, which does the same with its own. The first call stores the promise for the whole
 * chain's outcome, so later calls never fetch again, even after a failure.
 */
#include "multiplatform/device/id/DeviceIDProvider.h"

#include "foundation/log/Log.h"

namespace fc::multiplatform {

namespace {
// An identifier logs its member in, so no line here holds one.
Log& logger = Log::named("multiplatform.DeviceIDProvider");
} // namespace

Promise<std::string> DeviceIDProvider::id()
{
    if (promise_) {
        logger.debug("id: cached");
        return *promise_;
    }

    const auto check = [this](const std::string& found) {
        if (isValidId(found))
            return resolvedWith(found);
        logger.warn("id: invalid");
        // With no fallback left, even an invalid identifier is handed on as found.
        return fallback_ ? useFallback() : resolvedWith(found);
    };
    const auto recover = [this](const Err& error) {
        logger.warn("id: failed", error);
        return fallback_ ? useFallback() : rejectedWith(error);
    };
    promise_ = (timeout > 0 ? getId().timeout(timeout) : getId()).then(this, check, recover);
    return *promise_;
}

Promise<std::string> DeviceIDProvider::useFallback()
{
    logger.info("id: using fallback");
    return fallback_->id();
}

} // namespace fc::multiplatform
