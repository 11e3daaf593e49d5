/*
 * Fits the game to the screen and runs its display through background, return and shutdown. Each
 * resize or turn of the device picks a design size, derives the scale and the logical width and
 * height from it, then tells the root and the listeners. On native devices deactivation and
 * activation take turns, each arming the listener for the other. Leaving stops the frames and
 * starts an exit timer, which coming back in time cancels. init() can run before the root exists,
 * and setupDisplay() repeats the update once it does.
 */
#include "minigames/MiniGameDisplay.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameSound.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Host.h"
#include "platform/scene/Stage.h"
#include "platform/scene/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameDisplay");

using Size = MiniGameDisplay::Size;

// Two width to height ratios closer than this count as the same shape.
constexpr double sameRatio = 0.01;
constexpr double resumeDelay = 10;

double areaOf(Size size)
{
    // Converted before multiplying, so that large sizes cannot overflow an integer.
    return static_cast<double>(size.width) * size.height;
}

double ratioOf(Size size)
{
    return static_cast<double>(size.width) / size.height;
}

/// Of the sizes whose shape is nearest to the screen's, the one nearest to it in area.
Size nearestSize(std::vector<Size> sizes, double screenWidth, double screenHeight)
{
    // Works on its own copy of the list, which must not be empty. Smallest first, so that the
    // search below settles on the smallest size of a matching shape.
    std::ranges::stable_sort(sizes, {}, areaOf);
    const auto shapeGap = [&](Size size) { return std::abs(screenWidth / screenHeight - ratioOf(size)); };
    auto shape = std::ranges::find_if(sizes, [&](Size size) { return shapeGap(size) < sameRatio; });
    // No size has the screen's shape, so the closest shape is taken instead.
    if (shape == sizes.end())
        shape = std::ranges::min_element(sizes, {}, shapeGap);
    logger.debug("screen: best ratio", fmt::format("{}x{}", shape->width, shape->height));

    // The ratio is copied before erasing, which makes the iterator invalid. The chosen size always
    // stays, so the list cannot become empty here.
    std::erase_if(sizes, [ratio = ratioOf(*shape)](Size size) { return std::abs(ratioOf(size) - ratio) >= sameRatio; });
    std::string candidates;
    for (const Size size : sizes)
        candidates += fmt::format("{}{}x{}", candidates.empty() ? "" : " ", size.width, size.height);
    logger.debug("screen: all ratios", candidates);
    // For a 1920x1080 screen with 1024x768, 640x360 and 1280x720 on offer, the first falls out by
    // shape and 1280x720 wins by area.
    return std::ranges::min(sizes, {}, [&](Size size) { return std::abs(areaOf(size) - screenWidth * screenHeight); });
}

} // namespace

MiniGameDisplay::MiniGameDisplay(MiniGame& game) : MiniGameController(game) {}

MiniGameDisplay::~MiniGameDisplay() = default;

void MiniGameDisplay::init()
{
    game.stage.signalResized.add(this, [this] { updateScreen(); });
    game.external.device()->signalOrientationChanged.add(this, [this] { updateScreen(); });
    // Gives the scale and the sizes their first values without waiting for a signal.
    updateScreen();
}

Promise<> MiniGameDisplay::setup()
{
    setupDisplay();
    return promise();
}

void MiniGameDisplay::setupDisplay()
{
    logger.info("setupDisplay");
    game.stage.multitouch = enableMultitouch;
    game.stage.skipUnchangedFrames = skipUnchangedFrames;
    root = std::make_shared<VMiniGameDisplayRoot>();
    instance = std::make_unique<scene::Host>(game.stage, root);
    instance->setShowStats(showStats);
    instance->start();

    logger.info("displayRootCreated:", driverInfo());
    // The root exists only now, so this repeated update is what gives it its scale.
    updateScreen();
    if (game.external.device()->isNative())
        awaitDeactivation();
    // Comes last, so that whoever waits for the display finds the root scaled and the host
    // started.
    ready_.resolve();
}

std::string MiniGameDisplay::driverInfo() const
{
    return game.stage.renderer() ? game.stage.renderer()->driverDescription() : std::string();
}

void MiniGameDisplay::updateScreen()
{
    const auto& device = *game.external.device();
    // A window can be dragged down to nothing.
    const double screenWidth = std::max(1.0, device.getWidth());
    const double screenHeight = std::max(1.0, device.getHeight());
    // Must come before the insets, which are divided by the scale that it sets.
    const Size design = fit(screenWidth, screenHeight);

    // Turns screen units into the game's own: at a scale of 2, an inset of 44 becomes 22.
    const ui::Spacing insets = device.getSpacing();
    spacing.paddingL = toInt32(insets.paddingL * (1 / scale));
    spacing.paddingR = toInt32(insets.paddingR * (1 / scale));
    spacing.paddingT = toInt32(insets.paddingT * (1 / scale));
    spacing.paddingB = toInt32(insets.paddingB * (1 / scale));
    logger.info(fmt::format("screen: {}x{} => {}x{} ({}x{}) | {:.2f} {:.2f} {:.2f}", screenWidth, screenHeight, width,
                            height, design.width, design.height, scale, hScale, vScale));

    // A failing listener is logged and does not break the resize, though the dispatches after it
    // are left out.
    try {
        if (root)
            root->setScale(scale);
        // Listeners of this signal get the logical size, those of the next one the screen's own.
        signalResized.dispatch(width, height);
        signalResizedStage.dispatch(screenWidth, screenHeight);
    } catch (...) {
        logger.error("updateScreen: failed", Err::fromException(std::current_exception()));
    }
}

Size MiniGameDisplay::fit(double screenWidth, double screenHeight)
{
    // With no design sizes, or in fullscreen, one logical unit equals one screen unit.
    if (sizes.empty() || (fullscreenAllowed() && fullscreen())) {
        scale = hScale = vScale = 1;
        width = toInt32(screenWidth);
        height = toInt32(screenHeight);
        return {};
    }

    const Size design = nearestSize(sizes, screenWidth, screenHeight);
    hScale = screenWidth / design.width;
    vScale = screenHeight / design.height;
    // The smaller factor keeps the whole design visible, and the other axis gains room. For
    // 1024x768 on 1920x1080 the factors are 1.875 and 1.40625, so the height stays 768 and the
    // width grows to 1366, rounded up from 1365.33.
    scale = std::min(hScale, vScale);
    // Dividing by the scale instead would let a rounding error add a unit.
    width = vScale < hScale ? toInt32(std::ceil(screenWidth * design.height / screenHeight)) : design.width;
    height = vScale < hScale ? design.height : toInt32(std::ceil(screenHeight * design.width / screenWidth));
    return design;
}

// Listens for one signal only. onActivate() arms it again, so a repeated deactivation in the
// background does not start a second timer.
void MiniGameDisplay::awaitDeactivation()
{
    game.external.device()->signalDeactivated.addOnce(this, [this] { onDeactivate(); });
}

void MiniGameDisplay::onDeactivate()
{
    logger.info("onDeactivate");
    game.external.device()->signalActivated.addOnce(this, [this] { onActivate(); });
    game.sounds->silence();
    // Leaves the game if it is not activated again within exitTime.
    exitTimer_ = Loop::current().after(this, exitTime, [this] { exit(); });
    pause();
}

void MiniGameDisplay::onActivate()
{
    logger.info("onActivate");
    awaitDeactivation();
    exitTimer_.cancel();
    // The frames start a little later, and resume() checks again whether they still should.
    Loop::current().after(this, resumeDelay, [this] { resume(); });
}

void MiniGameDisplay::pause()
{
    logger.info("pause");
    instance->stop();
}

void MiniGameDisplay::resume()
{
    logger.info("resume");
    game.sounds->unsilence();
    // A new deactivation during resumeDelay has set the timer again. The host then stays stopped
    // until the next activation.
    const bool inBackgroundAgain = exitTimer_.active();
    if (!inBackgroundAgain)
        instance->start();
}

Promise<> MiniGameDisplay::stop()
{
    // A second call fulfils at once, even if the first is still purging.
    if (std::exchange(stopped_, true))
        return resolved();

    logger.info("stop");
    // Also drops the exit timer and the resize listeners. It has to precede the purge, whose
    // handler would otherwise be dropped too.
    dropCallbacks();
    // The views linger while the assets are purged, and must not call their disposed controllers.
    if (instance)
        instance->stop();
    return game.assets->purge().then(this, [this] {
        if (instance)
            instance->dispose();
    });
}

void MiniGameDisplay::exit()
{
    logger.info("exit");
    // The booter shuts down first, and the device is asked to exit only where it can.
    game.booter->shutdown().after(this, [this] {
        if (game.external.device()->canExit())
            game.external.device()->exit();
    });
}

bool MiniGameDisplay::fullscreenAllowed() const
{
    return !game.external.device()->isNative();
}

bool MiniGameDisplay::fullscreen() const
{
    return game.stage.window().fullscreen();
}

void MiniGameDisplay::setFullscreen(bool fullscreen)
{
    if (!fullscreenAllowed())
        return;
    try {
        game.stage.window().setFullscreen(fullscreen);
        // Reached only if the window has accepted the change. Fullscreen runs at 30 frames a
        // second, a window at 60.
        game.stage.setFrameRate(fullscreen ? 30 : 60);
    } catch (const std::exception& error) {
        logger.error("fullscreen:", error.what());
    }
}

} // namespace fc::minigames
