#pragma once

#include "platform/runtime/Loop.h"
#include "platform/scene/DisplayContainer.h"

namespace fc::inline runtime {
class Window;
}

namespace fc::scene {

class Host;
class InputRouter;
class Renderer;
class TextEditor;
struct DrawList;

/// The top of the display tree, as large as the window and measured in device pixels. It outlives reboots.
///
/// It holds two roots: the game's, which a Host puts here, and the overlay above it. Each frame delivers the input,
/// dispatches the frame events, advances the host's juggler, and draws the tree unless the picture is unchanged.
class Stage final : public DisplayContainer, private Loop::Source {
public:
    /// Becomes the current stage, and runs frames on the current loop. The window must outlive it.
    explicit Stage(Window& window);
    ~Stage() override;

    static Stage& current();
    static bool exists();

    Window& window() const { return window_; }
    int stageWidth() const;
    int stageHeight() const;
    Camera camera() const { return Camera::facing(stageWidth(), stageHeight()); }

    /// For what must show without any asset or theme. It is drawn last and takes input first.
    DisplayContainer& overlay() const { return *overlay_; }
    /// Null between two boots.
    Host* host() const { return host_; }

    Color backgroundColor = black;
    /// Whether a second finger is reported.
    bool multitouch = true;
    bool skipUnchangedFrames = true;
    /// Whether frames come only a few times a second while the picture stands still, to spare the processor. Input
    /// and tweens bring the full rate back at once. A window's stage does this; tests keep every frame.
    bool idleWhenStill = false;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);
    /// How many frames have run, drawn or not.
    long long frameCount() const { return frameCount_; }

    /// A key that is pressed and released within one frame is down for that frame.
    bool isKeyDown(int keyCode) const;
    /// Where the mouse or a finger was last seen.
    Point pointerPosition() const;
    /// The editor that has the keyboard, or null.
    TextEditor* focus() const { return focus_.lock().get(); }

    Signal<> signalResized;
    KeySignal signalKeyDown;
    KeySignal signalKeyUp;
    Signal<const MouseButtonEvent&> signalMouseButton;

    /// Without a renderer nothing is painted. It must stay alive until it is replaced.
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    /// Paints the tree as it stands. The list is valid until the next frame.
    const DrawList& paintFrame();
    /// Runs one frame. The stage's own timer calls it.
    void runFrame();

    /// Whatever is added stays under the overlay.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index) override;
    /// A point that hits nothing else hits the stage.
    DisplayObject* hitTest(Point local) override;

private:
    friend class Host;
    friend class TextEditor;
    struct Frames;

    bool suspended() const;
    void dispatchEnterFrame(double elapsed);
    void collectFrameListeners(DisplayObject& object);
    /// Nothing has changed on screen for a while, no input has come and no tween runs.
    bool isStill(double now);
    void setIdling(bool idling);
    void draw(double now);
    void poll() override;
    bool busy() const override { return false; }

    Window& window_;
    Stage* outer_;
    /// Owns nothing. It lets a touch hold the stage weakly, like any other target.
    std::shared_ptr<Stage> self_;
    std::shared_ptr<DisplayContainer> overlay_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<Frames> frames_;
    /// In the tree's order, as of `listenersRevision_`.
    std::vector<DisplayObject*> frameListeners_;
    unsigned long long listenersRevision_ = 0;
    Host* host_ = nullptr;
    std::weak_ptr<TextEditor> focus_;
    Renderer* renderer_ = nullptr;
    Subscription frameTimer_;
    double frameRate_ = 0;
    double lastFrameTime_;
    long long frameCount_ = 0;
    /// Run times of the last frame that showed something new, or of the last input, and of the last paint.
    double lastChange_ = 0;
    double lastPaint_ = 0;
    bool idling_ = false;
};

} // namespace fc::scene
