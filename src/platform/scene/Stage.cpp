#include "platform/scene/Stage.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/tween/TweenClock.h"
#include "platform/scene/Host.h"
#include "platform/scene/input/InputRouter.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/render/Renderer.h"

#include <stdexcept>
#include <utility>

namespace fc::scene {
namespace {

constexpr double defaultFrameRate = 60;
// After a stall, animations go on from where they were rather than leap.
constexpr double longestFrame = 1;
// Painting the tree costs a still screen nearly all of its time, so once the picture has stood still for a while, it
// is painted only a few times a second to see whether it changed. Input and tweens end that at once.
constexpr double stillAfter = 500;
constexpr double stillRepaintPeriod = 250;

Stage* currentStage = nullptr;

} // namespace

/// Comparing two lists finds an unchanged picture, so no setter in the tree has to report a change.
struct Stage::Frames {
    Painter painter;
    DrawList painted;
    DrawList shown;
};

Stage::Stage(Window& window)
    : window_(window),
      outer_(std::exchange(currentStage, this)),
      self_(this, [](Stage*) {}),
      overlay_(std::make_shared<DisplayContainer>()),
      input_(std::make_unique<InputRouter>(*this)),
      frames_(std::make_unique<Frames>()),
      lastFrameTime_(Loop::current().runTime())
{
    stage_ = this;
    DisplayContainer::addChildAt(overlay_, 0);
    const auto changed = [this] {
        lastChange_ = Loop::current().runTime();
        if (idling_)
            setIdling(false);
    };
    window_.signalInput.add(input_.get(), [this, changed](const WindowInput& input) {
        changed();
        input_->enqueue(input);
    });
    window_.signalResized.add(input_.get(), [this, changed] {
        changed();
        signalResized.dispatch();
    });
    window_.signalExposed.add(input_.get(), [this, changed] {
        changed();
        frames_->shown.clear();
        if (renderer_)
            renderer_->pictureLost();
    });
    setFrameRate(defaultFrameRate);
    Loop::current().addSource(*this);
}

Stage::~Stage()
{
    Loop::current().removeSource(*this);
    // Objects that others still hold must not point here, and an editor must give the keyboard up.
    removeChildren();
    currentStage = outer_;
}

Stage& Stage::current()
{
    if (!currentStage)
        throw std::logic_error("There is no stage");
    return *currentStage;
}

bool Stage::exists()
{
    return currentStage != nullptr;
}

int Stage::stageWidth() const
{
    return window_.width();
}

int Stage::stageHeight() const
{
    return window_.height();
}

void Stage::setFrameRate(double framesPerSecond)
{
    frameRate_ = framesPerSecond;
    setIdling(false);
}

void Stage::setIdling(bool idling)
{
    idling_ = idling;
    const double period = idling ? stillRepaintPeriod : 1000 / frameRate_;
    frameTimer_ = Loop::current().every(input_.get(), period, [this] { runFrame(); });
}

void Stage::poll()
{
    // A tween that has just begun must not wait for the next still frame.
    if (idling_ && !isStill(Loop::current().runTime()))
        setIdling(false);
}

bool Stage::isKeyDown(int keyCode) const
{
    return input_->isKeyDown(keyCode);
}

Point Stage::pointerPosition() const
{
    return input_->pointerPosition();
}

void Stage::setRenderer(Renderer* renderer)
{
    renderer_ = renderer;
    frames_->shown.clear();
}

void Stage::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    DisplayContainer::addChildAt(std::move(child), index);
    setChildIndex(*overlay_, numChildren());
}

DisplayObject* Stage::hitTest(Point local)
{
    if (suspended())
        return overlay_->hitTest(local);
    DisplayObject* hit = DisplayContainer::hitTest(local);
    return hit || !touchable() ? hit : this;
}

bool Stage::suspended() const
{
    return host_ && !host_->isStarted();
}

void Stage::runFrame()
{
    Loop& loop = Loop::current();
    const double now = loop.runTime();
    const double elapsed = std::min((now - std::exchange(lastFrameTime_, now)) / 1000, longestFrame);

    ++frameCount_;
    input_->deliver(now / 1000);
    if (!suspended())
        dispatchEnterFrame(elapsed);
    if (host_ && host_->isStarted())
        loop.guard([this, elapsed] { host_->juggler().advanceTime(elapsed); });
    if (renderer_ && window_.active() && (!isStill(now) || now - lastPaint_ >= stillRepaintPeriod))
        draw(now);
    if (idleWhenStill && isStill(now) != idling_)
        setIdling(!idling_);
}

bool Stage::isStill(double now)
{
    if (!skipUnchangedFrames || now - lastChange_ < stillAfter)
        return false;
    const auto tweenDue = Loop::current().tweens().nextDeadline();
    return !tweenDue || *tweenDue > now + stillRepaintPeriod;
}

void Stage::dispatchEnterFrame(double elapsed)
{
    // Walking the whole tree every frame would cost a still screen more than all else, so the listeners are collected
    // again only after a change that can alter them. Plain pointers will do: whatever leaves the stage changes the
    // revision, and lives until the turn ends.
    if (listenersRevision_ != frameListenersRevision || frameListeners_.empty()) {
        frameListeners_.clear();
        // The stage's own listeners may come through a plain Signal reference, so the stage is always asked.
        frameListeners_.push_back(this);
        collectFrameListeners(*this);
        listenersRevision_ = frameListenersRevision;
    }
    for (auto* object : frameListeners_)
        if (object->stage_)
            Loop::current().guard([object, elapsed] { object->signalEnterFrame.dispatch(elapsed); });
}

void Stage::collectFrameListeners(DisplayObject& object)
{
    if (&object != this && object.signalEnterFrame.numListeners() > 0)
        frameListeners_.push_back(&object);
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children())
            collectFrameListeners(*child);
}

const DrawList& Stage::paintFrame()
{
    frames_->painted.background = backgroundColor;
    frames_->painter.paint(*this, frames_->painted, stageWidth(), stageHeight());
    return frames_->painted;
}

void Stage::draw(double now)
{
    lastPaint_ = now;
    paintFrame();
    if (skipUnchangedFrames && frames_->painted == frames_->shown)
        return;
    lastChange_ = now;
    renderer_->show(frames_->painted);
    std::swap(frames_->painted, frames_->shown);
}

} // namespace fc::scene
