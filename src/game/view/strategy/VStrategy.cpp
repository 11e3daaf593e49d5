/*
 * Joins the formation and the tactics as two sliding tabs, with arrows that lead from one to the
 * other. setup passes its data on to both tabs and returns to the first, update refreshes both,
 * and a change of tab decides which arrows show.
 */
#include "game/view/strategy/VStrategy.h"

#include "game/controller/CAssets.h"
#include "game/model/team/Team.h"
#include "game/view/help/VHelp.h"
#include "game/view/strategy/VFormationField.h"
#include "game/view/theme/Theme.h"
#include "ui/containers/SlideTabSet.h"

namespace fc::game {

VStrategy::VStrategy(CMain& cmain) : VPage(cmain)
{
    name = "strategyPage";
    addBackground(assets().page("strategy"));
    addHelp("strategy");
    addPack();

    tabs = addContent(std::make_shared<ui::SlideTabSet>());
    tabs->itemSpacing = spacing.gap;
    formation = tabs->addTab(std::make_shared<VFormation>(cmain));
    settings = tabs->addTab(std::make_shared<VStrategySettings>(cmain));
    // updateArrows dereferences both arrows, which are created below, so no tab change may be
    // signalled before they exist.
    tabs->signalChange.add(this, [this] { updateArrows(); });

    buttonLeft_ = addChild(theme().createButtonLeft());
    buttonLeft_->name = "previousTab";
    buttonLeft_->click = {this, [this] { tabs->showTab(0); }};
    buttonRight_ = addChild(theme().createButtonRight());
    buttonRight_->name = "nextTab";
    // The formation's own button shares the right arrow's action and opens the tactics too.
    buttonRight_->click = formation->advancedButton->click = {this, [this] { tabs->showTab(1); }};
}

void VStrategy::setup(const Setup& setup)
{
    VPage::setup({setup.packFn});
    formation->setup(setup.formation);
    // The team is read back from the formation, so its setup has to come first.
    const auto& team = formation->team();
    settings->setup({.team = team, .settingsFn = setup.settingsFn});
    tabs->showTab(0)->jumpToEnd();

    if (team && team->junior)
        help->setup({.icon = "junior", .key = "junior.strategy"});
    else
        help->setup({.icon = "strategy", .key = "strategy"});
}

void VStrategy::update()
{
    formation->update();
    settings->update();
}

void VStrategy::updateArrows()
{
    buttonLeft_->setVisible(tabs->current() > 0);
    // With two tabs, index 0 gives 1 < 2 and shows this arrow, while index 1 gives 2 < 2 and hides
    // it.
    buttonRight_->setVisible(tabs->current() + 1 < std::ssize(tabs->tabs()));
}

void VStrategy::resize(double width, double height)
{
    VPage::resize(width, height);
    const double arrowY = tabs->y() + half(tabs->h() - buttonLeft_->h());
    buttonLeft_->setPosition(tabs->x(), arrowY);
    buttonRight_->setPosition(ui::Spacing::right(*tabs) - buttonRight_->w(), arrowY);
}

} // namespace fc::game
