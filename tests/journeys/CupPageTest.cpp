#include "foundation/utils/TimeUtils.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/view/cup/VTournament.h"
#include "game/view/cup/VTournamentTree.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "platform/runtime/Json.h"
#include "server/features/Cups.h"
#include "server/model/Member.h"
#include "support/game/ManagerJourney.h"
#include "support/game/SlowLink.h"
#include "support/http/FaultyNetwork.h"
#include "support/server/TestClient.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/Text.h"

#include <gtest/gtest.h>

#include <map>

namespace fc::game {
namespace {

struct CupJourney : testing::Test, test::ManagerJourney {
    CupJourney()
    {
        startManager({}, [](server::World& world, server::Squad& squad) {
            rate(squad, 200);
            server::Cups::enter(world, squad, 2);
        });
    }

    VTournamentTree& bracket() { return get<VTournamentTree>(); }

    /// Plays the replay of the fixture that the cup page lists to its end, which must be the score that it shows.
    void expectReplayEndsOnItsScore(const Match& fixture)
    {
        const auto& matches = me().team->hcup->matches;
        const int index =
            static_cast<int>(std::ranges::find(matches, fixture.matchId, &Match::matchId) - matches.begin());
        auto& list = get<ui::InfiniteList<std::shared_ptr<Match>>>("cupMatches");
        list.centerAt(index, 0);
        frames(2);
        const std::string score = get<ui::Text>("score", list.getItemRenderer(index).get()).text();
        ASSERT_NE(score, "");
        tap(*list.getItemRenderer(index));
        ASSERT_TRUE(reaches("canvas"));
        cmain().vcmatch->setSpeed(30);
        ASSERT_TRUE(advanceUntil([&] { return find("matchResult"); }));
        EXPECT_EQ(get<ui::Text>("score", &get("matchResult")).text(), score);
    }

    /// The member's other device, for a squad whose every place tells on the score, with points to train it.
    std::unique_ptr<test::TestClient> changeBeforeScores()
    {
        change([](server::World& world, server::Member& member) { rateApart(world.get<server::Squad>(member.id)); });
        grant({.trainingPoints = 1000});
        return std::make_unique<test::TestClient>(server.url(), Record{{"c", me().c}});
    }

    /// Plays the next fixture off the screen, makes the change on the other device while the score waits in its batch,
    /// and checks that the replay keeps the side as it was played, and ends on the score.
    void expectReplayOfTheNextFixtureEndsOnItsScore(const Change& there)
    {
        SCOPED_TRACE(there.name);
        restart(me().team->hcup->getNextMatch(me().team.get())->startDelay() - 20000);
        openPage(Entry::cup, "groups");
        tapNamed("leagues.matches.title");
        const auto match = me().team->hcup->getNextMatch(me().team.get());
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 30000));
        const std::string played = lineUp(*me().team);
        // While the score waits in its batch.
        there.make();
        ASSERT_NE(storedLineUp(), played);
        advance(5000);
        EXPECT_EQ(storedLineUp(*match), played);
        ASSERT_NO_FATAL_FAILURE(expectReplayEndsOnItsScore(*match));
    }

    /// Shows a cup of that many groups, which has not been drawn.
    void showBracketOf(int groups)
    {
        openPage(Entry::cup, "cupPage");
        const auto cup = std::make_shared<Tournament>();
        cup->leagues.assign(groups, me().team->hcup->leagues.front());
        cup->init();
        get<VTournament>().setup({.tournament = cup});
        get<VTournament>().showTab(VTournament::Tab::knockout);
    }

    /// In the bracket's own units.
    void swipe(double dx, double dy)
    {
        const Point from{1200, 300};
        drag(bracket().localToGlobal(from), bracket().localToGlobal(from + Point{dx, dy}), 40);
        advance(1000);
    }
};

TEST_F(CupJourney, OpensOnTheGroupsAndKeepsItsTabOnARefresh)
{
    openPage(Entry::cup, "groups");
    EXPECT_TRUE(shows("Group A"));
    EXPECT_TRUE(shows("Group B"));
    EXPECT_FALSE(find("leaveCup"));
    tap(get("rank", get<ui::InfiniteContainer>("groups").getItemRenderer(0).get()));
    advance(600);
    EXPECT_TRUE(find<minigames::VMiniGameDialog>());
    goBack();

    tapNamed("leagues.matches.title");
    firstTeam().chcup->updateView();
    frames(2);
    tap(*get<ui::InfiniteContainer>("cupMatches").getItemRenderer(0));
    EXPECT_TRUE(reaches("matchPage"));
}

TEST_F(CupJourney, TheBracketSnapsByColumnAndPacksTheFirstInView)
{
    showBracketOf(8);
    screenshot("cup-undrawn");
    // At its origin, though the cup shown before was of another size.
    EXPECT_EQ(bracket().content().position(), Point());
    EXPECT_EQ(bracket().getItemY(3, 0), 660);
    EXPECT_EQ(bracket().getItemY(1, 1), 550);
    EXPECT_EQ(bracket().getItemY(0, 3), 770);
    EXPECT_FALSE(find("card0.7"));
    // The winner's card is two columns beyond the view.
    EXPECT_FALSE(find("winner"));

    for (const auto& [dx, dy, x] : {std::tuple{-90, 0, 0}, {-300, 0, 0}, {-450, -30, -540}, {-900, 0, -1080}}) {
        swipe(dx, dy);
        EXPECT_EQ(bracket().content().x(), x) << dx;
        EXPECT_EQ(get<ui::Scroller>("rounds").content().x(), x);
    }
    EXPECT_EQ(get("card2.1").y() - get("card2.0").y(), 220);
    EXPECT_FALSE(find("card0.0"));
    EXPECT_LE(ui::Spacing::right(get("winner")), bracket().viewport().right());
}

TEST_F(CupJourney, AGroupResultLeavesTheBracketWherePlayerMovedIt)
{
    // Just before a round of the groups.
    restart(me().team->hcup->getNextMatch(me().team.get())->startDelay() - 20000);
    openPage(Entry::cup, "groups");
    tapNamed("cup.attributes.steps.knockout");
    swipe(-450, -30);
    ASSERT_EQ(bracket().content().x(), -540);

    const auto played = [&] {
        const LeagueTeam& row = *me().team->hcup->leagues.front()->getLeagueTeam(me().team->teamId);
        return row.wins + row.draws + row.losses;
    };
    const int before = played();
    ASSERT_TRUE(advanceUntil([&] { return played() > before; }));
    // Until the saved result has come back, and the page has been refreshed with it.
    advance(5000);
    EXPECT_EQ(bracket().content().x(), -540);
    EXPECT_EQ(get<ui::Scroller>("rounds").content().x(), -540);
}

TEST_F(CupJourney, AFixtureTappedBeforeItsResultHasGoneReplaysToThatScore)
{
    restart(me().team->hcup->getNextMatch(me().team.get())->startDelay() - 20000);
    openPage(Entry::cup, "groups");
    tapNamed("leagues.matches.title");
    const auto match = me().team->hcup->getNextMatch(me().team.get());
    // The score waits three seconds in its batch before it goes.
    ASSERT_TRUE(advanceUntil([&] { return match->completed(); }));
    expectReplayEndsOnItsScore(*match);
}

TEST_F(CupJourney, AChangeOfTheSquadAsAFixtureIsPlayedOffTheScreenLeavesItsReplayOnItsScore)
{
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"tactics", [&] { firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, 1); }},
        {"swap", [&] { firstTeam().swap(me().team->players[0], me().team->players.back()); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        restart(me().team->hcup->getNextMatch(me().team.get())->startDelay() - 20000);
        const auto match = me().team->hcup->getNextMatch(me().team.get());
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 30000));
        const std::string played = lineUp(*me().team);
        change();
        advance(5000);
        EXPECT_EQ(storedLineUp(*match), played);
    }
}

TEST_F(CupJourney, AChangeOnTheMembersOtherDeviceBeforeAFixturesScoreArrivesLeavesItsReplayOnItsScore)
{
    const auto other = changeBeforeScores();
    // Below the cap of the team's league. A group has room for as many of the team's fixtures.
    for (const Change& there : changesOnOtherDevice(*other, "d"))
        ASSERT_NO_FATAL_FAILURE(expectReplayOfTheNextFixtureEndsOnItsScore(there));
}

TEST_F(CupJourney, AStarterSoldOnTheMembersOtherDeviceBeforeAFixturesScoreArrivesPlaysInItsReplay)
{
    const auto other = changeBeforeScores();
    expectReplayOfTheNextFixtureEndsOnItsScore(starterSoldOnOtherDevice(*other));
}

TEST_F(CupJourney, ACupWithoutRoundsHasAnEmptyBracket)
{
    showBracketOf(0);
    swipe(-900, 0);
    EXPECT_EQ(shownTexts(&bracket()), Texts());
}

TEST_F(CupJourney, TheWinnerLeavesWithTheReward)
{
    restart(7 * TimeUtils::HOUR);
    openPage(Entry::cup, "bracket");
    screenshot("cup-won");
    EXPECT_EQ(shownTexts(&get("winner")).at(0), "80");
    EXPECT_EQ(std::ranges::count(shownTexts(&get("winner")), "Red Star"), 1);
    EXPECT_EQ(get<ui::Button>("leaveCup").textTag(), "80");
    // The final's left edge comes to the middle of the bracket as the page opens, which leaves the winner's card
    // partly beyond it.
    ASSERT_EQ(bracket().w(), 1760);
    EXPECT_EQ(bracket().content().x(), 1760 / 2 - 2 * 540);
    // A new width centres the final again, until the player moves the bracket: then it stays where he left it.
    auto& page = get<VTournament>();
    const double width = page.w();
    page.resize(width - 100, page.h());
    EXPECT_EQ(bracket().content().x(), 1660 / 2 - 2 * 540);
    swipe(450, -30);
    EXPECT_EQ(bracket().content().x(), 0);
    page.resize(width, page.h());
    EXPECT_EQ(bracket().content().x(), 0);

    const unsigned premium = me().premium();
    tapNamed("leaveCup");
    advance(1000);
    EXPECT_FALSE(find("cupPage"));
    EXPECT_EQ(me().premium(), premium + 80);

    goBack();
    EXPECT_FALSE(find("leaveCup"));
    // The server has let the cup's replays go; its fixtures still show with their scores.
    tapNamed("leagues.matches.title");
    tap(*get<ui::InfiniteContainer>("cupMatches").getItemRenderer(0));
    EXPECT_TRUE(reaches("matchPage"));
    EXPECT_FALSE(shows("This is no longer available."));
    restart();
    EXPECT_FALSE(me().team->hcup);
    EXPECT_EQ(me().premium(), premium + 80);
}

TEST_F(CupJourney, ATeamStillInTheCupIsNeverOfferedToLeaveIt)
{
    // From each of the team's fixtures to the next one that it has to play: after its last group fixture and after
    // each knockout round that it wins, it has none for the seconds until the server's answer brings the next draw.
    const auto cup = [&]() -> const Tournament& { return *me().team->hcup; };
    while (cup().cup.empty() || cup().cup.back()->step > 1) {
        const auto next = cup().getNextMatch(me().team.get());
        ASSERT_TRUE(next);
        const std::string played = next->matchId;
        restart(next->startDelay() - 20000);
        openPage(Entry::cup, "cupPage");
        bool offered = false;
        ASSERT_TRUE(advanceUntil([&] {
            offered = offered || find("leaveCup");
            const auto then = cup().getNextMatch(me().team.get());
            return then && then->matchId != played;
        }));
        EXPECT_FALSE(offered) << "after " << played;
    }
    // Once the final is played, the winner may leave.
    restart(cup().getNextMatch(me().team.get())->startDelay() + 20000);
    openPage(Entry::cup, "cupPage");
    EXPECT_TRUE(advanceUntil([&] { return find("leaveCup"); }));
}

TEST_F(CupJourney, AFixtureScoredFirstOnTheOtherDeviceShowsItsScoreHere)
{
    // The other device reports the fixture's score while this one is closed, and this one then plays the fixture out
    // itself, to another score: the first report stands, and this one shows it in the list and the group.
    test::TestClient other(server.url(), {{"c", me().c}});
    const auto next = me().team->hcup->getNextMatch(me().team.get());
    const std::string id = next->matchId;
    const bool home = next->domTeamId == me().team->teamId;
    quit();
    jump(next->startDelay() + 1000);
    const Value::List lost{Record{{"matchId", id}, {"scoreDom", home ? 0 : 4}, {"scoreExt", home ? 4 : 0}}};
    other.call("POST /hcup/matchs", {{"matchs", Json::stringify(lost)}});
    restart();
    openPage(Entry::cup, "groups");
    tapNamed("leagues.matches.title");
    advance(5000);
    const auto& matches = me().team->hcup->matches;
    const auto shown = std::ranges::find(matches, id, &Match::matchId);
    ASSERT_NE(shown, matches.end());
    ASSERT_TRUE((*shown)->completed());
    EXPECT_EQ((*shown)->scoreDom, home ? 0 : 4);
    EXPECT_EQ((*shown)->scoreExt, home ? 4 : 0);
    const LeagueTeam& row = *me().team->hcup->leagues.front()->getLeagueTeam(me().team->teamId);
    EXPECT_EQ(row.losses, 1);
    EXPECT_EQ(row.wins, 0);
    EXPECT_FALSE(shows("Error"));
}

TEST_F(CupJourney, ScoresSavedHereAfterTheCupWasLeftThereLeaveItHereToo)
{
    // The cup is over, and another device of the club leaves it before this one has sent the scores it plays out.
    test::TestClient other(server.url(), {{"c", me().c}});
    clock.setRunTime(clock.runTime() + 7 * TimeUtils::HOUR);
    other.call("DELETE /hcup");
    advance(10000);
    EXPECT_FALSE(me().team->hcup);
    EXPECT_EQ(me().premium(), other.call("POST /load")["premium"].toNumber());
    EXPECT_FALSE(shows("Error"));
    restart();
    EXPECT_FALSE(me().team->hcup);
}

/// The cup over a slow link: its scores are on their way while the player goes on.
struct CupOverASlowLink : testing::Test, test::ManagerJourney {
    test::SlowLink link{*this};

    CupOverASlowLink()
    {
        startManager({.host = link.url()}, [](server::World& world, server::Squad& squad) {
            rate(squad, 200);
            server::Cups::enter(world, squad, 2);
        });
    }
};

TEST_F(CupOverASlowLink, TheWinnerWhoLeavesAsTheFinalsScoreIsOnItsWayStaysOutAndIsPaidOnce)
{
    // Through to the final, which is played out off the screen. Its score is on its way while the winner leaves, and
    // the reply, which tells of the cup as the server had it before the leave, must not bring it back.
    const auto cup = [&]() -> const Tournament& { return *me().team->hcup; };
    while (cup().cup.empty() || cup().cup.back()->step > 1) {
        const auto next = cup().getNextMatch(me().team.get());
        ASSERT_TRUE(next);
        clock.setRunTime(clock.runTime() + next->startDelay() + 1000);
        advance(10000);
    }
    const auto final = cup().getNextMatch(me().team.get());
    ASSERT_TRUE(final);
    const unsigned premium = me().premium();
    link.count("/rest/hcup/matchs");
    link.slowDown("/rest/hcup/matchs");
    clock.setRunTime(clock.runTime() + final->startDelay() + 1000);
    // The cup's teams are read, and the final is played off the loop, a few frames after.
    const auto sent = [&] { return link.asked("/rest/hcup/matchs") > 0; };
    for (int frame = 0; frame < 600 && !sent(); ++frame) {
        ASSERT_TRUE(waitUntil([&] { return sent() || !loop.busy(); }));
        advance(50);
    }
    ASSERT_TRUE(sent());
    openPage(Entry::cup, "bracket");
    tapNamed("leaveCup");
    advance(500);
    EXPECT_FALSE(me().team->hcup);
    link.catchUp();
    advance(5000);
    EXPECT_FALSE(me().team->hcup);
    EXPECT_FALSE(find("cupPage"));
    EXPECT_EQ(me().premium(), premium + 80);
    test::TestClient other(server.url(), {{"c", me().c}});
    EXPECT_EQ(other.call("POST /load")["premium"].toNumber(), premium + 80);
    EXPECT_FALSE(shows("Error"));
    restart();
    EXPECT_FALSE(me().team->hcup);
    EXPECT_EQ(me().premium(), premium + 80);
}

/// The cup's requests meet a failing host on their first copy: the request is lost before the server, or the server
/// acts and its reply is lost, comes too late or is held on the way until the copy sent again has been answered.
struct CupOnAFaultyHost : testing::TestWithParam<test::FaultyNetwork::Fault>, test::ManagerJourney {
    test::FaultyNetwork network{server.url(), 1, 1, clock, 6000};

    CupOnAFaultyHost()
    {
        network.enable(false);
        startManager({.host = network.url()}, [](server::World& world, server::Squad& squad) {
            rate(squad, 200);
            server::Cups::enter(world, squad, 2);
        });
        for (const char* line : {"http: error", "timeout", "IOErrorEvent"})
            expectError(line);
    }

    /// Spoils the path's next request, lets `act` send it, and gives the game the time to send it again. A request
    /// that is held or never answered is let go past the client's time-out.
    void failingOnce(const std::string& path, const std::function<void()>& act)
    {
        using Fault = test::FaultyNetwork::Fault;
        network.spoilPath(path, GetParam());
        waitsForAnswers = GetParam() != Fault::stall && GetParam() != Fault::held;
        act();
        advance(3500);
        ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
        if (!waitsForAnswers) {
            advance(6000);
            network.release();
        }
        waitsForAnswers = true;
        advance(8000);
    }
};

/// The scores leave in a batch that the game sends again only when it has been answered.
struct CupScoresOnAFaultyHost : CupOnAFaultyHost {};

TEST_P(CupScoresOnAFaultyHost, AreTheServersOnceTheyHaveGone)
{
    const minigames::MiniGame* before = &game();
    ASSERT_NO_FATAL_FAILURE(failingOnce("/rest/hcup/matchs", [&] { advance(2 * TimeUtils::HOUR); }));
    test::TestClient other(server.url(), {{"c", me().c}});
    std::map<std::string, Value> stored;
    const Value cup = other.call("GET /hcup");
    for (const Value& group : cup["leagues"].list())
        for (const Value& fixture : group["matchs"].list())
            stored[fixture["matchId"].text()] = fixture;
    for (const Value& fixture : cup["cup"].list())
        stored[fixture["matchId"].text()] = fixture;
    ASSERT_TRUE(me().team->hcup);
    int played = 0;
    for (const auto& match : me().team->hcup->matches) {
        if (!match->completed())
            continue;
        ++played;
        SCOPED_TRACE(match->matchId);
        EXPECT_EQ(stored[match->matchId]["scoreDom"].numberOr(-1), *match->scoreDom);
        EXPECT_EQ(stored[match->matchId]["scoreExt"].numberOr(-1), *match->scoreExt);
    }
    EXPECT_GT(played, 0);
    EXPECT_EQ(me().premium(), other.call("POST /load")["premium"].toNumber());
    EXPECT_FALSE(shows("Error"));
    EXPECT_EQ(&game(), before);
}

TEST_P(CupScoresOnAFaultyHost, LeaveTheCupPageOpenAndQuiet)
{
    // Played out while the player watches the bracket: the failing copy is sent again behind the page, which neither
    // tells of it nor gives way to the home.
    openPage(Entry::cup, "cupPage");
    const minigames::MiniGame* before = &game();
    ASSERT_NO_FATAL_FAILURE(failingOnce("/rest/hcup/matchs", [&] { advance(2 * TimeUtils::HOUR); }));
    advance(20000);
    EXPECT_FALSE(shows("Error"));
    EXPECT_FALSE(shows("could not be reached"));
    EXPECT_TRUE(find("cupPage"));
    EXPECT_EQ(&game(), before);
}

TEST_P(CupOnAFaultyHost, TheWinnerTappingLeaveTwiceIsPaidOnce)
{
    restart(7 * TimeUtils::HOUR);
    openPage(Entry::cup, "bracket");
    const minigames::MiniGame* before = &game();
    const unsigned premium = me().premium();
    const Point leave = centerOf(get("leaveCup"));
    ASSERT_NO_FATAL_FAILURE(failingOnce("/rest/hcup", [&] {
        tap(leave);
        tap(leave);
    }));
    test::TestClient other(server.url(), {{"c", me().c}});
    EXPECT_FALSE(me().team->hcup);
    EXPECT_EQ(me().premium(), premium + 80);
    EXPECT_EQ(other.call("POST /load")["premium"].toNumber(), premium + 80);
    EXPECT_FALSE(shows("Error"));
    EXPECT_EQ(&game(), before);
    restart();
    EXPECT_FALSE(me().team->hcup);
    EXPECT_EQ(me().premium(), premium + 80);
}

using Fault = test::FaultyNetwork::Fault;
INSTANTIATE_TEST_SUITE_P(, CupOnAFaultyHost,
                         testing::Values(Fault::gateway, Fault::refuse, Fault::drop, Fault::cut, Fault::late,
                                         Fault::stall, Fault::held));
INSTANTIATE_TEST_SUITE_P(, CupScoresOnAFaultyHost,
                         testing::Values(Fault::gateway, Fault::jsonGateway, Fault::refuse, Fault::drop, Fault::cut,
                                         Fault::late, Fault::garbled, Fault::misshapen, Fault::emptied));

struct CupScreens : testing::TestWithParam<test::Journey::Start>, test::ManagerJourney {};

TEST_P(CupScreens, ShowTheWholeWinnerCard)
{
    startManager(GetParam(), [](server::World& world, server::Squad& squad) {
        rate(squad, 200);
        server::Cups::enter(world, squad, 2);
    });
    restart(7 * TimeUtils::HOUR);
    openPage(Entry::cup, "bracket");
    screenshot(fmt::format("cup-won-{}-{}", GetParam().language, GetParam().width));
    // Swiped as far as it goes, which is a whole column. The bracket's own frame, not its content, which runs on
    // beyond it.
    auto& tree = get<VTournamentTree>();
    tree.scrollTo(-tree.contentW(), tree.content().y());
    frames();
    screenshot(fmt::format("cup-won-end-{}-{}", GetParam().language, GetParam().width));
    const Point from = tree.localToGlobal({}), to = tree.localToGlobal({tree.w(), tree.h()});
    const Rect bracket = Rect::fromEdges(from.x, from.y, to.x, to.y);
    const Rect card = get("winner").getBounds(&stage);
    EXPECT_TRUE(card.x >= bracket.x && card.y >= bracket.y && card.right() <= bracket.right() &&
                card.bottom() <= bracket.bottom());
    EXPECT_TRUE(card.intersected(get("leaveCup").getBounds(&stage)).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CupScreens,
                         testing::Values(test::Journey::Start{.language = "de", .width = 2048, .height = 1536},
                                         test::Journey::Start{.language = "fa", .width = 2048, .height = 1536},
                                         test::Journey::Start{.language = "fa"}));

} // namespace
} // namespace fc::game
