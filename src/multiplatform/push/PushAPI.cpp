/*
 * Passes the payload of a push notification on to the listeners of signalPush, and logs a
 * listener's failure instead of letting it out.
 */
#include "multiplatform/push/PushAPI.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.PushAPI");
}

void PushAPI::handlePushData(const Value& data)
{
    logger.info("handlePushData:", data);
    if (const auto failure = attempt([&] { signalPush.dispatch(data); }))
        logger.error("handlePushData: failed", *failure);
}

} // namespace fc::multiplatform
