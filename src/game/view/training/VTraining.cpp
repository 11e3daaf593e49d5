/*
 * Lists a team's players with their training buttons and passes taps on to the callbacks given to
 * setup(). A header row precedes the players, so player 0 is row 1 of the list. New data enters
 * through setup(), while update() and train() refresh the rows that are there.
 */
#include "game/view/training/VTraining.h"

#include "foundation/promise/DelayTween.h"
#include "foundation/utils/Patch.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

VTraining::VTraining(CMain& cmain) : VPage(cmain)
{
    name = "trainingPage";
    addBackground(assets().page("background"));
    addBackgroundLeft(assets().ui("gradient/gradient_yellow"));
    addBackgroundRight(assets().ui("gradient/gradient_yellow"));
    addHelp("training", lang().t("help.training"));
    addPack();

    // The rows call train() and not trainFn_, which setup() provides later, so that a finished
    // training also refreshes the list.
    const VTrainingPlayerItem::TrainFn trainFn{this, std::bind_front(&VTraining::train, this)};
    list_ = addContent(theme().createInfiniteList<VTrainingPlayerItem>(80, 14, trainFn));
    list_->name = "players";
    list_->signalClick.add(this, [this] { onRowTap(); });
}

void VTraining::setup(const Setup& setup)
{
    VPage::setup({setup.packFn});
    patch(playerFn_, setup.playerFn);
    patch(trainFn_, setup.trainFn);
    patch(team_, setup.team);
    list_->setItems(rows());
}

std::vector<VTraining::PlayerPtr> VTraining::rows() const
{
    return insertHeader(team_ ? team_->players : std::vector<PlayerPtr>());
}

void VTraining::update()
{
    // Compares pointers and not the players behind them: a changed rating only refreshes the rows,
    // while a changed line-up or order replaces them.
    if (auto current = rows(); current != list_->items())
        list_->replaceItems(std::move(current));
    else
        list_->updateItems();
}

Promise<> VTraining::train(const PlayerPtr& player, Player::Attribute attribute)
{
    // Every row's price may have become too high. The rows stay in their order, although substitutes are ranked by
    // quality: one must not move from under the finger that is training it.
    return trainFn_(player, attribute).then(this, [this] { list_->updateItems(); });
}

void VTraining::onRowTap()
{
    // No selection gives null, and the check below then ignores the tap.
    const PlayerPtr player = list_->selectedItem().value_or(nullptr);
    const auto row = list_->getItemRenderer<VColumnRow>(list_->selectedIndex());
    // Only a tap to the left of the first column opens the player, so one on a training button
    // does not.
    if (player && row && list_->tapPoint().x < row->columnX(0))
        playerFn_(player);
}

std::shared_ptr<VTrainingPlayerItem> VTraining::getItem(int index) const
{
    return list_->getItemRenderer<VTrainingPlayerItem>(index + 1);
}

Promise<> VTraining::centerOn(int index)
{
    return delayTween(list_->centerAt(index + 1, 0.5));
}

} // namespace fc::game
