#include "game/view/tutorial/VTutorial.h"

#include "foundation/utils/MathUtils.h"
#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/view/city/VBuilding.h"
#include "game/view/theme/Theme.h"
#include "game/view/tutorial/VKeyboard.h"
#include "game/view/tutorial/VThumbs.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/layouts/Clearance.h"
#include "ui/text/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fc::game {

namespace {

using Gesture = minigames::TutorialOptions::Gesture;

constexpr scene::Color plateColor = 0x0B1F45;
constexpr double darkAlpha = 0.8;
/// The manager stands this high above the screen's bottom edge.
constexpr double feet = 40;
/// The share of the screen's height, from the bottom, that he may fill when he stands on the left.
constexpr double lowerShare = 0.4;
/// The share of the manager's picture, from its top, that his face takes.
constexpr double faceShare = 0.4;
/// Between the text and the edges of its plate.
constexpr Point plateBorder{14, 10};
constexpr double pulseScale = 1.1;
constexpr double pulseTime = 0.8;
/// The Continue button's centre stands at least this far below the screen's middle.
constexpr double enterDrop = 150;
/// Between the places that the text tries when the one that the layout gave it covers the screen.
constexpr double plateStep = 20;
/// How many clear places the text tries for one where the arrow is clear as well.
constexpr std::size_t plateTries = 40;

bool shown(const std::shared_ptr<scene::DisplayObject>& extra)
{
    return extra && extra->visible();
}

} // namespace

VTutorial::VTutorial(CMain& cmain)
    : ViewContext(cmain),
      character_(add<ui::Image>(theme().texture("tuto/manager", "ui2"))),
      plate_(add<scene::Quad>(1, 1, plateColor)),
      tapToContinue_(addChild(theme().createText())),
      tapPulse_(*tapToContinue_, 1, pulseScale, pulseTime)
{
    character_->name = "manager";
    character_->setTouchable(false);
    plate_->name = "plate";
    plate_->setTouchable(false);
    plate_->setAlpha(0.95);
    tapToContinue_->name = "tapToContinue";
    tapToContinue_->setTouchable(false);
    tapToContinue_->setWidth(400);
    tapToContinue_->setText(lang().t("tutorial.tapToContinue"));
    tapToContinue_->setPivot(half(tapToContinue_->width()), half(tapToContinue_->height()));

    keys_.down = {this, [this] {
                      if (!keys_.isKeyDown(Key::space))
                          return;
                      keys_.listen(nullptr);
                      endStep();
                  }};
}

void VTutorial::setup(const minigames::TutorialOptions& step)
{
    VMiniGameTutorial::setup(step);
    hideExtras();
    touchCatcher->setVisible(!step.noTouchCatcher);
    tapToContinue_->setAlpha(0);
    tapPulse_.play();
    frames_.listen(step.target.empty() ? nullptr : this);
}

void VTutorial::cleanup()
{
    hideExtras();
    tapPulse_.stop();
    frames_.listen(nullptr);
    VMiniGameTutorial::cleanup();
}

void VTutorial::hideExtras()
{
    keys_.listen(nullptr);
    enterPulse_.reset();
    if (const auto fade = std::exchange(tapFade_, {}))
        fade->kill();
    for (const Object& extra : std::initializer_list<Object>{enterButton_, keyboard_, thumbs_})
        if (extra)
            extra->setVisible(false);
}

bool VTutorial::endsOnTap() const
{
    const auto* gesture = std::get_if<Gesture>(&options.trigger);
    return gesture && *gesture == Gesture::tap;
}

void VTutorial::update()
{
    if (labelWidth_ == 0)
        labelWidth_ = label->width();
    label->setWidth(labelWidth_);
    // The layout lays the arrow across at its full size.
    arrow->setRotation(0);
    arrow->setScaleY(1);
    const bool dark = endsOnTap() && !shown(keyboard_) && !shown(thumbs_);
    for (const Object& strip : overlays)
        strip->setAlpha(dark ? darkAlpha : theme().tutorialOverlayAlpha);
    layOutExtras();
    VMiniGameTutorial::update();
    layOutCharacter();
    layOutPlate();
    keepClear();
    placeEnter();
}

// The text and the arrow go where they cover none of the buttons and texts of the screen beneath, other than the
// lesson's subject in the zone, nor each other: each keeps the place that the layout gave it while that is clear, and
// else takes the nearest clear one. Where no place is clear, each takes the one that covers least.
void VTutorial::keepClear()
{
    if (zone().empty() || !parent() || !parent()->parent())
        return;
    std::vector<const scene::DisplayObject*> beneath;
    for (const auto& layer : parent()->parent()->children()) {
        if (layer.get() == parent())
            break;
        beneath.push_back(layer.get());
    }
    ui::Clearance clearance(*this, beneath);
    clearance.leaveOut(zone());
    // What a building of the town produces rises from it now and then, and is left in view.
    for (const scene::DisplayObject* layer : beneath)
        addProductions(*layer, clearance);
    // The text speaks of the figures and pictures of an open dialog, so it leaves the whole dialog in view.
    ui::Clearance forText = clearance;
    for (const auto& view : cmain.cui->root().layerDialogs->views)
        if (view->visible())
            forText.add(view->getBounds(this).inflated(margin, margin));
    // The manager says it, so it leaves his face in view.
    if (character_->visible()) {
        const Rect manager = character_->getBounds(this);
        forText.add({manager.x, manager.y, manager.width, manager.height * faceShare});
    }

    const std::vector<ArrowPlace> arrows = arrowPlaces();
    std::vector<Rect> arrowBounds;
    for (const ArrowPlace& place : arrows)
        arrowBounds.push_back(place.bounds);
    const auto arrowBeside = [&](const Rect& text) {
        ui::Clearance withText = clearance;
        withText.add(text);
        const std::size_t chosen = withText.clearest(arrowBounds);
        return std::pair{chosen, !withText.covers(arrowBounds[chosen])};
    };

    // Where no place is clear for the text, it is wrapped narrower and tried again; where none is clear then either,
    // it keeps its width and takes the place that covers least.
    Rect laid;
    std::vector<Rect> plates;
    std::optional<std::size_t> text;
    for (const double share : {1.0, 0.8, 0.64, 1.0}) {
        label->setWidth(labelWidth_ * share);
        layOutPlate();
        laid = {plate_->x(), plate_->y(), plate_->width(), plate_->height()};
        plates = platePlaces(laid);
        std::size_t tried = 0;
        for (std::size_t i = 0; i < plates.size() && tried < plateTries; ++i) {
            if (forText.covers(plates[i]))
                continue;
            ++tried;
            text = text.value_or(i);
            if (arrowBeside(plates[i]).second) {
                text = i;
                break;
            }
        }
        if (text)
            break;
    }
    const Rect chosen = plates[text.value_or(forText.clearest(plates))];
    label->setPosition(label->x() + chosen.x - laid.x, label->y() + chosen.y - laid.y);
    plate_->setPosition(chosen.x, chosen.y);
    placeArrow(arrows[arrowBeside(chosen).first]);
}

void VTutorial::addProductions(const scene::DisplayObject& node, ui::Clearance& clearance) const
{
    if (!node.visible())
        return;
    if (dynamic_cast<const VBuilding*>(&node))
        return clearance.add(ui::Clearance::inSpace(node, VBuilding::productionArea(), *this));
    if (const auto* container = dynamic_cast<const scene::DisplayContainer*>(&node))
        for (const auto& child : container->children())
            addProductions(*child, clearance);
}

std::vector<Rect> VTutorial::platePlaces(const Rect& laid) const
{
    std::vector<Rect> places{laid};
    const auto add = [&](double x, double y) {
        const Rect place{x, y, laid.width, laid.height};
        if (x >= 0 && y >= 0 && place.right() <= w() && place.bottom() <= h() &&
            !ui::Clearance::overlaps(place, zone()))
            places.push_back(place);
    };
    // Across the zone, then beside it, and then anywhere, the nearest to the zone first.
    const bool below = laid.y >= zone().bottom();
    add(laid.x, below ? zone().y - margin - laid.height : zone().bottom() + margin);
    const double gap = arrowSize().x + margin;
    const double middle = zoneCenter().y - half(laid.height);
    add(zone().right() + gap, middle);
    add(zone().x - gap - laid.width, middle);
    std::vector<Rect> anywhere;
    for (double y = margin; y + laid.height <= h() - margin; y += plateStep)
        for (double x = margin; x + laid.width <= w() - margin; x += plateStep)
            anywhere.push_back({x, y, laid.width, laid.height});
    const auto gapToZone = [this](const Rect& place) {
        const double dx = std::max({0.0, zone().x - place.right(), place.x - zone().right()});
        const double dy = std::max({0.0, zone().y - place.bottom(), place.y - zone().bottom()});
        return std::hypot(dx, dy);
    };
    std::ranges::stable_sort(anywhere, {}, gapToZone);
    for (const Rect& place : anywhere)
        add(place.x, place.y);
    return places;
}

Point VTutorial::arrowSize() const
{
    const Rect own = arrow->getBounds(arrow.get());
    return {own.width, own.height};
}

// First along the side that the layout gave it, from the middle outwards; then from above and below the zone, the
// side that faces the screen's centre first; then from the other side; and where none is clear, the same places for a
// smaller arrow. The bobbing takes it a tenth further out.
std::vector<VTutorial::ArrowPlace> VTutorial::arrowPlaces() const
{
    const Point size = arrowSize();
    const Point centre = zoneCenter();
    const Rect screen{0, 0, static_cast<double>(w()), static_cast<double>(h())};
    const auto inside = [&](const Rect& place) {
        return place.x >= screen.x && place.y >= screen.y && place.right() <= screen.right() &&
               place.bottom() <= screen.bottom();
    };
    std::vector<ArrowPlace> places;
    const bool fromRight = arrow->scaleX() < 0;
    const bool aboveFirst = centre.y >= half(h());
    for (const double scale : {1.0, 0.75, 0.5}) {
        const double reach = 1.1 * size.x * scale, thickness = size.y * scale;
        const auto along = [&](double middle, double extent) {
            std::vector<double> offsets{middle};
            for (double step = half(thickness); step < half(extent); step += half(thickness))
                offsets.insert(offsets.end(), {middle + step, middle - step});
            return offsets;
        };
        const auto sideways = [&](bool right, bool always) {
            for (const double y : along(centre.y, zone().height)) {
                const ArrowPlace place{
                    .tip = {right ? zone().right() : zone().x, y},
                    .rotation = 0,
                    .scaleX = right ? -scale : scale,
                    .scale = scale,
                    .bounds = right ? Rect{zone().right(), y - half(thickness), reach, thickness}
                                    : Rect{zone().x - reach, y - half(thickness), reach, thickness},
                };
                if (always || inside(place.bounds))
                    places.push_back(place);
                always = false;
            }
        };
        const auto upright = [&](bool fromAbove) {
            for (const double x : along(centre.x, zone().width)) {
                const ArrowPlace place{
                    .tip = {x, fromAbove ? zone().y : zone().bottom()},
                    .rotation = fromAbove ? MathUtils::PI_2 : -MathUtils::PI_2,
                    .scaleX = scale,
                    .scale = scale,
                    .bounds = fromAbove ? Rect{x - half(thickness), zone().y - reach, thickness, reach}
                                        : Rect{x - half(thickness), zone().bottom(), thickness, reach},
                };
                if (inside(place.bounds))
                    places.push_back(place);
            }
        };
        // The layout's own place comes first whatever the screen's shape.
        sideways(fromRight, scale == 1);
        upright(aboveFirst);
        upright(!aboveFirst);
        sideways(!fromRight, false);
    }
    return places;
}

void VTutorial::placeArrow(const ArrowPlace& place)
{
    arrow->setScaleX(place.scaleX);
    arrow->setScaleY(place.scale);
    arrow->setRotation(place.rotation);
    arrow->setPosition(place.tip.x, place.tip.y);
}

// Below the text, however many lines it takes in the player's language: the button never lies over its last line.
void VTutorial::placeEnter()
{
    if (!enterButton_)
        return;
    const double belowText = plate_->y() + plate_->height() + margin + enterButton_->pivotY() * pulseScale;
    enterButton_->setPosition(half(w()), std::max(half(h()) + enterDrop, belowText));
}

void VTutorial::layOutPlate()
{
    if (options.textBeside.value_or(false) && !zone().empty())
        placeTextBeside();
    label->setX(std::min(label->x(), w() - label->width() - margin));
    const Rect text = label->textBounds().inflated(plateBorder.x, plateBorder.y);
    // The plate, and not only its text, lines up with the side of the zone, so it stays clear of what lies beyond
    // that side, such as the lateral menu beside the advice bubble.
    if (!zone().empty()) {
        const double start = label->x() + text.x;
        const double shift = label->format().horizontalAlign == ui::HAlign::right
                                 ? std::min(0.0, zone().right() - (start + text.width))
                                 : std::max(0.0, zone().x - start);
        label->setX(label->x() + shift);
    }
    plate_->setPosition(label->x() + text.x, label->y() + text.y);
    plate_->setWidth(text.width);
    plate_->setHeight(text.height);
}

void VTutorial::placeTextBeside()
{
    // The arrow points away from the screen's centre, so the text takes the side where the arrow's tail is.
    const bool right = arrow->scaleX() < 0;
    const double gap = arrowSize().x + margin + plateBorder.x;
    const double x = right ? zone().right() + gap : zone().x - gap - label->width();
    if (x < margin || x + label->width() > w() - margin)
        return;
    label->format().horizontalAlign = right ? ui::HAlign::left : ui::HAlign::right;
    label->format().verticalAlign = ui::VAlign::center;
    label->setPosition(x, zoneCenter().y - half(label->height()));
}

void VTutorial::layOutExtras()
{
    if (keyboard_)
        keyboard_->setPosition(half(w() - keyboard_->width()), h() - 200 - keyboard_->height());
    if (thumbs_)
        thumbs_->resize(w(), h());
    tapToContinue_->setPosition(half(w()), h() - 150);
    // The keys' text ends by saying how to kick off, and a second way of going on would only confuse.
    tapToContinue_->setVisible(endsOnTap() && !shown(keyboard_));
}

void VTutorial::layOutCharacter()
{
    // The hints fill the lower half of the screen, where he would stand behind the keys or under a thumb.
    character_->setVisible(!shown(keyboard_) && !shown(thumbs_));
    const bool left = options.characterLeft.value_or(false);
    // On the left he stands over a page's column, so he keeps to its lower part, below the text that explains the page.
    character_->setScale(1);
    if (left)
        character_->setScale(std::min(1.0, (h() * lowerShare - feet) / character_->height()));
    // To the left of the zone, he steps aside for the arrow.
    const double beside = std::clamp(zone().x - arrowSize().x - character_->width(), 50.0, 350.0);
    const double x = left ? 50 : zone().x > 500 ? beside : 1000;
    character_->setPosition(x, h() - character_->height() - feet);
}

// A target may still be sliding into place when its step begins.
void VTutorial::followTarget()
{
    const Rect former = zone();
    if (!promise().completed() && updatePixelZone(options.target) != former)
        update();
}

void VTutorial::delayTap(double delay, Callback<> onTap)
{
    VMiniGameTutorial::delayTap(delay, std::move(onTap));
    tapFade_ = Tween::to(0.3, prop::alpha(*tapToContinue_, 1), {.delay = delay});
}

void VTutorial::bringForward(const Object& extra)
{
    extra->setVisible(true);
    addChild(extra);
    update();
}

void VTutorial::showEnter()
{
    if (!enterButton_) {
        enterButton_ = theme().createButtonMain(lang().t("lib.general.continue"));
        enterButton_->name = "enter";
        enterButton_->resize(400, 100);
        enterButton_->setPivot(200, 50);
        enterButton_->click = {this, [this] { endStep(); }};
    }
    enterPulse_.emplace(*enterButton_, 1, pulseScale, pulseTime).play();
    bringForward(enterButton_);
}

void VTutorial::showKeyboard()
{
    if (!keyboard_)
        keyboard_ = std::make_shared<VKeyboard>(cmain);
    keys_.listen(&cmain.stage);
    bringForward(keyboard_);
}

void VTutorial::showThumbs()
{
    if (!thumbs_)
        thumbs_ = std::make_shared<VThumbs>(cmain);
    bringForward(thumbs_);
    thumbs_->animate();
}

} // namespace fc::game
