/*
 * Shows a picture, a sentence and a reward for the rank a team holds in a league. init() creates
 * the parts and has to run first; setup() fills them and then calls resize(), which stacks them
 * from top to bottom.
 */
#include "game/view/league/VLeagueRewardDialog.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/view/common/VReward.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

void VLeagueRewardDialog::init()
{
    VDialog::init();
    name = "leagueReward";
    showTitle(lang().t("leagues.rewards.title"));
    inset_ = addChild(theme().createImage("inset_background", ScaleGrids::inset));
    picture_ = add<ui::Image>(assets().page("league_reward"));
    description_ = addChild(theme().createText());
    description_->setAutoSizeV(true);
    reward_ = add<VReward>(cmain());
    reward_->layout->horizontalAlign = ui::HAlign::center;

    const auto okButton = theme().createButtonMain(lang().t("lib.general.ok"));
    okButton->name = "ok";
    okButton->resize(400, 100);
    okButton->click = {this, [this] { closeByUser(); }};
    addButton(okButton);
}

void VLeagueRewardDialog::setup(const Setup& setup)
{
    const int rank = setup.league.getRank(&setup.team);
    description_->setText(
        lang().t("leagues.rewards.description", Record{{"rank", rank}, {"level", setup.league.level}}));
    // A rank without a reward shows an empty one.
    reward_->setup({.reward = setup.league.getReward(rank).value_or(Reward())});
    // The description's height follows its text, so what lies below it has to be placed again
    // after each change.
    resize(w(), h());
}

void VLeagueRewardDialog::resize(double width, double height)
{
    constexpr double margin = 10;
    VDialog::resize(width, height);
    inset_->setPosition(innerL(), innerT());
    inset_->setWidth(innerW());
    inset_->setHeight(innerH());
    picture_->setPosition(half(width - picture_->width()), innerT());

    description_->setPosition(innerL() + margin, ui::Spacing::below(*picture_, spacing.gap));
    // The width comes before the reward's position, because it decides how the text wraps and so
    // how high it gets. An inner width of 600 leaves 580 between the margins.
    description_->setWidth(innerW() - 2 * margin);
    reward_->setPosition(description_->x(), ui::Spacing::below(*description_, spacing.gap));
    reward_->fitLine(innerW() - 2 * margin);
}

} // namespace fc::game
