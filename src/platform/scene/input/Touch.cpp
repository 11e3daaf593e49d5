/*
 * Answers which objects a touch belongs to, from a trail of weak references taken when its target
 * was set. InputRouter lists its event chains by the same trail that isTouching() and the
 * TouchEvent queries consult.
 */
#include "platform/scene/input/Touch.h"

#include "platform/scene/DisplayContainer.h"

namespace fc::scene {

Point Touch::getLocation(const DisplayObject& space) const
{
    return space.globalToLocal(position);
}

Point Touch::getPreviousLocation(const DisplayObject& space) const
{
    return space.globalToLocal(previousPosition);
}

Point Touch::getMovement(const DisplayObject& space) const
{
    // Both points go through the object's present transformation, so its own motion since the last
    // event does not count.
    return getLocation(space) - getPreviousLocation(space);
}

void Touch::setTarget(DisplayObject* target)
{
    // A null target leaves the trail empty, and the touch then touches nothing.
    trail_.clear();
    for (; target; target = target->parent())
        trail_.push_back(target->weak_from_this());
}

DisplayObject* Touch::nearestOnStage() const
{
    for (const auto& held : trail_)
        if (const auto object = held.lock(); object && object->stage())
            return object.get();
    return nullptr;
}

bool Touch::isTouching(const DisplayObject& object) const
{
    const auto within = [&](const DisplayObject* touched) { return touched && touched->isInside(object); };
    // When a row is taken out of its list, the first test still finds the row, the second the
    // list.
    return within(target()) || within(nearestOnStage());
}

void Touch::listTouched(std::vector<std::shared_ptr<DisplayObject>>& out) const
{
    // Does nothing while the target is on the stage; the second loop then lists everything, so no
    // object appears twice.
    for (auto* object = target(); object && !object->stage(); object = object->parent())
        if (auto held = object->weak_from_this().lock())
            out.push_back(std::move(held));
    for (auto* object = nearestOnStage(); object; object = object->parent())
        out.push_back(object->shared_from_this());
}

Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    for (Touch* touch : touches)
        if ((!phase || touch->phase == phase) && touch->isTouching(object))
            return touch;
    return nullptr;
}

void TouchEvent::getTouches(const DisplayObject& object, std::vector<Touch*>& out) const
{
    out.clear();
    for (Touch* touch : touches)
        if (touch->isTouching(object))
            out.push_back(touch);
}

bool TouchEvent::interactsWith(const DisplayObject& object) const
{
    return std::ranges::any_of(
        touches, [&](const Touch* touch) { return touch->phase != TouchPhase::ended && touch->isTouching(object); });
}

} // namespace fc::scene
