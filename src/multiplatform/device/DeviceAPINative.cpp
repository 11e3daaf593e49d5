/*
 * Answers for an installed application: orientation locks and web pages go to the extension
 * references stored at construction, while the quality level is worked out from the stage's screen
 * size. Local stores are opened under the application id, so changing that id makes them look
 * elsewhere.
 */
#include "multiplatform/device/DeviceAPINative.h"

#include "foundation/utils/LocalDataDisk.h"
#include "platform/extensions/Application.h"
#include "platform/extensions/NativeWebView.h"
#include "platform/runtime/Window.h"
#include "webview/WebView.h"

namespace fc::multiplatform {

DeviceAPINative::DeviceAPINative(scene::Stage& stage, DeviceExtensions extensions, std::string type,
                                 std::string subType, std::string applicationId)
    : DeviceAPI(stage, std::move(type), std::move(subType)),
      applicationId(std::move(applicationId)),
      extensions_(extensions)
{}

DeviceAPI::Quality DeviceAPINative::qualityLevel() const
{
    constexpr int mediumShortSide = 640;
    constexpr int mediumLongSide = 960;
    // std::minmax returns references, so the screen is held in a local that outlives them.
    const Screen screen = stage.window().screen();
    const auto [shortSide, longSide] = std::minmax(screen.width, screen.height);
    // 600x900 is low and 600x1024 medium. 640x960 is also medium, because high needs a long side
    // above 960, as in 640x1136.
    if (shortSide < mediumShortSide && longSide < mediumLongSide)
        return QUALITY_LOW;
    return shortSide >= mediumShortSide && longSide > mediumLongSide ? QUALITY_HIGH : QUALITY_MEDIUM;
}

std::shared_ptr<LocalData> DeviceAPINative::getLocalData(const std::string& name)
{
    return std::make_shared<LocalDataDisk>(name, applicationId);
}

void DeviceAPINative::lockInPortraitOrientation()
{
    native().application.lockOrientation(extensions::Application::Orientation::portrait);
}

void DeviceAPINative::lockInLandscapeOrientation()
{
    native().application.lockOrientation(extensions::Application::Orientation::landscape);
}

Promise<> DeviceAPINative::showWebView(const std::string& url, int width, int height)
{
    // Both sides must be positive: 800x0 gives no viewport, just like the defaults.
    const auto viewport = width > 0 && height > 0 ? std::optional(Point(width, height)) : std::nullopt;
    const auto view =
        display::UIContainer::open<display::WebView>(stage, native().application.createWebView(), viewport);
    const Deferred<> closed;
    // Connected before loading starts, so no close is missed; the handler keeps its own copy of
    // the deferred.
    view->signalClosed.addOnce(this, [closed] { closed.resolve(); });
    view->load(url);
    return closed.promise();
}

} // namespace fc::multiplatform
