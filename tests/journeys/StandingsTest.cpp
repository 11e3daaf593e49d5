/*
 * Journeys that play the game's competition pages against a test server: the challenge ladder, the
 * ranking, the records and a tour through five competition entries. A test starts a manager, in
 * most cases with a lambda that shapes his squad in the server's world, then opens a page by its
 * entry and the name of something on it. From there it taps, moves the clock on so that
 * transitions and waits can end, and reads the result from the widgets and from the game's own
 * team.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CUI.h"
#include "game/view/league/VLeagueGenericItem.h"
#include "game/view/ranking/VRankingDialog.h"
#include "game/view/theme/Theme.h"
#include "server/features/Cups.h"
#include "server/features/Leagues.h"
#include "support/game/ManagerJourney.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using TeamList = ui::InfiniteList<std::shared_ptr<Team>>;

struct StandingsJourney : testing::Test, test::ManagerJourney {
    TeamList& ladder() { return get<TeamList>("ladder"); }

    /// The row that many places below the player's own.
    ui::Container& rung(int below)
    {
        // The index is worked out anew at each call, because a won challenge moves the player's
        // row. A negative count goes up the ladder: with the own team at index 7, rung(-1) is row
        // 6. The list is centred on the row before its renderer is asked for. The reference owns
        // nothing, so it lasts only as long as the list keeps that renderer.
        const int index = ladder().indexOf(me().team) + below;
        ladder().centerAt(index, 0);
        return *ladder().getItemRenderer(index);
    }
};

TEST_F(StandingsJourney, AWonChallengeClimbsTheLadderUntilNoneAreLeft)
{
    startManager({}, [](server::World&, server::Squad& squad) { rate(squad, 200); });
    openPage(Entry::exhibition, "podium");
    EXPECT_EQ(ladder().content().y(), ladder().paddingT);
    // The three places stand 20 into the podium's foot.
    auto& podium = get("podium");
    for (const char* place : {"place1", "place2", "place3"})
        EXPECT_EQ(get(place, &podium).y(), ui::Spacing::below(get("steps", &podium)) - 20) << place;
    // A lower ranking number stands higher on the ladder, which is why a win must make the number
    // fall. The own team may appear only once, or the index that rung() builds on would be
    // ambiguous.
    EXPECT_TRUE(std::ranges::is_sorted(ladder().items(), {}, &Team::testMatchRanking));
    EXPECT_EQ(std::ranges::count(ladder().items(), me().team->teamId, &Team::teamId), 1);
    EXPECT_FALSE(find("challenge", &rung(0)));

    tap(get("teamName", &rung(-1)));
    advance(600);
    EXPECT_TRUE(find<minigames::VMiniGameDialog>());
    goBack();

    // Each round must use up exactly one challenge: from 3, the counts afterwards are 2, 1 and 0.
    // The starting count is read once, so the loop ends even if the game's count goes wrong.
    for (int left = me().team->testMatchCount; left > 0; --left) {
        EXPECT_FALSE(find("refill"));
        const int before = me().team->testMatchRanking;
        // The point is kept so that the second tap lands on the same spot, whatever the first has
        // opened. The count below then proves that a double tap costs one challenge, not two.
        const Point button = centerOf(get("challenge", &rung(-1)));
        tap(button);
        tap(button);
        tapNamed("continue");
        advance(600);
        EXPECT_LT(me().team->testMatchRanking, before);
        ASSERT_EQ(me().team->testMatchCount, left - 1);
    }
    screenshot("ladder-spent");
    EXPECT_TRUE(find("refill"));
    EXPECT_EQ(get<ui::IconLabel>("remaining").label->color(), Theme::colorAlert);
    EXPECT_FALSE(get<ui::Button>("challenge", &rung(-1)).enabled());
    // A tap on the disabled button must do nothing, and the long wait gives a late dialog time to
    // show itself.
    tap(get("challenge", &rung(-1)));
    advance(2000);
    EXPECT_FALSE(find<minigames::VMiniGameDialog>());

    // Goes straight to the moment when the challenges are full again; the two frames let the open
    // page notice.
    jump(me().team->testMatchFullTime - TimeUtils::now2());
    frames(2);
    EXPECT_FALSE(find("refill"));
}

TEST_F(StandingsJourney, TheRankingNumbersTheClubsOnItsPageAndInItsDialog)
{
    startManager({}, [](server::World&, server::Squad& squad) { rate(squad, 200); });
    openPage(Entry::ranking, "rank");
    const auto teams = get<TeamList>("rankingList").items();

    std::shared_ptr<Team> tapped;
    cmain().cui->openDialog<VRankingDialog>()->setup(
        {.teams = teams, .teamFn = {this, [&](const std::shared_ptr<Team>& team) { tapped = team; }}});
    ASSERT_TRUE(reaches("rankingDialog"));
    screenshot("ranking-dialog");
    // The page and the dialog both call their list "rankingList". Only the dialog's teamFn fills
    // tapped, so the last check also proves that this row is the dialog's.
    const auto fourth = get<TeamList>("rankingList").getItemRenderer(3);
    // Rows count from 0 and ranks from 1, so row 3 shows "4".
    EXPECT_EQ(shownTexts(&get("rank", fourth.get())), Texts{"4"});
    tap(*fourth);
    EXPECT_EQ(tapped, teams.at(3));
}

TEST_F(StandingsJourney, TheRecordsAreCentredWhileTheyFit)
{
    start();
    addRecords(2);
    openPage(Entry::records, "records");
    EXPECT_TRUE(shows(TimeUtils::date(TimeUtils::now(), "m/Y")));
    // The space left beside 800 units of content is split evenly: a scroller 1280 wide puts the
    // content at 240. Once the records no longer fit, the content starts at 0 instead.
    EXPECT_EQ(get<ui::Scroller>("records").content().x(), half(get<ui::Scroller>("records").w() - 800));

    addRecords(4);
    openPage(Entry::records, "records");
    EXPECT_EQ(get<ui::Scroller>("records").content().x(), 0);
}

struct CompetitionTour : StandingsJourney, testing::WithParamInterface<test::Journey::Start> {};

// The journey itself fails on any missing text or picture.
TEST_P(CompetitionTour, ReachesEveryPage)
{
    startManager(GetParam(), [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = server::Leagues::levelPro;
        rate(squad, 60);
        server::Leagues::join(world, squad);
        server::Cups::enter(world, squad, 2);
    });
    addRecords(3);
    // Time passes for the competitions just entered, but the last league fixture must still lie
    // ahead, as the tour opens it below.
    restart(3.5 * TimeUtils::HOUR);

    // Takes one picture of the page and one for each tab, with the language in the name so that
    // the runs don't overwrite each other, as in "tour-de-cupPage-leagues.matches.title".
    const auto visit = [this](Entry entry, const std::string& page, const Texts& tabs = {}) {
        const std::string prefix = "tour-" + GetParam().language + "-";
        openPage(entry, page);
        screenshot(prefix + page);
        for (const std::string& tab : tabs) {
            tapNamed(tab);
            advance(600);
            screenshot(prefix + page + "-" + tab);
        }
    };
    visit(Entry::league, "leaguePage", {"leagues.rewards.title", "leagues.matches.title"});
    auto& fixtures = get<ui::InfiniteList<LeagueEntry>>("leagueList");
    const int last = fixtures.numItems() - 1;
    fixtures.centerAt(last, 0);
    tap(*fixtures.getItemRenderer(last));
    ASSERT_TRUE(reaches("matchPage")) << "a fixture still to come has a page";
    screenshot("tour-" + GetParam().language + "-matchPage");
    visit(Entry::cup, "cupPage", {"cup.attributes.steps.groups", "leagues.matches.title"});
    visit(Entry::exhibition, "podium");
    visit(Entry::ranking, "rankingPage");
    visit(Entry::records, "recordsPage");
}

using Start = test::Journey::Start;
// The language becomes the end of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, so a second start in the same language, or a code with a
// hyphen, needs another name here.
INSTANTIATE_TEST_SUITE_P(Screens, CompetitionTour,
                         testing::Values(Start{}, Start{.language = "de", .width = 2048, .height = 1536},
                                         Start{.language = "fa", .width = 2960, .height = 1440}),
                         [](const auto& info) { return info.param.language; });

} // namespace
} // namespace fc::game
