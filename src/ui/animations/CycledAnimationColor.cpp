#include "ui/animations/CycledAnimationColor.h"

#include "platform/scene/DisplayContainer.h"
#include "platform/scene/text/TextField.h"

namespace fc::ui {
namespace {

/// A plain container is drawn in no colour of its own, so its children are looked at; anything else is coloured
/// itself, and what lies inside it keeps its colour.
void collect(scene::DisplayObject& object, std::vector<scene::DisplayObject*>& found)
{
    auto* container = dynamic_cast<scene::DisplayContainer*>(&object);
    if (!container || dynamic_cast<scene::TextField*>(&object)) {
        found.push_back(&object);
        return;
    }
    for (const auto& child : container->children())
        collect(*child, found);
}

} // namespace

CycledAnimationColor::CycledAnimationColor(const std::vector<scene::DisplayObject*>& targets, scene::Color fromColor,
                                           scene::Color toColor, double time, EaseFunction ease)
    : CycledAnimation(tint(coloured(targets), fromColor), tint(coloured(targets), toColor), time, ease)
{}

std::vector<scene::DisplayObject*> CycledAnimationColor::coloured(const std::vector<scene::DisplayObject*>& targets)
{
    std::vector<scene::DisplayObject*> found;
    for (scene::DisplayObject* target : targets)
        collect(*target, found);
    return found;
}

TweenProperties CycledAnimationColor::tint(const std::vector<scene::DisplayObject*>& objects, scene::Color end)
{
    TweenProperties properties;
    for (scene::DisplayObject* object : objects)
        properties.append(prop::color(
            *object, "color", [object] { return object->color(); },
            [object](unsigned color) { object->setColor(color); }, end));
    return properties;
}

} // namespace fc::ui
