/*
 * Fills the ladder page from one setup() call: the podium gets the three best teams, and the list
 * gets the opponents with the player's own team merged in. Rows fetch that team through a
 * callback, so list, counters and challenge check all read the one team_ record. A tap goes
 * through onClick(), which either starts a challenge or opens the tapped team. update() only
 * refreshes the counters and rows, and does nothing before the first setup().
 */
#include "game/view/exhibition/VExhibition.h"

#include "foundation/utils/Patch.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/exhibition/VExhibitionItem.h"
#include "game/view/exhibition/VPodium.h"
#include "game/view/theme/Theme.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Timer.h"

namespace fc::game {

namespace {

VExhibition::Teams sortOnRank(VExhibition::Teams teams)
{
    // Smallest rank first, and teams of equal rank keep the order they came in.
    std::ranges::stable_sort(teams, {}, &Team::testMatchRanking);
    return teams;
}

} // namespace

VExhibition::VExhibition(CMain& cmain) : VPage(cmain)
{
    name = "exhibitionPage";
    addBackground(assets().page("match"));
    addHelp("exhibition", lang().t("help.exhibition"));
    addPack();

    // Reads team_ at the time of the call, so rows follow a later setup(). They dereference the
    // result, which is why setup() stores the team before it fills the list.
    const Callback<const Team*()> challengerFn{this, [this] { return team_.get(); }};
    list_ = addContent(theme().createInfiniteList<VExhibitionItem>(80, 14, challengerFn));
    list_->name = "ladder";
    list_->signalClick.add(this, [this] { onClick(); });

    podium_ = list_->add<VPodium>(cmain);
    // The podium is a child of the list and sits in the padding above the first row, so it takes a
    // negative y.
    list_->paddingT = toInt32(podium_->h()) - 30;
    podium_->setY(-list_->paddingT);

    remaining_ = addCounter("remaining", "icons/icon_energy", -20);
    // Stacked on the other counter: this one's bottom is that one's top. With counters 40 high,
    // they would lie at -60 and -100.
    time_ = addCounter("refill", "icons/icon_time", remaining_->y());
    timer_ = std::make_unique<ui::Timer>(time_->label);
    timer_->formatter = [this](double ms) { return lang().time(ms); };
    timer_->signalUpdate.add(this, [this] { time_->invalidate(); });
    timer_->signalComplete.add(this, [this] { time_->setVisible(false); });

    // There is nothing to show until the server has sent the ladder.
    list_->setVisible(false);
}

VExhibition::~VExhibition() = default;

std::shared_ptr<ui::IconLabel> VExhibition::addCounter(const std::string& counterName, const std::string& icon,
                                                       double bottom)
{
    auto counter = list_->addChild(theme().createIconLabelImage(assets().ui(icon)));
    counter->name = counterName;
    counter->setW(200);
    counter->setHorizontalAlign(ui::HAlign::right);
    counter->setY(bottom - counter->h());
    return counter;
}

void VExhibition::setup(const Setup& setup)
{
    VPage::setup({});
    patch(team_, setup.team);
    patch(teamFn_, setup.teamFn);
    patch(playFn_, setup.playFn);

    podium_->setup({.teams = sortOnRank(setup.top3), .teamFn = teamFn_});
    Teams rows = setup.opponents;
    // The server may list the player's team among them.
    std::erase_if(rows, [this](const auto& listed) { return listed->teamId == team_->teamId; });
    // After the erase this leaves a single row for the player's team, built from the same record
    // that update() reads.
    rows.push_back(team_);
    list_->setItems(sortOnRank(std::move(rows)));
    list_->scrollTo(0, list_->paddingT);
    list_->setVisible(true);
    update();
}

void VExhibition::update()
{
    if (!team_)
        return;
    const double wait = std::max(0.0, team_->testMatchFullTime - TimeUtils::now2());
    // The countdown shows only when no challenge is left. With 2 left and time still to run, it
    // stays hidden and the count stays white.
    const bool waiting = team_->testMatchCount <= 0 && wait > 0;
    remaining_->setText(
        lang().t("matches.remaining", Record{{"count", team_->testMatchCount}, {"max", team_->testMatchMax}}));
    remaining_->label->setColor(waiting ? Theme::colorAlert : scene::white);
    timer_->setTime(wait);
    time_->setVisible(waiting);
    // The rows' challenge buttons depend on the player's count and rank, so they are refreshed
    // too.
    list_->updateItems();
}

void VExhibition::onClick()
{
    const auto team = list_->selectedItem();
    if (!team)
        return;
    const auto row = list_->getItemRenderer<VExhibitionItem>(list_->selectedIndex());
    // Without a play callback or a row on display, the tap falls back to opening the team.
    if (playFn_ && row && row->challengesAt(list_->tapPoint().x))
        challenge(*team);
    else
        teamFn_(*team);
}

void VExhibition::challenge(const std::shared_ptr<Team>& opponent)
{
    // The count is tested first, so the flag is raised only when a challenge really starts;
    // otherwise nothing would lower it again. always() lowers it whether the promise succeeds or
    // fails.
    if (team_->testMatchCount > 0 && !std::exchange(challenging_, true))
        playFn_(opponent).always(this, [this] { challenging_ = false; });
}

void VExhibition::resize(double width, double height)
{
    VPage::resize(width, height);
    podium_->setX(half(list_->w() - podium_->w()));
    remaining_->setX(list_->w() - remaining_->w());
    time_->setX(remaining_->x());
}

} // namespace fc::game
