#include "support/game/Overlays.h"

#include "game/CMain.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/help/VAdvise.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCUI.h"
#include "minigames/MiniGameUI.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "platform/scene/text/TextField.h"
#include "ui/DisplayUtils.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Button.h"
#include "ui/layouts/Clearance.h"

#include <fmt/format.h>

namespace fc::test {
namespace {

using scene::DisplayContainer;
using scene::DisplayObject;

struct Overlay {
    const DisplayObject* object;
    Rect bounds;
    std::string what;
    /// What it points at, and may touch.
    Rect target;
    /// Where the screen's figures are looked for.
    std::vector<const DisplayObject*> beneath;
    /// What it lies under, or what is its own.
    std::vector<const DisplayObject*> except = {};
};

/// A chooser that the player opens, such as the formations', offers controls of its own and goes at the next tap: what
/// it lies over waits under it, as under a dialog.
bool holdsControls(const DisplayObject& node)
{
    if (dynamic_cast<const ui::Button*>(&node))
        return true;
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&node))
        return std::ranges::any_of(container->children(), [](const auto& child) { return holdsControls(*child); });
    return false;
}

std::string describe(const DisplayObject& object)
{
    std::string what = object.name.empty() ? std::string("?") : object.name;
    if (const auto* text = dynamic_cast<const scene::TextField*>(&object))
        what += " \"" + text->text() + '"';
    else if (const auto* button = dynamic_cast<const ui::Button*>(&object); button && button->label)
        what += " \"" + button->label->text() + '"';
    return what;
}

} // namespace

std::vector<std::string> coveredByOverlays(game::CMain& cmain)
{
    auto& root = cmain.cui->root();
    const game::VUI* shell = cmain.vcui->vui.get();
    std::vector<Overlay> overlays;
    // The shell lies under the dialogs, so its own overlays can cover only what lies under the shell: its pages, its
    // corner buttons and the city. Its header and menu lie over them.
    const std::vector<const DisplayObject*> views = {root.layerViews.get()};
    const std::vector<const DisplayObject*> shellOver =
        shell ? std::vector<const DisplayObject*>{shell->header.get(), shell->menu.get()}
              : std::vector<const DisplayObject*>{};
    const std::vector<const DisplayObject*> screen = {root.layerViews.get(), root.layerControls.get(),
                                                      root.layerDialogs.get()};
    const auto add = [&](const DisplayObject* object, const std::string& what, Rect target,
                         const std::vector<const DisplayObject*>& beneath,
                         const std::vector<const DisplayObject*>& except = {}) {
        if (object && ui::DisplayUtils::hasVisibility(*object))
            overlays.push_back({object, object->getBounds(&root), what, target, beneath, except});
    };

    if (shell && !shell->sideChat->open())
        add(shell->sideChat->button.get(), "the chat's handle", {}, views, shellOver);
    if (shell)
        add(shell->help.get(), "the advice bubble", {}, views, shellOver);
    // A callout that follows its target is the tooltip of what the player's finger or mouse is on, and goes with it.
    for (const auto& child : root.layerCallouts->children())
        if (const auto* callout = dynamic_cast<const ui::Callout*>(child.get());
            !callout || (!callout->follow() && !holdsControls(*callout)))
            add(child.get(), "a callout", {}, screen);
    // An error toast tells of what the player did in a dialog, over it; over a page, it lies over the page.
    const bool inDialog = !root.layerDialogs->views.empty();
    for (const auto& layer : root.layerModal->children())
        if (layer->name == "errors")
            for (const auto& toast : static_cast<const DisplayContainer&>(*layer).children())
                if (const auto* text = dynamic_cast<const scene::TextField*>(toast.get());
                    text && ui::DisplayUtils::hasVisibility(*text))
                    overlays.push_back({text,
                                        ui::Clearance::inSpace(*text, text->textBounds(), root),
                                        "an error toast",
                                        {},
                                        {inDialog ? root.layerDialogs.get() : root.layerViews.get()}});
    if (const auto& tutorial = cmain.cui->tutorial; tutorial && ui::DisplayUtils::hasVisibility(*tutorial)) {
        std::vector<const DisplayObject*> beneath = screen;
        beneath.push_back(root.layerCallouts.get());
        // A step without a target is a message over the darkened screen, as a dialog is; its buttons still keep off
        // its text.
        const Rect zone = ui::Clearance::inSpace(*tutorial, tutorial->zone(), root);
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
        std::vector<const DisplayObject*> except = skipped;
        except.insert(except.end(), overlay.except.begin(), overlay.except.end());
        ui::Clearance clearance(root, overlay.beneath, except);
        // The subject of a lesson lies in its zone, at which the arrow points; the zone takes in a picture that rises
        // out of it, as the player sees it as the subject's.
        if (!overlay.target.empty())
            clearance.leaveOut(overlay.target);
        for (const auto& figure : clearance.figures()) {
            if (ui::DisplayUtils::isChildOf(*overlay.object, *figure.object))
                continue;
            if (ui::Clearance::overlaps(overlay.bounds, figure.bounds))
                found.push_back(fmt::format("{} at ({:.0f}, {:.0f}, {:.0f} x {:.0f}) covers {}{}", overlay.what,
                                            overlay.bounds.x, overlay.bounds.y, overlay.bounds.width,
                                            overlay.bounds.height, figure.picture ? "the picture of " : "",
                                            describe(*figure.object)));
        }
    }
    return found;
}

} // namespace fc::test
