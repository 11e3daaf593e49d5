/*
 * Schedules local notifications through the mobile services and leaves remote registration to a
 * token provider. The token is loaded from the protected store at construction and replaced after
 * a successful enrol(). Failures of local notifications are only logged, while those of a
 * registration reach the caller as a rejected promise.
 */
#include "multiplatform/push/PushAPIMobile.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/MobileServicesInitializer.h"
#include "platform/runtime/ProtectedStore.h"

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.PushAPIMobile");

/// The token is a credential, so it is kept out of the plain local stores.
constexpr const char* tokenEntry = "PushAPIMobile.token";

void logFailureOf(const char* label, const std::function<void()>& call)
{
    if (const auto failure = attempt(call))
        logger.error(label, *failure);
}

} // namespace

PushAPIMobile::PushAPIMobile(extensions::MobileServices& mobileServices, std::unique_ptr<TokenProvider> provider)
    : mobileServices_(mobileServices),
      provider_(std::move(provider)),
      token_(ProtectedStore::installed().get(tokenEntry).value_or(""))
{
    // A failure here does not stop construction, so remote registration can still work without
    // local notifications.
    logFailureOf("init: local notifications failed", [&] { MobileServicesInitializer::create(mobileServices); });
    // The provider forwards notifications through this pointer, and it was built before this
    // object existed.
    provider_->pushAPI = this;
}

Promise<std::string> PushAPIMobile::enrol()
{
    Promise<std::string> registered;
    // Only an exception thrown by the call itself becomes this error; a rejection that comes later
    // keeps the provider's own code.
    if (attempt([&] { registered = provider_->enrol(); }))
        return rejectedWith(Err::PUSH_REGISTRATION_ERROR);
    return registered.then(this, [this](const std::string& token) {
        storeToken(token);
        return token;
    });
}

void PushAPIMobile::storeToken(const std::string& token)
{
    // The exchange puts the new token in memory and yields the old one, so an unchanged token is
    // not written again.
    if (std::exchange(token_, token) != token)
        logFailureOf("register: saving failed", [&] { ProtectedStore::installed().set(tokenEntry, token); });
}

void PushAPIMobile::sendLocalNotification(int id, const std::string& title, const std::string& message,
                                          double milliseconds)
{
    // Clears a pending notification of the same id. A failure is logged inside, and scheduling
    // goes on regardless.
    cancelLocalNotification(id);
    logFailureOf("sendLocalNotification: failed", [&] {
        // The delay is passed on in seconds: 90000 milliseconds become 90.
        mobileServices_.scheduleNotification({id, mobileServices_.fireTimeIn(milliseconds / 1000), title, message});
    });
}

void PushAPIMobile::cancelLocalNotification(int id)
{
    logFailureOf("cancelLocalNotification: failed", [&] { mobileServices_.cancelNotification(id); });
}

void PushAPIMobile::cancelAllLocalNotifications()
{
    logFailureOf("cancelAllLocalNotifications: failed", [this] { mobileServices_.cancelAllNotifications(); });
}

void PushAPIMobile::dispose()
{
    provider_->dispose();
    PushAPI::dispose();
}

} // namespace fc::multiplatform
