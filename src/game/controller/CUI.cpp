/*
 * Puts views, dialogs, error toasts and flying icons on the layers of the display. insertView and
 * removeView are a pair: the first keeps the subscription that sizes a view, under the address of
 * that view, and the second takes it out and cancels it. For a flight, fly() resolves both places
 * to points of the root, gives each icon its own timeline and gathers these in one, whose end
 * fulfils the promise.
 */
#include "game/controller/CUI.h"

#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"
#include "foundation/promise/DelayTween.h"
#include "foundation/utils/MathUtils.h"
#include "game/CMain.h"
#include "game/controller/CMember.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/tween/Timeline.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"

namespace fc::game {

namespace {

Log& logger = Log::named("game.controller.CUI");

/// The icon bursts away from its destination, swings round and spins into it.
std::shared_ptr<Timeline> flight(ui::Image& icon, Point from, Point to)
{
    constexpr double duration = 1.2;
    // The spread is up to 0.7 of a half turn, 126 degrees, to either side, so the icons of one
    // flight fan out.
    const double direction =
        MathUtils::angle(to.x, to.y, from.x, from.y) + MathUtils::randomNumber(-0.7, 0.7) * MathUtils::PI;
    const Point burst = from + Point{std::cos(direction), std::sin(direction)} * 140;
    icon.setPosition(from.x, from.y);
    icon.setAlpha(0);
    icon.setScale(0);

    auto timeline = Timeline::make({.onComplete = {&icon, [&icon] { icon.removeFromParent(true); }}});
    // The inserted tweens end with the main one: the shrinking runs from 0.7 to 1.2 s, and the
    // icon vanishes between 1.19 and 1.2 s. A change of the duration has to move them too.
    timeline
        ->to(duration, {prop::bezier(icon, {burst, (from + to) * 0.5, to}), prop::rotation(icon, 2 * MathUtils::PI)},
             {.ease = Ease::linear})
        .insert(Tween::to(0.2, {prop::alpha(icon, 1), prop::scale(icon, 1)}), 0)
        .insert(Tween::to(0.5, prop::scale(icon, 0.5), {.ease = Ease::quartIn}), 0.7)
        .insert(Tween::to(0.01, prop::alpha(icon, 0)), 1.19);
    return timeline;
}

} // namespace

CUI::CUI(CMain& cmain, std::function<std::shared_ptr<ErrorPresenter>()> createErrors)
    : MiniGameUI(cmain), cmain(cmain), createErrors_(std::move(createErrors))
{}

void CUI::insertView(const std::shared_ptr<ui::Container>& view, int index)
{
    scene::DisplayContainer& layer = *root().layerViews;
    layer.addChildAt(view, index < 0 ? layer.numChildren() : index);
    resizes_[view.get()] = fillDisplay(*view);
}

void CUI::removeView(const std::shared_ptr<ui::Container>& view)
{
    if (!view)
        return;
    root().layerViews->removeChild(*view);
    // A view without an entry gives an empty handle, and there is nothing to cancel.
    if (auto resize = resizes_.extract(view.get()))
        resize.mapped().cancel();
}

void CUI::sizeAndShow(const std::shared_ptr<minigames::VMiniGameDialog>& dialog)
{
    theme().dialogAutoSize(*dialog);
    showDialog(dialog, true);
}

void CUI::showErrorMessage(const Err& error)
{
    logger.info("showErrorMessage", error);
    if (!verrors_)
        verrors_ = createErrors_();
    verrors_->show(error);
}

void CUI::addLangOptions(minigames::VMiniGameOptionsDialog& dialog)
{
    const auto rename = theme().createOptionsButton(game.lang->t("lib.members.edit.optionButton"));
    rename->name = "rename";
    dialog.addOption(rename, {this, [this] { return cmain.cmember->changePseudo(); }});
    MiniGameUI::addLangOptions(dialog);
}

Point CUI::locate(const Place& place) const
{
    if (const auto* point = std::get_if<Point>(&place))
        return *point;
    const auto* object = std::get_if<const scene::DisplayObject*>(&place);
    // The bounds are taken in the root's space, so objects from different parents can be compared.
    // A null object counts as no place at all: on a display of 800 by 600 both give (400, 300).
    return object && *object ? (*object)->getBounds(&root()).center() : Point{width() / 2.0, height() / 2.0};
}

Promise<> CUI::fly(const std::string& type, int quantity, Place from, Place to)
{
    // Both ends are found once, before the first icon is made, so a flight keeps its course if an
    // object moves later.
    const Point start = locate(from), end = locate(to);
    const auto flights = Timeline::make();
    for (int i = 0; i < quantity; ++i) {
        const auto icon = root().layerModal->add<ui::Image>(game.assets->getAtlasTexture("ui", "icons/icon_" + type));
        icon->centerPivot();
        icon->setTouchable(false);
        // With starts spread over 0.6 s and flights of 1.2 s, the last icon lands at most 1.8 s
        // after the first possible start.
        flights->insert(flight(*icon, start, end), MathUtils::randomNumber(0, 0.6));
    }
    return delayTween(flights);
}

} // namespace fc::game
