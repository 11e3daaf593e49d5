/*
 * Keeps a container's child list in step with each child's parent and stage pointers, and tells
 * listeners about the changes. Adding first detaches the child from its old parent, then inserts
 * it, passes the stage down its subtree and dispatches the signals; removing dispatches first and
 * detaches afterwards, so listeners still find the child in place. As a listener may move or
 * remove the same child, the code checks the parent again after dispatching. Bounds, hits and
 * painting walk the same list, hits from the top down.
 */
#include "platform/scene/DisplayContainer.h"

#include "platform/runtime/Loop.h"
#include "platform/scene/render/Painter.h"

#include <stdexcept>

namespace fc::scene {

DisplayContainer::~DisplayContainer()
{
    // Children that someone else still holds outlive the container, so their back pointers are
    // cleared here. No removal signals are sent.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        if (child->stage_)
            setStage(*child, nullptr);
    }
}

void DisplayContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child || isInside(*child))
        throw std::invalid_argument("A container can hold neither nothing nor itself");
    if (child->parent_ == this)
        return setChildIndex(*child, index);

    child->removeFromParent();
    // A listener of the removal may have given the child yet another parent.
    while (child->parent_)
        child->parent_->DisplayContainer::removeChildAt(child->parent_->getChildIndex(*child));

    // The index is clamped only now, because listeners of the removal may have changed this list.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    setStage(*child, stage_);
    child->signalAdded.dispatch();
    // The stage is already set when signalAdded runs. Its listener may have taken the child away
    // again, and then the stage is not announced from here.
    if (child->parent_ == this && stage_)
        announce(*child, &DisplayObject::signalAddedToStage);
}

void DisplayContainer::removeChildAt(int index, bool dispose)
{
    if (index < 0 || index >= numChildren())
        return;
    // This copy keeps the child alive after the list has let go of it, for the calls below.
    const auto child = children_[index];
    if (Loop::exists())
        Loop::current().releaseLater(child);

    // A listener may remove the child itself, which must not be announced a second time.
    if (!child->leaving_) {
        // The destructor lowers the flag even when a listener throws; otherwise later removals of
        // this child would stay silent.
        struct Leaving {
            bool& flag;
            ~Leaving() { flag = false; }
        } const leaving{child->leaving_ = true};
        child->signalRemoved.dispatch();
        if (stage_)
            announce(*child, &DisplayObject::signalRemovedFromStage);
    }

    // Erased by pointer, as listeners may have shifted the indices or given the child another
    // parent.
    if (child->parent_ == this) {
        std::erase(children_, child);
        child->parent_ = nullptr;
        setStage(*child, nullptr);
    }
    if (dispose)
        child->dispose();
}

void DisplayContainer::removeChild(const DisplayObject& child, bool dispose)
{
    if (child.parent_ == this)
        removeChildAt(getChildIndex(child), dispose);
}

void DisplayContainer::removeChildren(bool dispose)
{
    // Works on a copy, since listeners can change the list; removeChild skips those that have
    // already left.
    for (const auto& child : std::vector(children_))
        removeChild(*child, dispose);
}

int DisplayContainer::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void DisplayContainer::setChildIndex(const DisplayObject& child, int index)
{
    if (child.parent_ != this)
        return;
    const auto from = children_.begin() + getChildIndex(child);
    const auto to = children_.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from != to && stage_)
        ++frameListenersRevision;
    // The others shift by one and keep their order: in A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void DisplayContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore)
{
    // An insertion sort. Equal children keep their order as long as drawnBefore returns false for
    // them, and the revision rises only when two really swap.
    for (std::size_t sorted = 1; sorted < children_.size(); ++sorted)
        for (std::size_t i = sorted; i > 0 && drawnBefore(*children_[i], *children_[i - 1]); --i) {
            std::swap(children_[i], children_[i - 1]);
            if (stage_)
                ++frameListenersRevision;
        }
}

Rect DisplayContainer::getBounds(const DisplayObject* space) const
{
    if (children_.empty())
        return boundsOf({}, space);
    Rect result = children_.front()->getBounds(space);
    for (std::size_t i = 1; i < children_.size(); ++i)
        result = result.united(children_[i]->getBounds(space));
    return result;
}

DisplayObject* DisplayContainer::hitTest(Point local)
{
    if (!acceptsHit(local))
        return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[i];
        if (!child.visible_ || !child.touchable_ || child.isMask())
            continue;
        // A tilted child needs the camera's matrix; for others the inverse of their own transform
        // will do. With no inverse the child cannot be hit.
        const auto toChild = child.isTilted() ? tryMatrixTo(&child) : child.transform().flattened().inverse();
        if (auto* hit = toChild ? child.hitTest(toChild->apply(local)) : nullptr)
            return touchGroup_ ? this : hit;
    }
    return nullptr;
}

void DisplayContainer::paint(Painter& painter)
{
    // Goes by index and reads the size each time, so a list that changes during a draw leaves no
    // dangling iterator.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->isMask())
            painter.draw(*children_[i]);
}

void DisplayContainer::dispose()
{
    for (const auto& child : std::vector(children_))
        child->dispose();
    DisplayObject::dispose();
}

// Stops where the stage already matches, which relies on a whole subtree sharing the stage of its
// top node.
void DisplayContainer::setStage(DisplayObject& object, Stage* stage)
{
    if (object.stage_ == stage)
        return;
    ++frameListenersRevision;
    object.stage_ = stage;
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children_)
            setStage(*child, stage);
}

void DisplayContainer::announce(DisplayObject& object, Signal<> DisplayObject::*signal)
{
    // The listeners are gathered first: a child that one of them adds hears of the stage through its own adding.
    std::vector<std::shared_ptr<DisplayObject>> listening;
    const auto gather = [&](const auto& self, DisplayObject& node) -> void {
        if ((node.*signal).numListeners() > 0)
            listening.push_back(node.shared_from_this());
        if (const auto* container = node.asContainer())
            for (const auto& child : container->children_)
                self(self, *child);
    };
    gather(gather, object);

    // Parents come before their children. Nodes that an earlier listener took off the stage are
    // skipped; in a removal the stage is still set, because removeChildAt clears it after this
    // call.
    for (const auto& node : listening)
        if (node->stage_)
            ((*node).*signal).dispatch();
}

} // namespace fc::scene
