#pragma once

#include "platform/scene/DisplayContainer.h"

/// Questions about an object's place in the display tree.
namespace fc::ui::DisplayUtils {

/// Visible, not transparent and not scaled to nothing.
bool hasVisibleArea(const scene::DisplayObject& object);
/// On the stage, with a visible area all the way up.
bool hasVisibility(const scene::DisplayObject& object);

/// The ancestors, nearest first.
std::vector<scene::DisplayContainer*> getParents(const scene::DisplayObject& object);
/// A copy of the list of children, for a loop that adds or removes some.
std::vector<std::shared_ptr<scene::DisplayObject>> getChildren(const scene::DisplayContainer& container);

bool isChildOf(const scene::DisplayObject& object, const scene::DisplayObject& ancestor, bool includeSelf = true);

/// Whether the object lies in an instance of the class: `isChildOf<Button>(*event.target)`.
template <class Ancestor>
bool isChildOf(const scene::DisplayObject& object, bool includeSelf = true)
{
    for (const auto* node = includeSelf ? &object : object.parent(); node; node = node->parent())
        if (dynamic_cast<const Ancestor*>(node))
            return true;
    return false;
}

/// The object's own origin in the space of another.
Point getRelativePosition(const scene::DisplayObject& object, const scene::DisplayObject& relativeTo);

} // namespace fc::ui::DisplayUtils
