/*
 * Ties the application's signals to the device and shows modal alerts through the mobile services.
 * Orientation changes and invocations are heard from construction on, and an invocation's first
 * argument becomes the deep link that the game reads.
 */
#include "multiplatform/device/DeviceAPIMobile.h"

#include "foundation/log/Log.h"
#include "foundation/utils/StringUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/MobileServicesInitializer.h"
#include "platform/extensions/Application.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.DeviceAPIMobile");
}

DeviceAPIMobile::DeviceAPIMobile(scene::Stage& stage, DeviceExtensions extensions, std::string type,
                                 std::string subType, std::string applicationId)
    : DeviceAPINative(stage, extensions, std::move(type), std::move(subType), std::move(applicationId))
{
    extensions.application.signalOrientationChanged.add(this, [this] { onOrientationChange(); });
    extensions.application.signalInvoked.add(this, [this](const auto& arguments) { onInvoke(arguments); });
    logger.info("DeviceAPIMobile:", this->type);
}

void DeviceAPIMobile::preventSystemIdle()
{
    native().application.keepAwake();
}

Promise<> DeviceAPIMobile::showAlert(const std::string& text, const std::string& title, const std::string& button,
                                     bool isModal)
{
    // The caption is settled before the branch, so an empty one becomes "Ok" for both kinds of
    // alert.
    const std::string caption = button.empty() ? "Ok" : button;
    if (!isModal)
        return DeviceAPINative::showAlert(text, title, caption, isModal);

    // The alert of a failed boot must still answer once the game that showed it has shut down.
    const Deferred<> dismissed;
    // The callback keeps its own copy of the deferred, because the local one is gone by the time
    // the dialog is dismissed.
    MobileServicesInitializer::create(native().mobileServices)
        .showModalDialog(title, text, caption, {Owner::forever(), [dismissed] { dismissed.resolve(); }});
    return dismissed.promise();
}

void DeviceAPIMobile::onInvoke(const std::vector<std::string>& arguments)
{
    logger.info("onInvoke:", fmt::to_string(fmt::join(arguments, ",")));

    const auto failure = attempt([&] {
        // Only the first argument counts, and an empty list is parsed as an empty address. Parsing
        // comes before the assignment, so if it throws, the previous deep link stays whole.
        auto link = StringUtils::parseUrl(arguments.empty() ? "" : arguments.front());
        deeplinking = {std::move(link.scheme), std::move(link.path), std::move(link.params)};
    });
    if (failure)
        logger.info("onInvoke: failed");
}

} // namespace fc::multiplatform
