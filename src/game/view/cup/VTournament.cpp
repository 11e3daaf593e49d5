#include "game/view/cup/VTournament.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/model/league/Tournament.h"
#include "game/model/team/Team.h"
#include "game/view/cup/VTournamentHeader.h"
#include "game/view/cup/VTournamentPool.h"
#include "game/view/cup/VTournamentTree.h"
#include "game/view/league/VMatchItem.h"
#include "game/view/league/VTabs.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

constexpr int cardWidth = 500;
constexpr int cardHeight = 180;
constexpr int cardSpacing = 40;

} // namespace

VTournament::VTournament(CMain& cmain) : VPage(cmain)
{
    name = "cupPage";
    addBackground(assets().page("match"));
    const auto titles = {"cup.attributes.steps.groups", "cup.attributes.steps.knockout", "leagues.matches.title"};
    tabs_ = add<VTabs>(cmain, titles, 400);
    tabs_->clickFn = {this, [this](int index) { showTab(static_cast<Tab>(index)); }};
    addLists();
    addBracket();
    addLeaveButton();
}

void VTournament::addLists()
{
    const VTeamName::ClickFn teamFn{this, [this](const std::shared_ptr<Team>& team) { teamFn_(team); }};
    pools_ = addChild(theme().createInfiniteList<VTournamentPool>(VTournamentPool::panelHeight, 40, teamFn));
    pools_->name = "groups";

    matches_ = addChild(theme().createInfiniteList<VMatchItem>());
    matches_->name = "cupMatches";
    matches_->signalClick.add(this, [this] {
        if (const auto match = matches_->selectedItem())
            matchFn_(*match);
    });
}

void VTournament::addBracket()
{
    header_ = add<VTournamentHeader>(cmain, cardWidth, cardSpacing);
    tree_ = add<VTournamentTree>(cmain, cardWidth, cardHeight, cardSpacing, cardSpacing);
    tree_->selectFn = {this, [this](const std::shared_ptr<Match>& match) { matchFn_(match); }};
    tree_->scrollFn = {this, [this] { header_->follow(tree_->content().x()); }};
}

void VTournament::addLeaveButton()
{
    leaveButton_ = addChild(theme().createButtonMain(lang().t("cup.actions.leave")));
    leaveButton_->name = "leaveCup";
    leaveButton_->label->format().horizontalAlign = ui::HAlign::left;
    leaveButton_->paddingL = leaveButton_->paddingR = spacing.gap;
    leaveButton_->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::PREMIUM)));
    leaveButton_->resize(500, 100);
    leaveButton_->click = {this, [this] { leaveFn_(); }};
}

void VTournament::setup(const Setup& setup)
{
    tournament_ = setup.tournament;
    patch(teamFn_, setup.teamFn);
    patch(matchFn_, setup.matchFn);
    patch(leaveFn_, setup.leaveFn);
    if (!tournament_)
        return;
    update();
    if (tournament_->cup.empty())
        setUpBracket();
    pools_->scrollTo(0, 0);
    matches_->scrollTo(0, 0);
    showTab(tournament_->cup.empty() ? Tab::groups : Tab::knockout);
}

void VTournament::update()
{
    if (!tournament_)
        return;
    updateLeaveButton();
    // Every saved result replaces the groups and the fixtures. The lists stay where the player scrolled them.
    pools_->replaceItems(tournament_->leagues);
    matches_->replaceItems(tournament_->matches);
    // Before the draw the bracket holds only empty places, which a group result does not change: setting it up again
    // would throw it back to its origin under the player's finger.
    if (!tournament_->cup.empty())
        setUpBracket();
}

void VTournament::setUpBracket()
{
    header_->setup(*tournament_);
    tree_->setup(tournament_);
}

void VTournament::updateLeaveButton()
{
    const Team& team = *cmain.gxmember().team;
    // The page may be come back to after the team has left. Having no fixture to play is not enough: in the seconds
    // before a draw, a team through its group or a round would throw away what it can still win.
    const bool isOut = team.hcup == tournament_ && tournament_->isOut(team);
    leaveButton_->setVisible(isOut);
    leaveButton_->setTextTag(lang().number(tournament_->getReward(team).value_or(Reward()).premium));
    // The last rows can be scrolled out from under the button.
    pools_->paddingB = matches_->paddingB = tree_->paddingB = isOut ? toInt32(leaveButton_->h()) + spacing.gap : 0;
}

void VTournament::showTab(Tab tab)
{
    tabs_->select(static_cast<int>(tab));
    pools_->setVisible(tab == Tab::groups);
    header_->setVisible(tab == Tab::knockout);
    tree_->setVisible(tab == Tab::knockout);
    matches_->setVisible(tab == Tab::matches);
}

void VTournament::resize(double width, double height)
{
    VPage::resize(width, height);
    const double innerWidth = width - spacing.paddingH();
    const double bottom = height - spacing.paddingB;
    const auto fillBelow = [&](const DisplayObject& above, ui::Container& part) {
        part.setPosition(spacing.paddingL, ui::Spacing::below(above, spacing.gap));
        part.resize(innerWidth, bottom - part.y());
    };

    tabs_->setPosition(spacing.paddingL, spacing.paddingT);
    tabs_->setW(innerWidth);
    fillBelow(*tabs_, *pools_);
    fillBelow(*tabs_, *matches_);
    header_->setPosition(pools_->x(), pools_->y());
    header_->setW(innerWidth);
    fillBelow(*header_, *tree_);
    leaveButton_->setPosition(width - spacing.paddingR - leaveButton_->w(), bottom - leaveButton_->h());
}

} // namespace fc::game
