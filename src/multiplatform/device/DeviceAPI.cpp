/*
 * Turns the window's activation events into one active state with signals, measures the screen,
 * and opens alerts, choices and banners as overlays on the stage. Window events pass through
 * setActive(), which filters out repeats before anything is dispatched. The size queries read the
 * window or stage afresh on each call, so they follow a change of screen. Several methods are
 * plain fallbacks that a derived device overrides.
 */
#include "multiplatform/device/DeviceAPI.h"

#include "display/Alert.h"
#include "display/Banner.h"
#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Window.h"
#include "ui/Spacing.h"

#include <fmt/format.h>

namespace fc::multiplatform {

using display::Alert;
using display::UIContainer;

namespace {

Log& logger = Log::named("multiplatform.DeviceAPI");

constexpr double alertWidth = 400;
constexpr double alertHeight = 200;
constexpr double selectHeight = 100;

} // namespace

// An empty subtype takes over the type, so "a" with "" gives "a" for both. The member is read
// because the parameter has already been moved from, and this works only while type is declared
// before subType.
DeviceAPI::DeviceAPI(scene::Stage& stage, std::string type, std::string subType)
    : type(std::move(type)),
      subType(subType.empty() ? std::string(this->type) : std::move(subType)),
      stage(stage),
      idProvider_(DeviceIDProvider::start<DeviceIDProvider>())
{
    stage.window().signalDeactivated.add(this, [this] { setActive(false); });
    stage.window().signalActivated.add(this, [this] { setActive(true); });
}

void DeviceAPI::setExternal(ExternalAPI* external)
{
    ExternalBaseAPI::setExternal(external);
    // The facade's default device has no type and is linked without a log entry.
    if (type.empty())
        return;
    const Screen screen = stage.window().screen();
    logger.info("type:", type, "os:", System::os(), "version:", System::version(),
                "screen:", fmt::format("{}x{}@{}dpi", screen.width, screen.height, screenDpi()),
                "qualityLevel:", static_cast<int>(qualityLevel()));
}

void DeviceAPI::dispose()
{
    // A change of state after this point no longer reaches the listeners registered before it.
    signalActivated.removeAll();
    signalDeactivated.removeAll();
    signalOrientationChanged.removeAll();
    ExternalBaseAPI::dispose();
}

void DeviceAPI::setActive(bool active)
{
    // The new state is stored before the dispatch, so listeners that ask active() get the current
    // answer. A second activation in a row finds the old value equal and dispatches nothing.
    if (std::exchange(active_, active) != active)
        (active ? signalActivated : signalDeactivated).dispatch();
}

double DeviceAPI::screenDpi() const
{
    const double dpi = stage.window().screen().dpi;
    // A screen that reports zero or less gets the default density, which also keeps screenInches()
    // from dividing by zero.
    return dpi > 0 ? dpi : Screen().dpi;
}

double DeviceAPI::screenInches() const
{
    const Screen screen = stage.window().screen();
    // The diagonal in pixels over the density: 1920 by 1080 at 96 dpi is about 2203 / 96, or 22.9
    // inches.
    return std::hypot(screen.width, screen.height) / screenDpi();
}

bool DeviceAPI::isTabletScreen() const
{
    // Inches of diagonal. 1280 by 800 at 160 dpi gives about 9.4, a tablet; 1920 by 1080 at 440
    // dpi gives about 5, which is not.
    constexpr double smallestTablet = 6;
    return screenInches() >= smallestTablet;
}

double DeviceAPI::getWidth() const
{
    return stage.stageWidth();
}

double DeviceAPI::getHeight() const
{
    return stage.stageHeight();
}

ui::Spacing DeviceAPI::getSpacing() const
{
    return {};
}

std::shared_ptr<LocalData> DeviceAPI::getLocalData(const std::string& name)
{
    // Each call makes a new object, even for a name asked for before, so callers that want to
    // share one must pass it around.
    return std::make_shared<LocalData>(name);
}

void DeviceAPI::goToStore()
{
    logger.warn("goToStore: abstract");
}

void DeviceAPI::openUrl(const std::string& url)
{
    // The address may carry the login code, so it is not logged.
    if (!stage.window().openUrl(url))
        logger.warn("openUrl: the browser did not open");
}

Promise<> DeviceAPI::showWebView(const std::string& url, int, int)
{
    // The fallback ignores the requested size and resolves at once, without waiting for the
    // browser page to be closed.
    logger.error("showWebView: default, openUrl");
    openUrl(url);
    return resolved();
}

Promise<> DeviceAPI::showAlert(const std::string& text, const std::string& title, const std::string& button,
                               bool isModal)
{
    const std::string caption = button.empty() ? "OK" : button;
    // The modal flag is only logged here; the overlay opens the same way for both values.
    logger.info("showAlert:", text, title, caption, isModal);
    return UIContainer::open<Alert>(stage, alertWidth, alertHeight)->show(text, title, caption);
}

Promise<bool> DeviceAPI::showConfirm(const std::string& text, const std::string& title, const std::string& accept,
                                     const std::string& reject)
{
    logger.info("showConfirm:", text, title, accept, reject);
    return UIContainer::open<Alert>(stage, alertWidth, alertHeight)->showConfirm(text, title, accept, reject);
}

Promise<std::string> DeviceAPI::showSelect(const std::vector<std::string>& options, const std::string& text,
                                           const std::string& title)
{
    // The options are copied into a Value list only so that the logger can print them.
    logger.info("showSelect:", Value::List(options.begin(), options.end()), text, title);
    return UIContainer::open<Alert>(stage, alertWidth, selectHeight)->showOptions(options, text, title);
}

Promise<> DeviceAPI::showBanner(const std::string& text, double seconds, bool clickToHide)
{
    logger.info("showBanner:", text, seconds, clickToHide);
    return UIContainer::open<display::Banner>(stage)->show(text, seconds, clickToHide);
}

} // namespace fc::multiplatform
