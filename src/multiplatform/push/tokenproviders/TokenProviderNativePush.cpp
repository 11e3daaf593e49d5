/*
 * Obtains a push token from the extension and forwards incoming notifications to the owning
 * service. The constructor starts the extension and subscribes to its signals; enrol() later turns
 * the extension's answer into a promise with a distinct error for each way of failing.
 */
#include "multiplatform/push/tokenproviders/TokenProviderNativePush.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/push/PushAPI.h"
#include "platform/extensions/PushNotifications.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.TokenProviderNativePush");
}

TokenProviderNativePush::TokenProviderNativePush(extensions::PushNotifications& push, const std::string& senderId)
    : push_(push)
{
    // One guard covers all steps, so an exception skips the rest, including the subscriptions. A
    // false result from create() skips just the manual mode.
    const auto failure = attempt([&] {
        logger.info("init: supported", push.isSupported(), "available", push.areNotificationsAvailable());
        if (push.create())
            push.startManualMode(senderId);
        // The pointer is read when a notification arrives. It is still null here, because the
        // owner sets it after construction.
        const auto forward = [this](const Value& payload) { pushAPI->handlePushData(payload); };
        push.signalResumedFromNotification.add(this, forward);
        push.signalForegroundNotification.add(this, forward);
    });
    if (failure)
        logger.error("init: push failed", *failure);
}

bool TokenProviderNativePush::isAvailable() const
{
    return push_.isSupported() && push_.areNotificationsAvailable();
}

Promise<std::string> TokenProviderNativePush::enrol()
{
    if (!isAvailable())
        return rejectedWith(Err::PUSH_UNSUPPORTED);

    const Deferred<std::string> answer;
    // An exception from the call is reported at once, since no answer may follow to settle the
    // promise.
    if (attempt([&] { push_.enrol(settling(this, answer)); }))
        return rejectedWith(Err::PUSH_REGISTRATION_ERROR);
    return answer.promise().then(
        this,
        [](const std::string& token) { return token.empty() ? throw Err(Err::PUSH_REGISTRATION_NOTOKEN) : token; },
        []() -> std::string { throw Err(Err::PUSH_REGISTRATION_REJECTED); });
}

} // namespace fc::multiplatform
