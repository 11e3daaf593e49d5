/*
 * Queues window input between frames, then turns it into touch, wheel, key and button events on
 * the display tree when deliver() runs. Entries are handled in the order of their arrival up to
 * the first one that has to wait, and everything behind that one waits too. A pointer entry finds
 * or makes a Touch, aims it by a hit test and sends it up a chain of strong references that was
 * listed before any listener ran. `touches_` points into `storage_`, a list, so a Touch keeps its
 * address while others come and go.
 */
#include "platform/scene/input/InputRouter.h"

#include "platform/runtime/Loop.h"
#include "platform/scene/Stage.h"
#include "platform/scene/input/Bubble.h"
#include "platform/scene/text/TextEditor.h"

#include <utility>

namespace fc::scene {
namespace {

using Action = PointerInput::Action;

// Pairs a release with its press by key code or by pointer id. The button is not compared, and
// input of two different kinds never pairs.
bool releases(const WindowInput& later, const WindowInput& earlier)
{
    const auto* keyUp = std::get_if<KeyInput>(&later);
    const auto* keyDown = std::get_if<KeyInput>(&earlier);
    if (keyUp && keyDown)
        return !keyUp->pressed && keyDown->pressed && keyUp->keyCode == keyDown->keyCode;

    const auto* up = std::get_if<PointerInput>(&later);
    const auto* down = std::get_if<PointerInput>(&earlier);
    return up && down && up->action == Action::release && down->action == Action::press && up->id == down->id;
}

bool isDown(const Touch* touch)
{
    return touch && touch->phase != TouchPhase::hover;
}

} // namespace

void InputRouter::enqueue(const WindowInput& input)
{
    const auto* pointer = std::get_if<PointerInput>(&input);
    if (!pointer || pointer->action != Action::move || !mergeMove(*pointer))
        queue_.push_back(input);
}

// A mouse may report a thousand times a second, and gestures measure their speed by the move of a whole frame.
bool InputRouter::mergeMove(const PointerInput& move)
{
    // Searches only the unbroken run of moves at the end of the queue, so no move slips past a
    // press, a release or a key. With press 1, move 1 to (5,5), move 2 queued, a move of 1 to
    // (9,9) overwrites the (5,5) in place.
    for (auto queued = queue_.rbegin(); queued != queue_.rend(); ++queued) {
        auto* earlier = std::get_if<PointerInput>(&*queued);
        if (!earlier || earlier->action != Action::move)
            return false;
        if (earlier->id == move.id) {
            earlier->position = move.position;
            return true;
        }
    }
    return false;
}

bool InputRouter::mustWait(const WindowInput& input, std::size_t position) const
{
    return std::ranges::any_of(std::span(queue_).first(position),
                               [&](const auto& earlier) { return releases(input, earlier); });
}

void InputRouter::deliver(double timestamp)
{
    timestamp_ = timestamp;
    std::size_t delivered = 0;
    // A quick double click, down up down up, takes three frames: down, then up and down, then up.
    // Without the wait, whoever looks at the state once a frame would miss the press.
    for (; delivered < queue_.size() && !mustWait(queue_[delivered], delivered); ++delivered) {
        // A copy, since a listener that causes more input to be queued may make the vector move
        // its elements.
        const WindowInput input = queue_[delivered];
        Loop::current().guard([&] { std::visit([this](const auto& typed) { handle(typed); }, input); });
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(delivered));
    updateCursor();
}

void InputRouter::handle(const PointerInput& input)
{
    // Returns before `pointerPosition_` is set, so the place last seen is kept.
    if (input.action == Action::leave)
        return leave();
    pointerPosition_ = input.position;
    if (input.action == Action::move)
        return move(input);

    // Only the left button drives touches. The touch event goes out before the button signal,
    // which reports all buttons.
    if (input.button == MouseButton::left)
        input.action == Action::press ? press(input) : release(input);
    reportButton(input);
}

void InputRouter::move(const PointerInput& input)
{
    Touch* touch = findTouch(input.id);
    // A touch that is down keeps its target wherever it goes, and is silent if it has not moved. A
    // hovering mouse is aimed anew by every move, and a finger that is not down is ignored.
    if (isDown(touch)) {
        if (touch->position != input.position)
            dispatch(*touch, TouchPhase::moved, input.position);
    } else if (input.id == PointerInput::mouse) {
        touch = touch ? touch : &addTouch(input);
        aim(*touch, stage_.hitTest(input.position));
        dispatch(*touch, TouchPhase::hover, input.position);
    }
}

void InputRouter::press(const PointerInput& input)
{
    // The release of a touch that is still down was lost.
    if (isDown(findTouch(input.id)))
        release(input);
    // The ignored finger gets no Touch, so its later moves and release find nothing to act on. Its
    // button signals still go out.
    if (!stage_.multitouch && std::ranges::any_of(touches_, isDown))
        return;
    // A mouse that rests on a control would come before the finger in every list of touches.
    if (input.id != PointerInput::mouse)
        leave();

    DisplayObject* target = stage_.hitTest(input.position);
    if (TextEditor* editor = stage_.focus(); editor && editor != target)
        editor->loseFocus();

    Touch* hovering = findTouch(input.id);
    Touch& touch = hovering ? *hovering : addTouch(input);
    aim(touch, target);
    // dispatch() takes the old position for the previous one, so without this a press would begin
    // with a movement.
    touch.position = input.position;
    dispatch(touch, TouchPhase::began, input.position);
}

void InputRouter::release(const PointerInput& input)
{
    Touch* touch = findTouch(input.id);
    if (!isDown(touch))
        return;
    dispatch(*touch, TouchPhase::ended, input.position);
    removeTouch(*touch);
    // The mouse is still there after its release. This makes a new hovering touch, aimed at what
    // lies under it now, without waiting for a move.
    if (input.id == PointerInput::mouse)
        move(input);
}

void InputRouter::leave()
{
    // A mouse that is held down keeps its touch, so a drag survives leaving. Aiming at null first
    // lets the hovered objects hear the loss.
    if (Touch* touch = findTouch(PointerInput::mouse); touch && !isDown(touch)) {
        aim(*touch, nullptr);
        removeTouch(*touch);
    }
}

void InputRouter::reportButton(const PointerInput& input)
{
    using enum MouseButtonEvent::Action;
    const bool pressed = input.action == Action::press;
    // A click needs a held button: down, up, up gives one click, after the first up.
    const bool wasHeld = std::exchange(heldButtons_[static_cast<int>(input.button)], pressed);
    stage_.signalMouseButton.dispatch({input.button, pressed ? down : up, input.position});
    if (wasHeld && !pressed)
        stage_.signalMouseButton.dispatch({input.button, click, input.position});
}

void InputRouter::handle(const WheelInput& input)
{
    // Holds the objects by strong references, as a wheel listener may remove or release them. A
    // hit on nothing leaves the chain empty, and nobody is called.
    Chain chain;
    for (auto* object = stage_.hitTest(input.position); object; object = object->parent())
        chain.push_back(object->shared_from_this());

    WheelEvent event;
    event.delta = input.notches * WheelEvent::unitsPerNotch;
    event.position = input.position;
    bubble(event, chain, &DisplayObject::signalWheel);
}

void InputRouter::handle(const KeyInput& input)
{
    KeyEvent event;
    event.target = event.currentTarget = &stage_;
    event.keyCode = input.keyCode;
    event.shiftKey = input.shift;
    event.controlKey = input.control;
    event.altKey = input.alt;

    if (input.pressed) {
        heldKeys_.insert(input.keyCode);
        stage_.signalKeyDown.dispatch(event);
        // The focus is read only now because a listener may just have changed it. Only
        // preventDefault() keeps the key from the editor; stopping the event does not.
        if (stage_.focus() && !event.defaultPrevented)
            stage_.focus()->pressKey(event);
    } else {
        heldKeys_.erase(input.keyCode);
        if (stage_.focus())
            stage_.focus()->signalKeyUp.dispatch(event);
        stage_.signalKeyUp.dispatch(event);
    }
}

void InputRouter::handle(const TextInput& input)
{
    if (stage_.focus())
        stage_.focus()->type(input.text);
}

Touch* InputRouter::findTouch(int id)
{
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : *found;
}

Touch& InputRouter::addTouch(const PointerInput& input)
{
    Touch& touch = storage_.emplace_back();
    touch.id = input.id;
    touch.position = touch.previousPosition = input.position;
    touches_.push_back(&touch);
    return touch;
}

void InputRouter::removeTouch(const Touch& touch)
{
    std::erase(touches_, &touch);
    storage_.remove_if([&](const Touch& stored) { return &stored == &touch; });
}

void InputRouter::aim(Touch& touch, DisplayObject* target)
{
    // Must run before the target changes, as it lists who was touched until now. From one button
    // to another in the same panel, only the first button and what lies between it and the panel
    // hear the loss. `chain_` has to be empty here, because listTouched() appends.
    touch.listTouched(chain_);
    touch.setTarget(target);
    dispatchLoss(touch, chain_);
}

void InputRouter::dispatch(Touch& touch, TouchPhase phase, Point position)
{
    touch.phase = phase;
    touch.previousPosition = std::exchange(touch.position, position);

    const DisplayObject* target = touch.target();
    touch.listTouched(chain_);
    TouchEvent event(touches_, timestamp_);
    // A listener that throws must not leave the touch down for ever.
    Loop::current().guard([&] { bubble(event, chain_, &DisplayObject::signalTouch); });
    // A listener may have handed the touch to another object. The old target's address can still
    // be compared, since the chain keeps that object alive.
    if (touch.target() != target)
        dispatchLoss(touch, chain_);
    chain_.clear();

    // While other touches are dispatched, this one must show neither movement nor a phase that was
    // already reported. Hover and ended stay as they are.
    touch.previousPosition = position;
    if (phase == TouchPhase::began || phase == TouchPhase::moved)
        touch.phase = TouchPhase::stationary;
}

void InputRouter::dispatchLoss(const Touch& touch, Chain& chain)
{
    // Whoever still has the touch is dropped from the chain; the rest look for it in the event and
    // find none.
    std::erase_if(chain, [&](const auto& object) { return touch.isTouching(*object); });
    TouchEvent event(touches_, timestamp_);
    Loop::current().guard([&] { bubble(event, chain, &DisplayObject::signalTouch); });
    chain.clear();
}

void InputRouter::updateCursor()
{
    const Touch* mouse = findTouch(PointerInput::mouse);
    const DisplayObject* target = mouse ? mouse->target() : nullptr;

    Cursor cursor = target && target == stage_.focus() ? Cursor::text : Cursor::arrow;
    // A hand anywhere from the target up wins over the text cursor. A target off the stage ends
    // the loop at once.
    for (const auto* object = target; object && object->stage(); object = object->parent())
        if (object->useHandCursor())
            cursor = Cursor::hand;
    if (std::exchange(cursor_, cursor) != cursor)
        stage_.window().setCursor(cursor);
}

} // namespace fc::scene
