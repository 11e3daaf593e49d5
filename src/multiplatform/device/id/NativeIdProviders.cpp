/*
 * Turns the extension's callback answers into promises for the two providers, which differ only in
 * the question and log label they pass to the shared helper.
 */
#include "multiplatform/device/id/NativeIdProviders.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/extensions/DeviceIdentifiers.h"

namespace fc::multiplatform {

using extensions::DeviceIdentifiers;

namespace {

Log& logger = Log::named("multiplatform.DeviceIDProvider");

/// When the extension throws, the result stays pending until the provider's time-out.
Promise<std::string> fetchId(const Owner& owner, DeviceIdentifiers& identifiers,
                             void (DeviceIdentifiers::*question)(DeviceIdentifiers::Answer), const char* label)
{
    // The callback holds its own copy of the deferred, so an answer may come long after this
    // function has returned.
    const Deferred<std::string> id;
    const auto answer = [id, label](const std::string& found) {
        // Logs the label with a mask in place of the identifier, which must stay out of the log.
        logger.info(label, "***");
        id.resolve(found);
    };
    if (const auto failure = attempt([&] { (identifiers.*question)({owner, answer}); }))
        logger.error("getId: failed", *failure);
    return id.promise();
}

} // namespace

Promise<std::string> DeviceIdProviderAdvertisingId::getId()
{
    return fetchId(this, identifiers_, &DeviceIdentifiers::getAdvertisingId, "getId: IDFA / ADID:");
}

Promise<std::string> DeviceIdProviderHardId::getId()
{
    return fetchId(this, identifiers_, &DeviceIdentifiers::getHardwareId, "getId: device ID:");
}

} // namespace fc::multiplatform
