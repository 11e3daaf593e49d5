/*
 * Fills the layer with one view for each building of the city, sorted by depth, and paints them in
 * three passes. Each pass walks the whole tree of every view and draws only the parts of its own
 * kind.
 */
#include "game/view/city/VBuildings.h"

#include "foundation/utils/Patch.h"
#include "game/model/city/City.h"
#include "game/view/city/VBuilding.h"
#include "platform/scene/Image.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/text/TextField.h"

namespace fc::game {
namespace {

enum class Pass { buildings, decorations, texts };

/// Draws those parts of a building's view that belong to the pass.
void paintParts(scene::Painter& painter, scene::DisplayObject& part, const VBuilding& view, Pass pass)
{
    if (!part.visible() || part.isMask())
        return;
    const bool isText = dynamic_cast<scene::TextField*>(&part) != nullptr;
    const auto* group = dynamic_cast<scene::DisplayContainer*>(&part);
    // A part that cannot be split is drawn whole in one pass. That includes a group with a mask or
    // filter, which acts on all its children together, so any texts inside are drawn with the
    // decorations.
    if (isText || !group || part.mask() || part.filter()) {
        if (pass == (isText ? Pass::texts : &part == view.image.get() ? Pass::buildings : Pass::decorations))
            painter.draw(part);
        return;
    }
    // The group itself is not handed to the painter, so its beforeDraw() is called here, once in
    // each pass.
    part.beforeDraw();
    painter.within(part.transform(), scene::Rgba::of(part.color(), part.alpha()), [&] {
        for (const auto& child : group->children())
            paintParts(painter, *child, view, pass);
    });
}

} // namespace

void VBuildings::setup(const Setup& setup)
{
    patch(city_, setup.city);
    patch(getVBuildingFn_, setup.getVBuildingFn);

    removeChildren();
    for (const auto& building : city_->buildings)
        addChild(getVBuildingFn_(building));
    sortOnY();
}

void VBuildings::sortOnY()
{
    // VBuilding::moveTo() does not sort, so this has to be called again after a move.
    sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
}

void VBuildings::paint(scene::Painter& painter)
{
    for (const Pass pass : {Pass::buildings, Pass::decorations, Pass::texts})
        for (const auto& child : children())
            paintParts(painter, *child, static_cast<const VBuilding&>(*child), pass);
}

} // namespace fc::game
