/*
 * Resolves a promise at the first click on the stage that the exclusion lets pass, and then stops
 * listening.
 */
#include "ui/listeners/NextTap.h"

#include "platform/scene/Stage.h"

namespace fc::ui {

NextTap::NextTap(scene::Stage& stage, Exclusion exclude) : exclude_(std::move(exclude)), touch_(&stage)
{
    touch_.click = {this, [this] { onClick(); }};
}

NextTap::Exclusion NextTap::inside(const std::vector<const scene::DisplayObject*>& objects)
{
    // Each pointer travels with an Owner, so the predicate can outlive the objects: a dead one is
    // passed over before its pointer is used.
    std::vector<std::pair<Owner, const scene::DisplayObject*>> excluded;
    for (const auto* object : objects)
        if (object)
            excluded.emplace_back(object, object);
    return [excluded](const scene::DisplayObject& tapped) {
        return std::ranges::any_of(
            excluded, [&](const auto& entry) { return entry.first.alive() && tapped.isInside(*entry.second); });
    };
}

void NextTap::onClick()
{
    // The event is set here because this runs only from the click callback. An excluded tap
    // returns early and leaves the listener waiting.
    const scene::DisplayObject* tapped = touch_.event()->target;
    if (exclude_ && tapped && exclude_(*tapped))
        return;
    tapped_.resolve();
    dispose();
}

} // namespace fc::ui
