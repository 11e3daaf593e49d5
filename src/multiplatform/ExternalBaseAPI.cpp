/*
 * Gives every service its shared plumbing: analytics events and the online check go through the
 * facade pointer to the sibling services, and disposal cuts that pointer.
 */
#include "multiplatform/ExternalBaseAPI.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/network/NetworkAPI.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.ExternalBaseAPI");
}

void ExternalBaseAPI::dispose()
{
    dropCallbacks();
    external_ = nullptr;
}

void ExternalBaseAPI::event(const std::string& category, const std::string& name, const Value& data)
{
    // A missing facade or analytics service is thrown inside attempt, so it ends in the same log
    // entry as a failing call.
    const auto failure = attempt([&] {
        if (!external_ || !external_->analytics())
            throw Err(Err::NOT_READY);
        external_->analytics()->event(category, name, data);
    });
    if (failure)
        logger.error("event:", category, name, data, "failed", *failure);
}

bool ExternalBaseAPI::isOnline() const
{
    return external_ && external_->network() && external_->network()->isConnected();
}

} // namespace fc::multiplatform
