/*
 * Shows a team's formation on the field, its substitutes in a carousel along the bottom and a
 * chooser for other formations. The team's strategy holds the formation: change() writes it there,
 * update() redraws from it, and formationFn is told last. update() also refills the carousel, and
 * centerSubstitutes() then fits it to the room, as it does after a resize. Until setup() brings a
 * team, update() returns at once.
 */
#include "game/view/strategy/VFormation.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/model/team/Team.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/strategy/VFormationField.h"
#include "game/view/strategy/VFormationItem.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/Quad.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

constexpr int cardWidth = 166;
constexpr int cardHeight = 214;
constexpr int cardGap = 50;
/// The substitutes' heads stand out of their strip by this much.
constexpr int stripOffset = 30;
/// The cards' places are made for this much room, which a 16:9 screen gives. In more they stay in the middle.
constexpr Point designSize{1330, 938};

} // namespace

VFormation::VFormation(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().defaultSpacing;
    field = add<VFormationField>(cmain);
    addSubstitutes();

    formationButton_ = addSideButton(std::string(DataStrategy::defaultFormation), "actions/move_up", 0.7);
    formationButton_->name = "formation";
    formationButton_->click = {this, [this] { showChooser(); }};
    advancedButton = addSideButton(lang().t("strategy.advanced"), "buttons/arrow_right", 0.7);
    advancedButton->name = "advanced";
    advancedButton->setY(ui::Spacing::below(*formationButton_, spacing.gap));
    createChooser();
}

void VFormation::addSubstitutes()
{
    // The height is 214 - 30 = 184, while the cards start 214 above the bottom and so rise 30 over
    // the strip. The width is set in resize().
    strip_ = add<scene::Quad>(1, cardHeight - stripOffset, scene::black);
    strip_->setAlpha(0.6);
    substitutes = add<ui::InfiniteCarousel<PlayerPtr>>(
        [this] { return std::make_shared<VFormationFieldPlayer>(cmain); }, cardWidth, cardGap);
    substitutes->name = "substitutes";

    previous_ = addChild(theme().createButtonLeft());
    previous_->name = "previousSubstitute";
    // A tap moves the carousel by one card and its gap, which is 216.
    previous_->click = {this, [this] { substitutes->scrollBy(cardWidth + cardGap, 0, 0.2); }};
    next_ = addChild(theme().createButtonRight());
    next_->name = "nextSubstitute";
    next_->click = {this, [this] { substitutes->scrollBy(-cardWidth - cardGap, 0, 0.2); }};
}

std::shared_ptr<ui::Button> VFormation::addSideButton(const std::string& text, const std::string& icon,
                                                      double iconScale)
{
    auto button = addChild(theme().createButton(text, theme().texture(icon)));
    button->icon->setScale(iconScale);
    button->alignRight = true;
    button->paddingR = 20;
    button->resize(300, button->h());
    return button;
}

void VFormation::createChooser()
{
    // The items ask through this function instead of keeping a value, because the formation can
    // change after they are made. It can also be asked before there is a team.
    const Callback<std::string()> currentFn{this, [this] { return team() ? team()->strategy->formation : ""; }};
    formations_ = std::make_shared<ui::InfiniteTiledList<std::string>>(
        [this, currentFn] { return std::make_shared<VFormationItem>(cmain, currentFn); }, 400, 300, 20);
    formations_->name = "formations";
    formations_->scrollingX = formations_->scrollingY = false;
    // Each item takes 400 and a gap of 20, less the gap after the last: five formations would need
    // 5 * 420 - 20 = 2080. Scrolling is off, so the list is made wide enough for the whole row.
    formations_->resize(DataStrategy::formations.size() * (400 + 20) - 20, 300);
    formations_->signalClick.add(this, [this] {
        if (const auto chosen = formations_->selectedItem())
            change(*chosen);
    });

    chooser_ = theme().createCallout();
    chooser_->addContent(formations_);
    chooser_->resizeAuto();
    chooser_->setTarget(formationButton_.get());
}

void VFormation::showChooser()
{
    // The previews are drawn with the first items.
    if (formations_->items().empty())
        formations_->setItems({DataStrategy::formations.begin(), DataStrategy::formations.end()});
    // The items are kept between showings, and the current formation may have changed since the
    // last one.
    formations_->updateItems();
    cmain.cui->showCallout(chooser_, true, nullptr, false);
}

void VFormation::setup(const Setup& setup)
{
    patch(setup_.team, setup.team);
    patch(setup_.swapFn, setup.swapFn);
    patch(setup_.playerFn, setup.playerFn);
    patch(setup_.formationFn, setup.formationFn);
    update();
    if (team())
        field->setPositions(team()->strategy->formation);
}

void VFormation::update()
{
    if (!team())
        return;
    formationButton_->setTextLabel(team()->strategy->formation);
    field->setPositions(team()->strategy->formation, 0.4);
    field->setup(*team());

    const auto& players = team()->players;
    // The starters come first in the team's list. With nbPlayers at 11 and 18 players the last 7
    // are substitutes. With 9 players the minimum stops at the end of the list, and the carousel
    // is empty.
    const auto starters = std::min<std::ptrdiff_t>(Data::current().team.nbPlayers, std::ssize(players));
    substitutes->setItems({players.begin() + starters, players.end()});
    centerSubstitutes();
}

void VFormation::centerSubstitutes()
{
    const int spare = toInt32(substitutes->w() - substitutes->getContentWidth());
    // Spare room becomes padding on both sides, and the right side takes what the left leaves, so
    // an odd 401 is still used up in full. A negative value means that the cards do not fit: there
    // is no padding, and the arrows appear.
    substitutes->paddingL = std::max(0, half(spare));
    substitutes->paddingR = std::max(0, spare) - substitutes->paddingL;
    substitutes->update();
    // Follows update() so that the new padding is in place. The earlier scroll position is given
    // up, both after a resize and after a change of players.
    substitutes->scrollTo(substitutes->paddingL, 0);
    previous_->setVisible(spare < 0);
    next_->setVisible(spare < 0);
}

void VFormation::change(const std::string& formation)
{
    // Needs a team. The strategy is written first because update() reads the formation from it.
    team()->strategy->formation = formation;
    update();
    setup_.formationFn(formation);
}

Promise<> VFormation::swap(const PlayerPtr& first, const PlayerPtr& second)
{
    // Without a function to swap with, the caller still gets a promise, rejected as cancelled.
    if (!setup_.swapFn)
        return rejectedWith(Err::CANCELLED);
    return setup_.swapFn(first, second);
}

void VFormation::resize(double width, double height)
{
    VContainer::resize(width, height);
    // Half of the room beyond designSize is added on each axis: a width of 1330 gives x = -400,
    // and 1530 gives -400 + 100 = -300.
    field->setPosition(-400 + half(width - designSize.x), half(height - designSize.y));
    formationButton_->setX(width - formationButton_->w());
    advancedButton->setX(formationButton_->x());

    strip_->setY(height - strip_->height());
    strip_->setWidth(width);
    previous_->setPosition(0, strip_->y() + half(strip_->height() - previous_->h()));
    next_->setPosition(width - next_->w(), previous_->y());
    substitutes->setPosition(previous_->w(), height - cardHeight);
    // The carousel fills the space between the arrows, so both are placed before it.
    substitutes->resize(next_->x() - substitutes->x(), cardHeight);
    centerSubstitutes();
}

void VFormation::dispose()
{
    // The chooser is not added as a child here, so it is disposed of separately.
    chooser_->dispose();
    VContainer::dispose();
}

} // namespace fc::game
