/*
 * Shows a player's ratings beside two buttons that spend training points. setData() stores the
 * player, refreshes the buttons and listens to his club's balance, so that prices are recoloured
 * as points change. The buttons look up player_ when clicked and thus act on whomever the row
 * shows by then.
 */
#include "game/view/training/VTrainingPlayerItem.h"

#include "game/controller/GXLang.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

// The buttons are made while the row is still being initialised. That works because
// createTrainButton() needs only the base's theme(), and its click handler reads the other members
// later.
VTrainingPlayerItem::VTrainingPlayerItem(CMain& cmain, TrainFn trainFn)
    : VPlayerItem(cmain),
      trainFn_(std::move(trainFn)),
      trainAttack_(createTrainButton("orange", Player::Attribute::attack)),
      trainDefense_(createTrainButton("darkgreen", Player::Attribute::defense))
{
    trainAttack_->name = "trainAttack";
    trainDefense_->name = "trainDefense";
    cells.attack->setColor(0xC59E0B);
    cells.defense->setColor(0x8CB712);
    // Each button stands right after the rating it raises. The left edge of the first column also
    // bounds the taps that open a player, in VTraining::onRowTap().
    cells.setColumns({cells.quality, cells.age, cells.attack, trainAttack_, cells.defense, trainDefense_});
}

std::shared_ptr<ui::Button> VTrainingPlayerItem::createTrainButton(const std::string& color,
                                                                   Player::Attribute attribute)
{
    auto button = theme().createButtonColor(color);
    button->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::TRAINING)));
    button->setTagAsLabel();
    button->setH(70);
    button->click = {this, [this, attribute] { return trainFn_(player_, attribute); }};
    return button;
}

void VTrainingPlayerItem::setData(const Item& player)
{
    VPlayerItem::setData(player);
    player_ = player;
    cells.show(player.get());
    updateButtons();
    // The colour of a price says whether the club holds it, and the points come and go while the page is open.
    const auto team = player_ ? player_->team.lock() : nullptr;
    const auto city = team ? team->city.lock() : nullptr;
    // Replaces the subscription made for the row's previous player; without a club an empty one
    // takes its place.
    points_ = city ? city->signalBalance.add(this,
                                             [this](Currency::Kind kind) {
                                                 if (kind == Currency::TRAINING)
                                                     updateButtons();
                                             })
                   : Subscription();
}

void VTrainingPlayerItem::updateButtons()
{
    updateButton(*trainAttack_, Player::Attribute::attack);
    updateButton(*trainDefense_, Player::Attribute::defense);
}

void VTrainingPlayerItem::updateButton(ui::Button& button, Player::Attribute attribute) const
{
    const auto team = player_ ? player_->team.lock() : nullptr;
    const auto city = team ? team->city.lock() : nullptr;
    // A missing player, team or club hides the button, and the return below then keeps the null
    // pointers from being used.
    button.setVisible(city != nullptr);
    if (!city)
        return;
    // Too few points leave the button enabled, since it then offers to buy the rest.
    const int cost = player_->trainingCost();
    // The limit itself is excluded: if caracMax were 100, a rating of 99 could still be trained
    // and one of 100 could not.
    button.setEnabled(player_->get(attribute) < team->caracMax);
    button.setTextTag(lang().number(cost));
    // A cost equal to the points is affordable: with 5 points, a price of 5 is white and one of 6
    // has the alert colour.
    button.tag->label->setColor(cost <= city->trainingPoints() ? scene::white : Theme::colorAlert);
}

VTrainingPlayerItem::Area VTrainingPlayerItem::attackArea() const
{
    return {cells.attack, trainAttack_};
}

VTrainingPlayerItem::Area VTrainingPlayerItem::defenseArea() const
{
    return {cells.defense, trainDefense_};
}

} // namespace fc::game
