#include "multiplatform/device/DeviceAPIAndroid.h"

#include "multiplatform/device/id/NativeIdProviders.h"
#include "platform/extensions/Application.h"
#include "platform/runtime/Loop.h"
#include "platform/scene/Stage.h"

namespace fc::multiplatform {

namespace {

constexpr double exitDelay = 100;
constexpr double bannerSeconds = 3;
/// A second press sooner than this is a bounce, not a wish to leave.
constexpr double secondPressDelay = 300;

} // namespace

DeviceAPIAndroid::DeviceAPIAndroid(scene::Stage& stage, DeviceExtensions extensions, std::string type,
                                   std::string subType, std::string applicationId)
    : DeviceAPIMobile(stage, extensions, std::move(type), std::move(subType), std::move(applicationId))
{
    setIdProvider(DeviceIDProvider::start<DeviceIdProviderHardId>(extensions.identifiers));
    stage.signalKeyDown.add(this, [this](scene::KeyEvent& event) { onKeyDown(event); });
}

void DeviceAPIAndroid::exit()
{
    // The game usually shuts down, and this service with it, before the delay has passed.
    extensions::Application& application = native().application;
    Loop::current().after(&application, exitDelay, [&application] { application.exit(); });
}

void DeviceAPIAndroid::onKeyDown(scene::KeyEvent& event)
{
    if (event.keyCode != Key::back)
        return;
    event.preventDefault();

    if (tapAgainToExit_ == TAPEXIT_NONE) {
        tapAgainToExit_ = TAPEXIT_SHOWN;
        showBanner("Press again to exit.", bannerSeconds, false).then(this, [this] { tapAgainToExit_ = TAPEXIT_NONE; });
        Loop::current().after(this, secondPressDelay, [this] { tapAgainToExit_ = TAPEXIT_READY; });
    } else if (tapAgainToExit_ == TAPEXIT_READY) {
        tapAgainToExit_ = TAPEXIT_EXITING;
        exit();
    }
}

} // namespace fc::multiplatform
