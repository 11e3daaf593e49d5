#include "platform/scene/Stage.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Host.h"
#include "platform/scene/input/InputRouter.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/render/Renderer.h"

#include <stdexcept>

namespace fc::scene {
namespace {

constexpr double defaultFrameRate = 60;
// After a stall, animations go on from where they were rather than leap.
constexpr double longestFrame = 1;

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
    window_.signalInput.add(input_.get(), [this](const WindowInput& input) { input_->enqueue(input); });
    window_.signalResized.add(input_.get(), [this] { signalResized.dispatch(); });
    window_.signalExposed.add(input_.get(), [this] { frames_->shown.clear(); });
    setFrameRate(defaultFrameRate);
}

Stage::~Stage()
{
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
    frameTimer_ = Loop::current().every(input_.get(), 1000 / framesPerSecond, [this] { runFrame(); });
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
    if (renderer_ && window_.active())
        draw();
}

void Stage::dispatchEnterFrame(double elapsed)
{
    // Plain pointers will do: whatever a listener removes lives until the turn ends.
    frameListeners_.clear();
    collectFrameListeners(*this);
    for (auto* object : frameListeners_)
        if (object->stage_)
            Loop::current().guard([object, elapsed] { object->signalEnterFrame.dispatch(elapsed); });
}

void Stage::collectFrameListeners(DisplayObject& object)
{
    if (object.signalEnterFrame.numListeners() > 0)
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

void Stage::draw()
{
    paintFrame();
    if (skipUnchangedFrames && frames_->painted == frames_->shown)
        return;
    renderer_->show(frames_->painted);
    std::swap(frames_->painted, frames_->shown);
}

} // namespace fc::scene
