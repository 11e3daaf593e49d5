/*
 * Keeps a list of objects with handlers and matches it against left clicks from the stage's mouse
 * button signal. A press records the start point; the click that follows is compared with it, and
 * then calls each item that is alive, visible and hit.
 */
#include "ui/listeners/SyncClickListener.h"

#include "foundation/log/Log.h"
#include "platform/scene/Stage.h"
#include "ui/DisplayUtils.h"

namespace fc::ui {

namespace {
Log& logger = Log::named("ui.SyncClickListener");
}

SyncClickListener::SyncClickListener(scene::Stage& stage)
{
    stage.signalMouseButton.add(this, [this](const scene::MouseButtonEvent& event) { onMouseButton(event); });
}

void SyncClickListener::addListener(scene::DisplayObject& object, Callback<> handler)
{
    logger.debug("addListener:", object.name);
    // Dead items go before the search, since a new object may have the address of one that is
    // gone. It would otherwise match the dead item and get a handler that is never called.
    std::erase_if(items_, [](const Item& item) { return !item.lifetime.alive(); });
    if (const auto known = std::ranges::find(items_, &object, &Item::object); known != items_.end())
        known->handler = std::move(handler);
    else
        items_.push_back({&object, &object, std::move(handler)});
}

void SyncClickListener::removeListener(const scene::DisplayObject& object)
{
    logger.debug("removeListener:", object.name);
    std::erase_if(items_, [&](const Item& item) { return item.object == &object; });
}

void SyncClickListener::onMouseButton(const scene::MouseButtonEvent& event)
{
    using Action = scene::MouseButtonEvent::Action;
    if (event.button != MouseButton::left)
        return;
    if (event.action == Action::down)
        startPoint_ = event.position;
    // With the default of 30, a press at (0, 0) and a click at (18, 24) are exactly 30 apart and
    // already count as a drag.
    if (event.action != Action::click || distance(event.position, startPoint_) >= dragDistance)
        return;
    // A handler may add and remove items.
    for (const Item& item : std::vector(items_)) {
        // Checked for each item in turn, because an earlier handler may have destroyed this
        // object. An item removed during the pass is still called, as the loop runs over a copy.
        if (item.lifetime.alive() && DisplayUtils::hasVisibility(*item.object) &&
            item.object->hitTest(item.object->globalToLocal(event.position))) {
            logger.debug("stage_click: item found", item.object->name);
            item.handler();
        }
    }
}

} // namespace fc::ui
