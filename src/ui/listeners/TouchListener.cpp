/*
 * Feeds an object's touch events through a small state machine: a press starts a tap, a long
 * enough path turns it into a drag, and the release ends it with a click or a drag stop. onTouch()
 * publishes the event and its touches for the length of the callbacks, and follow() advances the
 * gesture by the first touch. Wheel and other mouse buttons come from the current stage through
 * subscriptions of their own. Any callback may destroy the listener, so members are touched after
 * one only once an Owner says it is alive.
 */
#include "ui/listeners/TouchListener.h"

#include "platform/runtime/Loop.h"
#include "platform/scene/Stage.h"

namespace fc::ui {

using scene::TouchPhase;

namespace {

/// Runs a step when the scope ends, even by an exception, unless a callback has destroyed the listener by then.
template <class Step>
struct Finally {
    Owner listener;
    Step step;

    ~Finally()
    {
        if (listener.alive())
            step();
    }
};
template <class Step>
Finally(const Lifetime*, Step) -> Finally<Step>;

} // namespace

void TouchListener::listen(scene::DisplayObject* target)
{
    // Cancelled before the null check, so a null target simply stops the listening.
    touchSubscription_.cancel();
    if (target)
        touchSubscription_ =
            target->signalTouch.add(this, [this, target](scene::TouchEvent& event) { onTouch(event, *target); });
}

void TouchListener::listenWheel(bool enabled)
{
    wheelSubscription_.cancel();
    if (enabled)
        wheelSubscription_ =
            scene::Stage::current().signalWheel.add(this, [this](scene::WheelEvent& event) { wheel(event.delta); });
}

void TouchListener::listenRightMiddle(bool enabled)
{
    buttonSubscription_.cancel();
    if (enabled)
        buttonSubscription_ = scene::Stage::current().signalMouseButton.add(
            this, [this](const scene::MouseButtonEvent& event) { onMouseButton(event); });
}

void TouchListener::dispose()
{
    listen(nullptr);
    listenWheel(false);
    listenRightMiddle(false);
}

void TouchListener::onTouch(scene::TouchEvent& event, const scene::DisplayObject& target)
{
    // A callback may dispatch the touch again, which comes back here.
    const Finally restore{this, [this, outer = event_, &target] {
                              event_ = outer;
                              touches_.clear();
                              if (outer)
                                  outer->getTouches(target, touches_);
                          }};
    event_ = &event;
    event.getTouches(target, touches_);
    any();
    // The liveness is read from the local guard, as the listener's own members may be gone by now.
    if (!restore.listener.alive())
        return;
    if (!touches_.empty() && touches_.front()->phase != TouchPhase::hover) {
        follow(*touches_.front(), target);
    } else if (gesture_ != Gesture::none) {
        // The gesture is ended first, so isDragging() is already false and distance() is 0 inside
        // `cancel`. Without a gesture under way, hovering or an empty list cancels nothing.
        endGesture();
        cancel();
    }
}

void TouchListener::follow(const scene::Touch& touch, const scene::DisplayObject& target)
{
    const Owner self = this;
    switch (touch.phase) {
    case TouchPhase::hover: break;
    case TouchPhase::began:
        gesture_ = Gesture::tap;
        distance_ = 0;
        startTime_ = Loop::current().runTime();
        startPoint_ = stopPoint_ = touch.getLocation(target);
        movement_ = {};
        down();
        break;
    case TouchPhase::stationary:
        movement_ = {};
        stationary();
        break;
    case TouchPhase::moved:
        movement_ = touch.getMovement(target);
        stopPoint_ = touch.getLocation(target);
        stopTime_ = Loop::current().runTime();
        // This sums the path, not the straight distance: 20 to the right and 15 back make 35,
        // which is a drag at the default limit although the finger is only 5 from its start.
        distance_ += movement_.length();
        // Checked only while the gesture is a tap, so `dragStart` comes once per gesture, ahead of
        // the `move` of the same event.
        if (gesture_ == Gesture::tap && distance_ > dragDistance) {
            gesture_ = Gesture::drag;
            dragStart();
        }
        if (self.alive())
            move();
        break;
    case TouchPhase::ended: {
        // Ends the gesture after `up` and the final callback, even if one throws, so they can
        // still read isDragging() and distance().
        const Finally end{this, [this] { endGesture(); }};
        stopPoint_ = touch.getLocation(target);
        stopTime_ = Loop::current().runTime();
        up();
        // With no gesture, either the press did not begin here or `up` has already led to its end;
        // neither gives a click.
        if (self.alive() && gesture_ != Gesture::none)
            (isDragging() ? dragStop : click)();
        break;
    }
    }
}

void TouchListener::onMouseButton(const scene::MouseButtonEvent& event)
{
    // The left button is left to the touch events.
    if (event.button == MouseButton::left)
        return;
    const bool middle = event.button == MouseButton::middle;
    switch (event.action) {
    case scene::MouseButtonEvent::Action::down: (middle ? middleDown : rightDown)(); break;
    case scene::MouseButtonEvent::Action::up: (middle ? middleUp : rightUp)(); break;
    case scene::MouseButtonEvent::Action::click: (middle ? middleClick : rightClick)(); break;
    }
}

void TouchListener::endGesture()
{
    gesture_ = Gesture::none;
    distance_ = 0;
}

} // namespace fc::ui
