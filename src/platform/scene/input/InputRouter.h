#pragma once

#include "platform/runtime/Window.h"
#include "platform/scene/input/Touch.h"

#include <list>
#include <set>

namespace fc::scene {

class Stage;

/// Gathers the window's input between frames, and turns it into events on the display tree.
class InputRouter : public Lifetime {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void enqueue(const WindowInput& input);
    /// Delivers one frame's input. A release waits for the next frame when its press came in this one.
    void deliver(double timestamp);

    bool isKeyDown(int keyCode) const { return heldKeys_.contains(keyCode); }
    Point pointerPosition() const { return pointerPosition_; }

private:
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;

    bool mergeMove(const PointerInput& move);
    bool mustWait(const WindowInput& input, std::size_t position) const;

    void handle(const PointerInput& input);
    void handle(const WheelInput& input);
    void handle(const KeyInput& input);
    void handle(const TextInput& input);

    void move(const PointerInput& input);
    void press(const PointerInput& input);
    void release(const PointerInput& input);
    void leave();
    void reportButton(const PointerInput& input);

    Touch* findTouch(int id);
    Touch& addTouch(const PointerInput& input);
    void removeTouch(const Touch& touch);
    /// Gives a hovering or beginning touch the object under it.
    void aim(Touch& touch, DisplayObject* target);
    void dispatch(Touch& touch, TouchPhase phase, Point position);
    /// Tells the objects of a chain that the touch has left them.
    void dispatchLoss(const Touch& touch, Chain& chain);
    void updateCursor();

    Stage& stage_;
    std::vector<WindowInput> queue_;
    std::list<Touch> storage_;
    /// Oldest first.
    std::vector<Touch*> touches_;
    Chain chain_;
    std::set<int> heldKeys_;
    std::array<bool, 3> heldButtons_{};
    Point pointerPosition_;
    double timestamp_ = 0;
    Cursor cursor_ = Cursor::arrow;
};

} // namespace fc::scene
