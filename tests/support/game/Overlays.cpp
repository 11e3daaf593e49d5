#include "support/game/Overlays.h"

#include "foundation/utils/StringUtils.h"
#include "game/CMain.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/help/VAdvise.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCUI.h"
#include "minigames/MiniGameUI.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "ui/DisplayUtils.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Button.h"

#include <fmt/format.h>

namespace fc::test {
namespace {

using scene::DisplayContainer;
using scene::DisplayObject;

/// Less than this on either axis is a touch, not a cover: bubbles point at their targets.
constexpr double touch = 4;

struct Figure {
    Rect bounds;
    const DisplayObject* object;
    std::string what;
};

struct Overlay {
    const DisplayObject* object;
    Rect bounds;
    std::string what;
    /// What it points at, and may touch.
    Rect target;
    /// Where the screen's figures are looked for.
    std::vector<const DisplayObject*> beneath;
};

Rect inRoot(const DisplayObject& object, const Rect& local, const DisplayObject& root)
{
    const Point a = root.globalToLocal(object.localToGlobal({local.x, local.y}));
    const Point b = root.globalToLocal(object.localToGlobal({local.right(), local.bottom()}));
    return Rect::fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

/// The part of the bounds that the masks of the object and its ancestors let through.
Rect shownPart(const DisplayObject& object, Rect bounds, const DisplayObject& root)
{
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (node->mask())
            bounds = bounds.intersected(node->mask()->getBounds(&root));
    return bounds;
}

std::string describe(const DisplayObject& object, const std::string& text = {})
{
    const std::string named = object.name.empty() ? std::string("?") : object.name;
    return text.empty() ? named : fmt::format("{} \"{}\"", named, text);
}

void collect(const DisplayObject& node, const DisplayObject& root, const std::vector<const DisplayObject*>& skipped,
             std::vector<Figure>& figures)
{
    if (!ui::DisplayUtils::hasVisibleArea(node) || std::ranges::find(skipped, &node) != skipped.end())
        return;
    if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
        const std::string label = button->label ? button->label->text() : "";
        figures.push_back({shownPart(node, node.getBounds(&root), root), &node, describe(node, label)});
        return;
    }
    if (const auto* text = dynamic_cast<const scene::TextField*>(&node)) {
        if (!StringUtils::trim(text->text()).empty())
            figures.push_back(
                {shownPart(node, inRoot(node, text->textBounds(), root), root), &node, describe(node, text->text())});
        return;
    }
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&node))
        for (const auto& child : container->children())
            collect(*child, root, skipped, figures);
}

bool covers(const Rect& over, const Rect& under)
{
    const Rect common = over.intersected(under);
    return common.width > touch && common.height > touch;
}

} // namespace

std::vector<std::string> coveredByOverlays(game::CMain& cmain)
{
    auto& root = cmain.cui->root();
    const game::VUI* shell = cmain.vcui->vui.get();
    std::vector<Overlay> overlays;
    const std::vector<const DisplayObject*> pages = {shell ? shell->views.get() : nullptr, root.layerDialogs.get()};
    const std::vector<const DisplayObject*> screen = {root.layerViews.get(), root.layerControls.get(),
                                                      root.layerDialogs.get()};
    const auto add = [&](const DisplayObject* object, const std::string& what, Rect target,
                         const std::vector<const DisplayObject*>& beneath) {
        if (object && ui::DisplayUtils::hasVisibility(*object))
            overlays.push_back({object, object->getBounds(&root), what, target, beneath});
    };

    if (shell && !shell->sideChat->open())
        add(shell->sideChat->button.get(), "the chat's handle", {}, pages);
    if (shell)
        add(shell->help.get(), "the advice bubble", {}, pages);
    // A callout that follows its target is the tooltip of what the player's finger or mouse is on, and goes with it.
    for (const auto& child : root.layerCallouts->children())
        if (const auto* callout = dynamic_cast<const ui::Callout*>(child.get()); !callout || !callout->follow())
            add(child.get(), "a callout", {}, screen);
    if (const auto& tutorial = cmain.cui->tutorial; tutorial && ui::DisplayUtils::hasVisibility(*tutorial)) {
        std::vector<const DisplayObject*> beneath = screen;
        beneath.push_back(root.layerCallouts.get());
        // A step without a target is a message over the darkened screen, as a dialog is; its buttons still keep off
        // its text.
        const Rect zone = inRoot(*tutorial, tutorial->zone(), root);
        const bool pointed = !tutorial->zone().empty();
        for (const char* part : {"plate", "enter", "next"})
            for (const auto& child : tutorial->children())
                if (child->name == part && (pointed || child->name != "plate"))
                    add(child.get(), std::string("the tutorial's ") + part, zone,
                        pointed ? beneath : std::vector<const DisplayObject*>{tutorial->label.get()});
        if (pointed)
            add(tutorial->arrow.get(), "the tutorial's arrow", zone, beneath);
        else
            for (Overlay& overlay : overlays)
                if (overlay.object->parent() == tutorial.get())
                    overlay.target = {};
        for (Overlay& overlay : overlays)
            if (pointed && overlay.object->parent() == tutorial.get() && overlay.object->name != "plate")
                overlay.beneath.push_back(tutorial->label.get());
    }

    std::vector<const DisplayObject*> skipped;
    for (const Overlay& overlay : overlays)
        skipped.push_back(overlay.object);
    std::vector<std::string> found;
    for (const Overlay& overlay : overlays) {
        std::vector<Figure> figures;
        for (const DisplayObject* layer : overlay.beneath)
            if (layer)
                collect(*layer, root, skipped, figures);
        for (const Figure& figure : figures) {
            // The subject of a lesson lies in its zone, at which the arrow points.
            if (!overlay.target.empty() && covers(overlay.target, figure.bounds))
                continue;
            if (ui::DisplayUtils::isChildOf(*figure.object, *overlay.object) ||
                ui::DisplayUtils::isChildOf(*overlay.object, *figure.object))
                continue;
            if (covers(overlay.bounds, figure.bounds))
                found.push_back(fmt::format("{} at ({:.0f}, {:.0f}, {:.0f} x {:.0f}) covers {}", overlay.what,
                                            overlay.bounds.x, overlay.bounds.y, overlay.bounds.width,
                                            overlay.bounds.height, figure.what));
        }
    }
    return found;
}

} // namespace fc::test
