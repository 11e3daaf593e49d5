/*
 * Shows a league as one scrolling list under a header made of a match card or emblem, a button and
 * tabs. setup() stores its data and calls update(), which fills the header, lays it out and lets
 * showTab() fill the rows. The header sits at negative heights in the list's content, and the
 * list's top padding makes room for it. Clicks on rows go out through matchFn_ and teamFn_.
 */
#include "game/view/league/VLeague.h"

#include "foundation/utils/Patch.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/view/help/VHelp.h"
#include "game/view/league/VLeagueEmblem.h"
#include "game/view/league/VTabs.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

constexpr double cardScale = 0.75;

} // namespace

VLeague::VLeague(CMain& cmain) : VPage(cmain)
{
    name = "leaguePage";
    addBackground(assets().page("match"));
    // Starts empty; update() gives it its text once there is a league.
    addHelp({});
    addPack();

    list_ = addContent(theme().createInfiniteList<VLeagueGenericItem>());
    list_->name = "leagueList";
    list_->signalClick.add(this, [this] { onRowClick(); });

    // The header lies in the list's content, above the first row, and scrolls away with the rows.
    nextMatch = list_->add<VNextMatch>(cmain);
    nextMatch->setScale(cardScale);
    leagueEmblem = list_->add<VLeagueEmblem>(cmain);
    leagueEmblem->setScale(cardScale);

    strategyButton_ = list_->addChild(theme().createButtonMenu(assets().ui("menu/icon_strategy")));
    strategyButton_->name = "juniorStrategy";
    strategyButton_->resize(110, 110);
    strategyButton_->click = {this, [this] { strategyFn_(); }};

    // The order has to match the Tab enum, since a button's index is cast to a Tab.
    const auto titles = {"leagues.rewards.title", "leagues.matches.title", "leagues.ranking.title"};
    tabs_ = list_->add<VTabs>(cmain, titles, 300);
    tabs_->clickFn = {this, [this](int index) { showTab(static_cast<Tab>(index)); }};
}

void VLeague::setup(const Setup& setup)
{
    VPage::setup({.packFn = setup.packFn});
    patch(team_, setup.team);
    patch(league_, setup.league);
    patch(teamFn_, setup.teamFn);
    patch(matchFn_, setup.matchFn);
    patch(playFn_, setup.playFn);
    patch(strategyFn_, setup.strategyFn);

    // Set before update(), which shows whatever tab_ holds.
    tab_ = Tab::ranking;
    update();
    // Comes after update(), because layOutHeader() computes paddingT there.
    list_->scrollTo(0, list_->paddingT);
}

void VLeague::update()
{
    // Without a league nothing is refreshed, as the steps below dereference it.
    if (!league_)
        return;
    help->setText(helpText());
    leagueEmblem->setup({.team = team_, .league = league_});
    strategyButton_->setVisible(league_->junior);
    // Has to come before layOutHeader(), which takes the line's height from the card if it is
    // visible and from the emblem if not.
    updateNextMatch();
    layOutHeader();
    showTab(tab_);
}

std::string VLeague::helpText() const
{
    if (league_->junior)
        return lang().t("help.junior.league");
    return lang().t(league_->local ? "help.leagueLocal" : "help.league",
                    Record{{"level", league_->levelPro}, {"rankHCup", league_->rankHCup}});
}

void VLeague::updateNextMatch()
{
    const auto match = league_->getNextMatch(team_.get());
    nextMatch->setVisible(match != nullptr);
    if (match)
        nextMatch->setup({.match = match, .team = team_, .league = league_, .playFn = playFn_, .teamFn = teamFn_});
}

void VLeague::showTab(Tab tab)
{
    tab_ = tab;
    tabs_->select(static_cast<int>(tab));
    list_->replaceItems(entries());
}

std::vector<LeagueEntry> VLeague::entries() const
{
    // Only the table gets a header row, the null entry that VLeagueTeamItem shows as column
    // titles.
    if (tab_ == Tab::ranking)
        return insertHeader(std::vector<LeagueEntry>(league_->teams.begin(), league_->teams.end()));
    if (tab_ == Tab::matches)
        return {league_->matchs.begin(), league_->matchs.end()};

    std::vector<LeagueEntry> ranks;
    // Ranks count from 1: a league of 12 teams gives entries 1 to 12, which all share the same
    // league.
    for (int rank = 1; rank <= std::ssize(league_->teams); ++rank)
        ranks.emplace_back(LeagueRank{rank, league_});
    return ranks;
}

void VLeague::onRowClick()
{
    const auto entry = list_->selectedItem();
    if (!entry)
        return;
    // Reward rows match neither branch, and the table's header is a null line, so a click on them
    // does nothing. The same goes for a line without a team.
    if (const auto* match = std::get_if<VMatchItem::Item>(&*entry))
        matchFn_(*match);
    else if (const auto* line = std::get_if<VLeagueTeamItem::Item>(&*entry); line && *line && (*line)->team)
        teamFn_((*line)->team);
}

void VLeague::resize(double width, double height)
{
    VPage::resize(width, height);
    layOutHeader();
    list_->scrollBy(0, 0);
}

void VLeague::layOutHeader()
{
    const double width = list_->w();
    tabs_->setW(width);
    tabs_->setY(-spacing.gap - tabs_->h());

    const double lineHeight = nextMatch->visible() ? VNextMatch::naturalHeight * cardScale : leagueEmblem->height();
    // Reckoned upwards from the first row at 0. With a gap of 10, tabs of 80 and a line of 300,
    // the tabs lie at -90, the line at -400, and paddingT becomes 400.
    const double top = std::floor(tabs_->y() - spacing.gap - lineHeight);
    nextMatch->resize(width, VNextMatch::naturalHeight);
    // The card is resized unscaled but drawn at cardScale: at a width of 1000 it covers 750, so it
    // starts at 125.
    nextMatch->setPosition(half(width - width * cardScale), top);
    leagueEmblem->setY(top);
    strategyButton_->setPosition(width - strategyButton_->w(), top);

    list_->paddingT = toInt32(-top);
    list_->update();
}

} // namespace fc::game
