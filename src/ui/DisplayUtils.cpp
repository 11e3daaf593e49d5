/*
 * Answers questions about visibility, ancestry and position by walking parent links or asking the
 * display object itself, without changing the tree.
 */
#include "ui/DisplayUtils.h"

#include "platform/scene/Stage.h"

namespace fc::ui::DisplayUtils {

using scene::DisplayObject;

bool hasVisibleArea(const DisplayObject& object)
{
    return object.visible() && object.alpha() > 0 && object.scaleX() != 0 && object.scaleY() != 0;
}

bool hasVisibility(const DisplayObject& object)
{
    // A single hidden, transparent or zero-scaled ancestor hides the object, so the walk starts at
    // the object and goes up to the root.
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (!hasVisibleArea(*node))
            return false;
    // A tree that is visible throughout may still be detached from the stage.
    return object.stage() != nullptr;
}

std::vector<scene::DisplayContainer*> getParents(const DisplayObject& object)
{
    std::vector<scene::DisplayContainer*> parents;
    for (auto* parent = object.parent(); parent; parent = parent->parent())
        parents.push_back(parent);
    return parents;
}

std::vector<std::shared_ptr<DisplayObject>> getChildren(const scene::DisplayContainer& container)
{
    return container.children();
}

bool isChildOf(const DisplayObject& object, const DisplayObject& ancestor, bool includeSelf)
{
    // With includeSelf off, an object is not its own child.
    return object.isInside(ancestor) && (includeSelf || &object != &ancestor);
}

Point getRelativePosition(const DisplayObject& object, const DisplayObject& relativeTo)
{
    // Maps the point (0, 0) of the object through the matrix between the two spaces, so scale and
    // rotation on the way count too.
    return object.matrixTo(&relativeTo).apply(Point{});
}

} // namespace fc::ui::DisplayUtils
