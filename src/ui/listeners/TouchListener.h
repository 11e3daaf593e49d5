#pragma once

#include "platform/scene/DisplayObject.h"

namespace fc::ui {

/// Turns the touches on one object into a gesture: down, moves, up, and then either a click or the end of a drag.
/// Only the first finger counts. Points and distances are in the target's own space.
///
/// Its owner keeps it as a member: `TouchListener touch_{this};`, then `touch_.click = {this, [this] { open(); }};`.
class TouchListener : public Lifetime {
public:
    explicit TouchListener(scene::DisplayObject* target = nullptr) { listen(target); }
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;

    /// Follows another object, or none. A gesture under way carries over.
    void listen(scene::DisplayObject* target);
    /// These two hear the whole stage, wherever the pointer is.
    void listenWheel(bool enabled = true);
    void listenRightMiddle(bool enabled = true);
    void dispose();

    bool isDragging() const { return gesture_ == Gesture::drag; }
    Point startPoint() const { return startPoint_; }
    Point stopPoint() const { return stopPoint_; }
    /// The last move.
    Point movement() const { return movement_; }
    /// The length of the path so far.
    double distance() const { return distance_; }
    /// In seconds.
    double duration() const { return (stopTime_ - startTime_) / 1000; }
    double speed() const { return duration() > 0 ? distance_ / duration() : 0; }

    /// The event being handled and its touches on the target. Outside the callbacks they are null and empty.
    scene::TouchEvent* event() const { return event_; }
    const std::vector<scene::Touch*>& touches() const { return touches_; }

    /// A longer path makes the tap a drag.
    double dragDistance = 30;

    /// Every event, hovering included.
    Callback<> any;
    Callback<> down, stationary, move, up;
    Callback<> click, dragStart, dragStop;
    /// Another object has taken the touch, or kept its end to itself: no `up` will come.
    Callback<> cancel;
    Callback<> middleClick, middleDown, middleUp, rightClick, rightDown, rightUp;
    Callback<void(double delta)> wheel;

private:
    enum class Gesture { none, tap, drag };

    void onTouch(scene::TouchEvent& event, const scene::DisplayObject& target);
    void follow(const scene::Touch& touch, const scene::DisplayObject& target);
    void onMouseButton(const scene::MouseButtonEvent& event);
    void endGesture();

    Gesture gesture_ = Gesture::none;
    Point startPoint_;
    Point stopPoint_;
    Point movement_;
    double distance_ = 0;
    double startTime_ = 0;
    double stopTime_ = 0;
    scene::TouchEvent* event_ = nullptr;
    std::vector<scene::Touch*> touches_;
    Subscription touchSubscription_;
    Subscription wheelSubscription_;
    Subscription buttonSubscription_;
};

} // namespace fc::ui
