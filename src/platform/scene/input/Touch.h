#pragma once

#include "platform/scene/input/Event.h"

#include <optional>
#include <span>
#include <vector>

namespace fc::scene {

/// `stationary` is a finger that rests while another one causes the event.
enum class TouchPhase { hover, began, moved, stationary, ended };

/// One finger, or the mouse. Its target is the object under it when it began, wherever it goes afterwards.
class Touch {
public:
    int id = PointerInput::mouse;
    TouchPhase phase = TouchPhase::hover;
    /// On the stage.
    Point position;
    Point previousPosition;

    Point getLocation(const DisplayObject& space) const;
    Point getPreviousLocation(const DisplayObject& space) const;
    Point getMovement(const DisplayObject& space) const;

    /// Null once the object is destroyed.
    DisplayObject* target() const { return trail_.empty() ? nullptr : trail_.front().lock().get(); }
    /// Hands the rest of the gesture to another object, which may be hidden. The objects that lose the touch get one
    /// more event, in which they find no touch.
    void setTarget(DisplayObject* target);

    /// Whether the target is this object or lies inside it. A target that leaves the stage in mid-gesture, as a
    /// recycled row does, still counts as inside its former ancestors, so they see the gesture to its end.
    bool isTouching(const DisplayObject& object) const;
    /// Appends every object that the touch is touching, from the target upwards.
    void listTouched(std::vector<std::shared_ptr<DisplayObject>>& out) const;

private:
    DisplayObject* nearestOnStage() const;

    /// The target, then the ancestors that it had when it was chosen.
    std::vector<std::weak_ptr<DisplayObject>> trail_;
};

/// One touch has changed. The event lists all current touches, oldest first, and is valid only while it is dispatched.
class TouchEvent : public Event {
public:
    TouchEvent(std::span<Touch* const> touches, double timestamp) : touches(touches), timestamp(timestamp) {}

    std::span<Touch* const> touches;
    /// In seconds. All events of one frame have the same.
    double timestamp;

    /// The first touch on the object or inside it, or null.
    Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    /// Refills `out` with the touches on the object or inside it.
    void getTouches(const DisplayObject& object, std::vector<Touch*>& out) const;
    /// Whether the object is touched or hovered over by a touch that has not ended.
    bool interactsWith(const DisplayObject& object) const;
};

} // namespace fc::scene
