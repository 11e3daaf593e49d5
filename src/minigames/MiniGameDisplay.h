#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "platform/runtime/Signal.h"
#include "ui/Spacing.h"

namespace fc::scene {
class Host;
}

namespace fc::minigames {

class VMiniGameDisplayRoot;

/// Owns the game's share of the stage. It turns the screen into the design space in which views are laid out, and
/// pauses the game while the application is in the background.
class MiniGameDisplay : public MiniGameController {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    explicit MiniGameDisplay(MiniGame& game);
    ~MiniGameDisplay() override;

    /// The sizes that the game was designed for. Without any, a design unit is a pixel.
    std::vector<Size> sizes;
    bool enableMultitouch = false;
    bool skipUnchangedFrames = false;
    bool showStats = false;
    /// Milliseconds in the background after which the game is shut down.
    double exitTime = 600000;

    /// The design space: the design size along the axis that limits the fit, and more along the other.
    int width = 0;
    int height = 0;
    /// Pixels for each design unit, the smaller of hScale and vScale.
    double scale = 1;
    double hScale = 1;
    double vScale = 1;
    /// The safe area, in design units.
    ui::Spacing spacing;
    /// Both follow every update: the first in design units, the second in pixels.
    Signal<double, double> signalResized;
    Signal<double, double> signalResizedStage;

    /// Both are null until setup().
    std::shared_ptr<VMiniGameDisplayRoot> root;
    std::unique_ptr<scene::Host> instance;

    /// Follows the screen's size from now on.
    void init();
    /// Puts the root on the stage and starts the frames.
    Promise<> setup();
    /// Fulfils once the root exists.
    Promise<> promise() const { return ready_.promise(); }
    /// Releases the assets and the root, for good.
    Promise<> stop();
    bool stopped() const { return stopped_; }
    /// Shuts the game down, and leaves the application where the device allows that.
    void exit();
    /// Does nothing: the display goes on until stop().
    void dispose() override {}

    /// Describes the GPU driver. Empty while nothing is drawn.
    std::string driverInfo() const;

    bool fullscreenAllowed() const;
    bool fullscreen() const;
    void setFullscreen(bool fullscreen);

protected:
    virtual void setupDisplay();
    virtual void updateScreen();
    virtual void onDeactivate();
    virtual void onActivate();
    virtual void pause();
    virtual void resume();

private:
    Size fit(double screenWidth, double screenHeight);
    void awaitDeactivation();

    Deferred<> ready_;
    Subscription exitTimer_;
    bool stopped_ = false;
};

} // namespace fc::minigames
