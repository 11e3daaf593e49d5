/*
 * Shows the actions that the selected building allows as a ring of buttons, and keeps them
 * current. setup() stores the building and callbacks, then update() chooses the visible buttons,
 * fills in their prices, arranges its own next run and places them on an arc. show() and hide()
 * move the buttons out from the ring's origin and back, both through startAnimation(). A building
 * must be set before show(), which subscribes to its updates; hide() drops that subscription and
 * the pending refresh.
 */
#include "game/view/city/VActions.h"

#include "foundation/utils/MathUtils.h"
#include "foundation/utils/Patch.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/tween/Timeline.h"
#include "platform/runtime/tween/Tween.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {
namespace {

// Indexed by Action, so the order must be the enum's. Each word also ends a translation key, such
// as "buildings.actions.move".
constexpr std::array actionNames{"details", "move", "upgrade", "cancel", "accelerate", "open"};
constexpr double buttonTime = 0.4;
/// From one button's animation to the next one's.
constexpr double stagger = 0.04;
constexpr double tagIconScale = 0.62;

/// Puts the label and the tag to the left of the button, below it or to its right, as `side` is -1, 0 or 1.
void placeCaption(ui::Button& button, int side)
{
    constexpr double gap = 10;
    const auto xFor = [&](double width) {
        return side == 0 ? half(button.w() - width) : side < 0 ? -gap - width : button.w() + gap;
    };
    ui::Text& label = *button.label;
    label.setPosition(xFor(label.width()), side == 0 ? button.h() : half(button.h() - label.height()));
    Rect caption = label.bounds();
    if (button.tag) {
        button.tag->setPosition(xFor(button.tag->w()), caption.bottom() - 4);
        caption = caption.united({button.tag->x(), button.tag->y(), button.tag->w(), button.tag->h()});
    }

    // The plate keeps the caption readable over the town. It reaches under the disc, so a tap between the two counts.
    caption = caption.inflated(gap, 0);
    // Stretches the plate to a point under the disc. For a button 100 wide and side 1, the label
    // starts at 110, the padding brings the plate back to 100, and this point brings it to 60.
    const Point tuck{half(button.w()) + side * gap, side == 0 ? button.h() - gap : caption.y};
    caption = caption.united({tuck.x, tuck.y, 0, 0});
    scene::DisplayObject& plate = *button.getChildAt(0);
    plate.setPosition(caption.x, caption.y);
    plate.setWidth(caption.width);
    plate.setHeight(caption.height);
}

} // namespace

VActions::VActions(CMain& cmain) : VContainer(cmain)
{
    name = "actions";
    setVisible(false);
    setAlpha(0);

    background_ = addChild(theme().createImage("actions/actions_background"));
    background_->setPivot(half(background_->width()), 40);
    background_->setTouchable(false);
    for (std::size_t action = 0; action < actionCount; ++action)
        buttons_[action] = addChild(createButton(static_cast<Action>(action)));
}

std::shared_ptr<ui::Button> VActions::createButton(Action action)
{
    const std::string word = actionNames[action];
    auto button = theme().createButtonAction(word, lang().t("buildings.actions." + word));
    button->name = "action." + word;
    const DisplayObject& disc = button->background->display();
    // The button takes the size of its disc alone, because placeCaption() measures from w() and
    // h(). The pivot is centred afterwards, so that positions and scales apply to the disc's
    // middle.
    button->resize(disc.width(), disc.height());
    button->centerPivot();
    button->label->setAutoSizeH(true);
    // The plate must stay the first child, since placeCaption() fetches it by index 0.
    button->addChildAt(theme().createImage("chat/message_background", ScaleGrids::chatItem), 0);
    if (action == upgrade || action == accelerate) {
        button->addTag(theme().createIconLabelImage(assets().ui("icons/icon_money")));
        button->tag->icon->setScale(tagIconScale);
    }
    button->setVisible(false);
    button->click = {this, [this, action] { callbacks_[action](building_); }};
    return button;
}

void VActions::setup(const Setup& setup)
{
    building_ = setup.building.value_or(building_);
    patch(callbacks_[details], setup.detailsFn);
    patch(callbacks_[move], setup.moveFn);
    patch(callbacks_[upgrade], setup.upgradeFn);
    patch(callbacks_[cancel], setup.cancelFn);
    patch(callbacks_[accelerate], setup.accelerateFn);
    patch(callbacks_[open], setup.openFn);
    // An empty list counts as given: no type is found in it, so nothing can be opened.
    if (setup.openList)
        openList_ = setup.openList;
    update();
}

// Judges by the building's state only; update() also asks for a callback. building_ is read
// unchecked, so the null test in update() must come first. A locked upgrade is still offered, and
// its tag then tells what is needed.
bool VActions::offers(Action action) const
{
    const Building& building = *building_;
    const BuildingType* type = building.typeData();
    switch (action) {
    case details: return type != nullptr;
    case move: return !CityLook::isStadium(building);
    case upgrade: return !building.isUpgrading() && type && building.level < type->levelMax();
    case cancel:
    case accelerate: return building.isUpgrading();
    case open: return building.level >= 1 && (!openList_ || std::ranges::count(*openList_, building.type) > 0);
    }
    return false;
}

void VActions::update()
{
    // A building whose construction was cancelled belongs to no city.
    if (!building_ || !building_->city)
        return;
    // Visibility comes first: a visible upgrade button means that typeData() is not null, which
    // updateUpgrade() relies on. placeButtons() comes last, because the captions are measured with
    // their new texts.
    for (std::size_t action = 0; action < actionCount; ++action)
        buttons_[action]->setVisible(callbacks_[action] && offers(static_cast<Action>(action)));
    if (buttons_[upgrade]->visible())
        updateUpgrade();
    updateAccelerate();
    scheduleRefresh();
    background_->setScale(CityLook::isStadium(*building_) ? 3 : 2);
    placeButtons();
}

void VActions::updateUpgrade()
{
    ui::Button& button = *buttons_[upgrade];
    const bool locked = !building_->isUpgradable();
    button.background->display().setFilter(locked ? CityLook::greyFilter() : nullptr);
    CityLook::setIcon(*button.tag, locked ? scene::Texture() : assets().ui("icons/icon_money"));
    if (locked) {
        const int needed = building_->typeData()->getUpgradeRequiredLevel(building_->level);
        button.tag->setText(CityLook::needsStadiumText(lang(), needed));
        button.tag->label->format().color = Theme::colorLocked;
    } else {
        CityLook::showPrice(*button.tag, lang(), *building_->city, building_->upgradeCost());
    }
}

void VActions::updateAccelerate()
{
    ui::IconLabel& tag = *buttons_[accelerate]->tag;
    const unsigned price = building_->accelerateCost();
    CityLook::setIcon(tag, price > 0 ? assets().ui("icons/icon_premium") : scene::Texture());
    tag.setText(price > 0 ? lang().number(price) : lang().t("lib.payments.free"));
}

// Arranges the next update() for the moment when the price shown is due to change. That is when
// the remaining time falls to what one unit less would cover: if 300 remain at a price of 5, and 4
// covers 240, the wait is 60. If 4 covered 290, the wait of 10 would be raised to 50.
void VActions::scheduleRefresh()
{
    const auto refresh = [this] { update(); };
    const unsigned price = building_->accelerateCost();
    // A price of 0 cannot drop further, so only the means to pay for the upgrade are watched. The
    // return also keeps the unsigned price - 1 below from wrapping round.
    if (price == 0) {
        refresh_ = CityLook::whenAffordabilityChanges(this, *building_->city, building_->upgradeCost(), refresh);
        return;
    }
    // Rounding can leave the price as it was at the very moment of its drop, and must not make this spin.
    constexpr double shortestWait = 50;
    const double wait = building_->remainingTime().value_or(0) - Data::current().timeSelling.reverseBuilding(price - 1);
    refresh_ = Loop::current().after(this, std::max(shortestWait, wait), refresh);
}

std::vector<ui::Button*> VActions::visibleButtons() const
{
    std::vector<ui::Button*> shown;
    for (const auto& button : buttons_)
        if (button->visible())
            shown.push_back(button.get());
    return shown;
}

void VActions::placeButtons()
{
    // An animation still running would go on moving the buttons away from the places set below.
    if (timeline_ && timeline_->pending())
        timeline_->jumpToEnd();

    const auto shown = visibleButtons();
    const int count = static_cast<int>(shown.size());
    // The angles are counted from straight down. Three buttons stand at -36, 0 and 36 degrees,
    // which with a radius of 190 gives about (-112, 124), (0, 160) and (112, 124). Six stand 30
    // degrees apart, from -75 to 75.
    const double step = MathUtils::PI / std::max(count, 5);
    const double radius = CityLook::isStadium(*building_) ? 250 : 190;
    for (int i = 0; i < count; ++i) {
        const double fromMiddle = i - (count - 1) / 2.0;
        ui::Button& button = *shown[i];
        button.setAlpha(1);
        button.setScale(1);
        button.setPosition(radius * std::sin(fromMiddle * step), radius * std::cos(fromMiddle * step) - 30);
        placeCaption(button, MathUtils::signOf(fromMiddle));
    }
}

// Replaces whichever animation came before. The old timeline is killed first, since its onComplete
// reads animated_ only when it runs and would fulfil the new promise. The exchange then puts a
// fresh Deferred in place before the old one is resolved, so that its waiters are released.
Timeline& VActions::startAnimation()
{
    setTouchable(false);
    if (timeline_)
        timeline_->kill();
    std::exchange(animated_, {}).resolve();
    timeline_ = Timeline::make({.onComplete = {this, [this] { animated_.resolve(); }}});
    return *timeline_;
}

Promise<> VActions::show()
{
    // This puts the buttons at their final places, which the loop below reads as the targets.
    update();
    buildingUpdates_ = building_->signalUpdated.add(this, [this] { update(); });

    Timeline& timeline = startAnimation();
    setAlpha(0);
    timeline.to(0.3, prop::autoAlpha(*this, 1)).call(this, [this] { setTouchable(true); });
    // The first buttons have a head start.
    double start = -0.1;
    // Six buttons start at -0.1, -0.06, -0.02, 0.02, 0.06 and 0.1. A negative start also shortens
    // the tween, so the first three last 0.3, 0.34 and 0.38 and the others the full 0.4.
    for (ui::Button* button : visibleButtons()) {
        const Point place = button->position();
        button->setPosition(0, 0);
        button->setScale(0.7);
        timeline.insert(Tween::to(buttonTime + std::min(start, 0.0),
                                  {prop::position(*button, place.x, place.y), prop::scale(*button, 1)}),
                        start);
        start += stagger;
    }
    return animated_.promise();
}

Promise<> VActions::hide()
{
    // Either of these would run update(), and placeButtons() would then jump the fading to its
    // end.
    buildingUpdates_.cancel();
    refresh_.cancel();

    Timeline& timeline = startAnimation();
    timeline.to(0.2, prop::autoAlpha(*this, 0));
    double start = 0;
    for (ui::Button* button : visibleButtons()) {
        timeline.insert(
            Tween::to(buttonTime, {prop::position(*button, 0, 0), prop::scale(*button, 0.5), prop::alpha(*button, 0)}),
            start);
        start += stagger;
    }
    return animated_.promise();
}

Rect VActions::getBounds(const DisplayObject* space) const
{
    Rect all = boundsOf({}, space);
    for (const ui::Button* button : visibleButtons())
        all = all.united(button->getBounds(space));
    return all;
}

} // namespace fc::game
