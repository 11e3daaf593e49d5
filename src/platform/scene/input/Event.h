#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Signal.h"

#include <map>

namespace fc::scene {

class DisplayObject;

/// Something that travels from listener to listener, and from its target up to the stage, until it is stopped.
class Event {
public:
    /// The object that the event was dispatched on, and the one whose listeners are being called.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;

    /// The other listeners of the current object still hear the event; its ancestors do not.
    void stopPropagation() { stopped_ = true; }
    /// Nobody else hears the event.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    bool stopped() const { return stopped_; }
    bool stoppedAtOnce() const { return stoppedAtOnce_; }

private:
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
};

struct WheelEvent : Event {
    static constexpr double unitsPerNotch = 3;

    /// Positive away from the player.
    double delta = 0;
    /// On the stage.
    Point position;
};

struct KeyEvent : Event {
    /// See Key.
    int keyCode = 0;
    bool shiftKey = false;
    bool controlKey = false;
    bool altKey = false;
    bool defaultPrevented = false;

    /// Keeps the key from the text editor.
    void preventDefault() { defaultPrevented = true; }
};

/// A button of the mouse anywhere on the stage. A finger counts as the left button.
struct MouseButtonEvent {
    /// A click follows the release of a button that was pressed on the stage.
    enum class Action { down, up, click };

    MouseButton button = MouseButton::left;
    Action action = Action::down;
    Point position;
};

/// A signal that honours Event::stopImmediatePropagation(). The listener takes the event or nothing.
template <class E>
class EventSignal {
public:
    template <class F>
    Subscription add(Owner owner, F&& listener)
    {
        return signal_.add(std::move(owner), [call = optionally<E&>(std::forward<F>(listener))](E& event) {
            if (!event.stoppedAtOnce())
                call(event);
        });
    }

    void dispatch(E& event) { signal_.dispatch(event); }
    void removeAll() { signal_.removeAll(); }
    int numListeners() const { return signal_.numListeners(); }

private:
    Signal<E&> signal_;
};

/// Listeners of a higher priority hear a key first; those of one priority hear it in the order of their adding.
class KeySignal {
public:
    template <class F>
    Subscription add(Owner owner, F&& listener, int priority = 0)
    {
        return byPriority_[priority].add(std::move(owner), std::forward<F>(listener));
    }

    void dispatch(KeyEvent& event)
    {
        for (auto& [priority, signal] : byPriority_)
            signal.dispatch(event);
    }

private:
    std::map<int, EventSignal<KeyEvent>, std::greater<>> byPriority_;
};

} // namespace fc::scene
