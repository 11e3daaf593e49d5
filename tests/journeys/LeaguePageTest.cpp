#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CUI.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CLeagueServer.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTeamServer.h"
#include "game/controller/team/CTraining.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/view/common/VReward.h"
#include "game/view/cup/VTournament.h"
#include "game/view/league/VLeague.h"
#include "game/view/league/VMatch.h"
#include "game/view/theme/Theme.h"
#include "game/view/tutorial/VTutorial.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "server/features/Cups.h"
#include "server/features/Leagues.h"
#include "server/model/Competition.h"
#include "support/game/ManagerJourney.h"
#include "support/game/SlowLink.h"
#include "support/http/FaultyNetwork.h"
#include "support/rules/TestRules.h"
#include "support/server/TestClient.h"
#include "ui/controls/Button.h"
#include "ui/text/Input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <malloc.h>
#include <thread>

namespace fc::game {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

struct LeagueJourney : testing::Test, test::ManagerJourney {
    void startAtLevel(int level, const Start& options = {})
    {
        startManager(options, [level](server::World& world, server::Squad& squad) {
            squad.team->leagueLevel = level;
            rate(squad, 200);
            server::Leagues::join(world, squad);
        });
    }

    ui::InfiniteList<LeagueEntry>& list() { return get<ui::InfiniteList<LeagueEntry>>("leagueList"); }
    League& league() { return *me().team->league; }

    ui::Container& row(int index)
    {
        list().centerAt(index, 0);
        return *list().getItemRenderer(index);
    }

    std::string cell(int index, std::string_view name) { return get<ui::Text>(name, &row(index)).text(); }

    int rowOf(const Match& match)
    {
        return static_cast<int>(std::ranges::find(league().matchs, match.matchId, &Match::matchId) -
                                league().matchs.begin());
    }

    /// Plays the replay of the fixture in that row to its end, which must be the score that the row shows.
    void expectReplayEndsOnItsScore(int index)
    {
        const std::string score = cell(index, "score");
        ASSERT_NE(score, "");
        tap(row(index));
        ASSERT_TRUE(reaches("canvas"));
        cmain().vcmatch->setSpeed(30);
        ASSERT_TRUE(advanceUntil([&] { return find("matchResult"); }));
        EXPECT_EQ(get<ui::Text>("score", &get("matchResult")).text(), score);
    }

    void showTab(std::string_view name)
    {
        list().scrollTo(0, list().paddingT);
        tapNamed(name);
        advance(600);
    }

    /// As the server keeps them; -1 for a fixture that has not been played.
    std::pair<double, double> storedScores(const std::string& matchId)
    {
        Value stored;
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            const Value season = server::Leagues::seasonJSON(world, member, world.get<server::Squad>(member.id));
            for (const Value& fixture : season["matchs"].list())
                if (fixture["matchId"].textOr() == matchId)
                    stored = fixture;
        });
        return std::pair(stored["scoreDom"].numberOr(-1), stored["scoreExt"].numberOr(-1));
    }

    /// Gives the news of a season's end the time to show, and closes it.
    void closeTheNews(double wait)
    {
        advance(wait);
        for (int shown = 0; shown < 5 && find<minigames::VMiniGameDialog>(); ++shown)
            goBack();
    }

    /// Within a poll of the other device's season end, this one plays the next cup that it drew, none of it played
    /// yet, and counts the premium as the server does, without a refusal shown or a reboot.
    void expectTheNextCupFollowed(const std::string& nextId, test::TestClient& other, const minigames::MiniGame* before)
    {
        advance(Data::pollingDefault * 1000 + 2000);
        ASSERT_TRUE(me().team->hcup);
        EXPECT_EQ(me().team->hcup->hcupId, nextId);
        EXPECT_TRUE(std::ranges::none_of(me().team->hcup->matches, &Match::completed));
        EXPECT_EQ(me().premium(), other.call("POST /load")["premium"].toNumber());
        EXPECT_FALSE(shows("The cup isn't over yet."));
        EXPECT_FALSE(shows("Error"));
        EXPECT_EQ(&game(), before);
        EXPECT_FALSE(logged("reboot in"));
    }

    /// A pro team whose cup is over long before the season, which is about to end, and which it has not left.
    void startAsChampionOfAFinishedCup()
    {
        startManager({}, [](server::World& world, server::Squad& squad) {
            squad.team->leagueLevel = server::Leagues::levelPro;
            rate(squad, 200);
            server::Leagues::join(world, squad);
            server::Cups::enter(world, squad, 2);
        });
        restart(league().matchs.back()->startDelay() - 20000);
    }

    /// The league page's next fixture, which the side without a squad forfeits at its kick-off: the opponent's for a
    /// win, both for a goalless draw.
    std::shared_ptr<Match> nextMatchDecidedAtKickOff(bool won)
    {
        openPage(Entry::league, "leaguePage");
        auto match = league().getNextMatch(me().team.get());
        const bool home = match->domTeamId == me().team->teamId;
        (home ? match->ext() : match->dom())->players.clear();
        if (!won)
            me().team->players.clear();
        return match;
    }

    /// A match that holds the engine, as the fixtures before one may, until it is let go: `paused` false.
    std::shared_ptr<Match> keepEngineBusy()
    {
        const auto& opponents = league().teams;
        const auto other = std::ranges::find_if(opponents, [this](const auto& row) { return row->team != me().team; });
        auto match = cmain().cmatchmaker->createMatch(me().team, (*other)->team);
        cmain().cmatchmaker->simulate(match);
        match->paused = true;
        return match;
    }

    struct Read {
        const char* name;
        std::function<void()> read;
    };
    /// What reads the club's squad anew.
    std::vector<Read> squadReads()
    {
        return {{"the squad, as a won auction reads it", [this] { firstTeam().cserver->get(me().team->teamId); }},
                {"the club, as the news of a change made on the member's other device reads it",
                 [this] { ccity().csync->resync(); }}};
    }

    /// The squad shows the change, and still does on either side once the engine has let the fixture be played.
    void expectStandsAfterItsScore(const std::string& changed, const Match& match, Match& engine)
    {
        EXPECT_EQ(lineUp(*me().team), changed);
        engine.paused = false;
        ASSERT_TRUE(advanceUntil([&] { return match.completed(); }));
        advance(5000);
        EXPECT_EQ(lineUp(*me().team), changed);
        EXPECT_EQ(storedLineUp(), changed);
    }

    int ownFixture() { return ownFixture(league()); }
    int ownFixture(const League& season)
    {
        const auto isOwn = [this](const auto& match) { return match->involves(me().team.get()); };
        return static_cast<int>(std::ranges::find_if(season.matchs, isOwn) - season.matchs.begin());
    }
};

TEST_F(LeagueJourney, ANewMemberNamesTheClubAndPlaysTheFirstFixture)
{
    start();
    cmain().vcmenu->open(Entry::league);
    ASSERT_TRUE(reaches("pseudo"));
    goBack();
    EXPECT_FALSE(find("leaguePage"));

    openPage(Entry::league, "pseudo");
    get<ui::Input>("pseudo").setText("Red Star");
    tapNamed("ok");
    ASSERT_TRUE(reaches("leaguePage"));
    screenshot("league-local");
    EXPECT_FALSE(find("juniorStrategy"));

    tapNamed("playMatch");
    EXPECT_TRUE(reaches("canvas"));
}

struct SeasonStartJourney : LeagueJourney, testing::WithParamInterface<const char*> {};

// The home's button leads to the league through the name dialog of a new club. Closed, the dialog gives the button
// back.
TEST_P(SeasonStartJourney, TheHomesStartButtonComesBackOnceTheNameDialogThatItOpenedIsClosed)
{
    start({.language = GetParam()});
    cmain().vcmenu->showHome();
    advance(1000);
    tapNamed("playMatch");
    ASSERT_TRUE(reaches("pseudo"));
    goBack();
    advance(1000);
    ASSERT_FALSE(find("pseudo"));
    EXPECT_TRUE(get<ui::Button>("playMatch").enabled());
    screenshot(std::string("home-start-again-") + GetParam());
    tapNamed("playMatch");
    EXPECT_TRUE(reaches("pseudo"));
}

INSTANTIATE_TEST_SUITE_P(, SeasonStartJourney, testing::Values("en", "de", "fa"));

TEST_F(LeagueJourney, AWinShowsInTheTableAndALocalFixtureOpensItsPage)
{
    startAtLevel(1);
    openPage(Entry::league, "leaguePage");
    ASSERT_TRUE(playNextFixture());
    advance(5000);
    EXPECT_EQ(cell(1, "teamName"), "Red Star");
    EXPECT_EQ(cell(1, "points"), "3");
    EXPECT_EQ(get<ui::Text>("teamName", &row(1)).color(), Theme::colorMe);

    showTab("leagues.matches.title");
    EXPECT_EQ((Texts{cell(list().numItems() - 1, "score"), cell(list().numItems() - 1, "date")}), (Texts{"", "-"}));
    EXPECT_NE(cell(ownFixture(), "score"), "");
    EXPECT_EQ(cell(ownFixture(), "date"), "");
    const Rect fixtureFlag = get("flag", &row(ownFixture())).getBounds(&row(ownFixture()));
    EXPECT_EQ((std::pair{fixtureFlag.y, fixtureFlag.height}), (std::pair{-5.0, 90.0}));
    tap(row(ownFixture()));
    EXPECT_TRUE(reaches("matchPage"));
    screenshot("league-fixture");
    EXPECT_FALSE(find("playMatch"));
    // The card takes the page's inner width and is 700 high, at the page's spacing.
    auto& page = get<VMatch>();
    const auto& card = get<VNextMatch>({}, &page);
    EXPECT_EQ(
        (std::tuple{card.x(), card.y(), card.w(), card.h(), card.scaleX()}),
        (std::tuple{page.spacing.paddingL, page.spacing.paddingT, page.w() - page.spacing.paddingH(), 700.0, 1.0}));
}

TEST_F(LeagueJourney, ListsTheTableAndTheRewardsAndStaysPutOnARefresh)
{
    startAtLevel(server::Leagues::levelPro);
    league().teams[0]->goals = -3;
    league().teams[2]->team = nullptr;
    openPage(Entry::league, "leaguePage");
    EXPECT_EQ(cell(0, "points"), "Points");
    EXPECT_EQ(cell(1, "goalAverage"), "-3");
    EXPECT_EQ(cell(2, "goalAverage"), "+0");
    EXPECT_EQ(cell(3, "teamName"), "?");
    // A flag stands out 5 above and below its row.
    const Rect flag = get("flag", &row(1)).getBounds(&row(1));
    EXPECT_EQ((std::pair{flag.y, flag.height}), (std::pair{-5.0, 90.0}));

    showTab("leagues.rewards.title");
    ASSERT_EQ(list().numItems(), 8);
    // The reward is the fourth column, as wide as the other three.
    const Rect quality = get("quality", &row(0)).getBounds(&row(0));
    const Rect reward = get<VReward>({}, &row(0)).getBounds(&row(0));
    EXPECT_EQ(quality.width, 250);
    EXPECT_GT(reward.x, quality.right());
    EXPECT_LE(reward.width, 250);
    EXPECT_LE(reward.right(), row(0).w());
    const std::vector<Texts> earned{{"Cup", "Level +2", "Skill limit +20"},
                                    {"Cup", "Level +1", "Skill limit +10"},
                                    {"Cup", "Level +1", "Skill limit +10"},
                                    {"Cup", "", ""},
                                    {"", "", ""}};
    for (int i = 0; i < std::ssize(earned); ++i)
        EXPECT_EQ((Texts{cell(i, "cup"), cell(i, "promotion"), cell(i, "quality")}), earned[i]);

    const double position = list().content().y();
    firstTeam().cleague->updateView();
    frames(2);
    EXPECT_TRUE(find("promotion"));
    EXPECT_EQ(list().content().y(), position);

    openPage(Entry::league, "leaguePage");
    EXPECT_EQ(list().content().y(), list().paddingT);
    tap(row(2));
    advance(600);
    EXPECT_TRUE(find<minigames::VMiniGameDialog>());
}

TEST_F(LeagueJourney, AFinishedProFixtureReplaysToItsStoredScore)
{
    startAtLevel(server::Leagues::levelPro);
    restart(2 * HOUR);
    openPage(Entry::league, "leaguePage");
    showTab("leagues.matches.title");
    const Match& last = *league().matchs.back();
    EXPECT_EQ(cell(list().numItems() - 1, "date"), TimeUtils::date(*last.startTime, "d/m H:i"));
    EXPECT_EQ(cell(list().numItems() - 1, "score"), "");

    EXPECT_EQ(cell(ownFixture(), "date"), "");
    expectReplayEndsOnItsScore(ownFixture());
}

TEST_F(LeagueJourney, AFixtureTappedBeforeItsResultHasGoneReplaysToThatScore)
{
    startAtLevel(server::Leagues::levelPro);
    restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
    openPage(Entry::league, "leaguePage");
    showTab("leagues.matches.title");
    const auto match = league().getNextMatch(me().team.get());
    // The score waits three seconds in its batch before it goes.
    ASSERT_TRUE(advanceUntil([&] { return match->completed(); }));
    frames(2);
    expectReplayEndsOnItsScore(rowOf(*match));
}

TEST_F(LeagueJourney, AChangeOfTheSquadAsAFixtureIsPlayedOffTheScreenLeavesItsReplayOnItsScore)
{
    startManager({}, [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = server::Leagues::levelPro;
        rateApart(squad);
        server::Leagues::join(world, squad);
    });
    setBuildingLevel("training", 1);
    grant({.trainingPoints = 1000});
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"tactics",
         [&] {
             const Strategy& tactics = *me().team->strategy;
             firstTeam().cstrategy->formation(tactics.formation == "5-4-1" ? "3-4-3" : "5-4-1");
             firstTeam().cstrategy->edit(CStrategy::Slider::markingRange, 1 - tactics.markingRange);
         }},
        {"swap", [&] { firstTeam().swap(me().team->players[0], me().team->players.back()); }},
        {"training",
         [&] {
             for (int i = 0; i < 4; ++i)
                 firstTeam().ctraining->train(me().team->players[9], Player::Attribute::attack);
         }},
    };
    for (const auto& [name, change] : changes) {
        // Between the kick-off and the end, and while the score waits in its batch.
        for (const bool waits : {true, false}) {
            SCOPED_TRACE(std::string(name) + (waits ? " before the end" : " after it"));
            restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
            openPage(Entry::league, "leaguePage");
            showTab("leagues.matches.title");
            const auto match = league().getNextMatch(me().team.get());
            const auto engine = waits ? keepEngineBusy() : nullptr;
            if (waits) {
                advance(match->startDelay() + 1000);
                ASSERT_FALSE(match->completed());
            } else {
                ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 30000));
            }
            const std::string played = lineUp(*me().team);
            change();
            frames(2);
            ASSERT_NE(lineUp(*me().team), played);
            if (engine)
                engine->paused = false;
            ASSERT_TRUE(advanceUntil([&] { return match->completed(); }));
            advance(5000);
            EXPECT_EQ(storedLineUp(*match), played);
            EXPECT_EQ(lineUp(*me().team), storedLineUp()) << "the change stands on the server too";
            ASSERT_NO_FATAL_FAILURE(expectReplayEndsOnItsScore(rowOf(*match)));
        }
    }
}

TEST_F(LeagueJourney, AChangeOnTheMembersOtherDeviceBeforeAFixturesScoreArrivesLeavesItsReplayOnItsScore)
{
    startManager({}, [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = server::Leagues::levelPro;
        rateApart(squad);
        server::Leagues::join(world, squad);
    });
    grant({.trainingPoints = 1000});
    test::TestClient other(server.url(), Record{{"c", me().c}});
    auto changes = changesOnOtherDevice(other, "a");
    changes.push_back(starterSoldOnOtherDevice(other));
    // The server keeps who sat on the bench too, as the side was.
    changes.push_back({"a substitute sold there", [&] {
                           other.call("POST /players/sell", {{"playerId", me().team->players.back()->playerId}});
                       }});
    for (const auto& [name, there] : changes) {
        SCOPED_TRACE(name);
        restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
        openPage(Entry::league, "leaguePage");
        showTab("leagues.matches.title");
        const auto match = league().getNextMatch(me().team.get());
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 30000));
        const std::string played = lineUp(*me().team);
        // While the score waits in its batch.
        there();
        ASSERT_NE(storedLineUp(), played);
        advance(5000);
        EXPECT_EQ(storedLineUp(*match), played);
        ASSERT_NO_FATAL_FAILURE(expectReplayEndsOnItsScore(rowOf(*match)));
    }
}

TEST_F(LeagueJourney, AChangeSentAsTheGameGoesToTheBackgroundMidFixtureLeavesItsReplayOnItsScore)
{
    startManager({}, [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = server::Leagues::levelPro;
        rateApart(squad);
        server::Leagues::join(world, squad);
    });
    restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
    openPage(Entry::league, "leaguePage");
    showTab("leagues.matches.title");
    const auto match = league().getNextMatch(me().team.get());
    const auto engine = keepEngineBusy();
    advance(match->startDelay() + 1000);
    ASSERT_FALSE(match->completed());
    const Strategy& tactics = *me().team->strategy;
    firstTeam().cstrategy->formation(tactics.formation == "5-4-1" ? "3-4-3" : "5-4-1");
    for (int i = 0; i < 3; ++i)
        firstTeam().swap(me().team->players[i], me().team->players[me().team->players.size() - 1 - i]);
    // The changes leave for the server while the game is away, and the game then comes back to the fixture.
    window.setActive(false);
    advance(1000);
    window.setActive(true);
    engine->paused = false;
    ASSERT_TRUE(advanceUntil([&] { return match->completed(); }));
    advance(5000);
    expectReplayEndsOnItsScore(rowOf(*match));
}

TEST_F(LeagueJourney, AReadOfTheOpponentsAsAFixtureIsPlayedOffTheScreenLeavesTheSideItPlayedForItsReplay)
{
    startAtLevel(server::Leagues::levelPro);
    test::TestClient other(server.url(), Record{{"c", me().c}});
    const Change reads[] = {
        // As a cup's fixture does before it plays.
        {"this device", [&] { firstTeam().cserver->league->get(); }},
        {"the member's other device", [&] { other.call("GET /league"); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        const Match& next = *league().getNextMatch(me().team.get());
        const bool home = next.domTeamId == me().team->teamId;
        const std::string opponentId = home ? next.extTeamId : next.domTeamId;
        // Another member's team, which the server keeps as it has last sent it to each device of this one.
        server.editMember(me().memberId, [&](server::World& world, server::Member&) {
            world.get<server::Squad>(std::stoll(opponentId)).memberId = std::stoll(opponentId);
        });
        restart(next.startDelay() - 20000);
        const auto match = league().getNextMatch(me().team.get());
        const auto engine = keepEngineBusy();
        advance(match->startDelay() + 1000);
        ASSERT_FALSE(match->completed());
        const std::string played = lineUp(*(home ? match->ext() : match->dom()));
        // The opponent's manager changes his tactics, and the league is read again.
        server.editMember(me().memberId, [&](server::World& world, server::Member&) {
            game::Strategy& tactics = *world.get<server::Squad>(std::stoll(opponentId)).team->strategy;
            tactics.formation = tactics.formation == "5-4-1" ? "3-4-3" : "5-4-1";
        });
        read();
        frames(2);
        engine->paused = false;
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }));
        advance(5000);

        Value replay;
        server.editMember(me().memberId, [&](server::World& world, server::Member&) {
            replay = server::replayOf(world, std::stoll(match->matchId));
        });
        EXPECT_EQ(lineUp(*JSONUtils::read<std::shared_ptr<Team>>(replay[home ? "extCache" : "domCache"])), played);
    }
}

TEST_F(LeagueJourney, TacticsChangedAsAFixtureIsPlayedOffTheScreenStandWhenTheGameIsClosedBeforeItsScore)
{
    startAtLevel(server::Leagues::levelPro);
    restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
    const auto match = league().getNextMatch(me().team.get());
    keepEngineBusy();
    advance(match->startDelay() + 1000);
    ASSERT_FALSE(match->completed());
    firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, 0.9);
    window.close();
    restart();
    EXPECT_EQ(me().team->strategy->passSpeed, 0.9);
}

TEST_F(LeagueJourney, AChangeThatWaitsForAFixtureStandsWhenTheSquadOrTheClubIsReadMeanwhile)
{
    startAtLevel(server::Leagues::levelPro);
    for (const auto& [name, read] : squadReads()) {
        SCOPED_TRACE(name);
        restart(league().getNextMatch(me().team.get())->startDelay() - 20000);
        const auto match = league().getNextMatch(me().team.get());
        const auto engine = keepEngineBusy();
        advance(match->startDelay() + 1000);
        ASSERT_FALSE(match->completed());
        firstTeam().swap(me().team->players[0], me().team->players.back());
        const std::string changed = lineUp(*me().team);
        read();
        frames(2);
        expectStandsAfterItsScore(changed, *match, *engine);
    }
}

TEST_F(LeagueJourney, TheSeasonEndsWithItsRewardAndTheNextOpensWithThePage)
{
    startAtLevel(server::Leagues::levelPro);
    restart(league().matchs.back()->startDelay() - 20000);
    openPage(Entry::league, "leaguePage");
    showTab("leagues.matches.title");
    const auto season = me().team->league;
    const unsigned premium = me().premium();

    ASSERT_TRUE(advanceUntil([&] { return find("leagueReward"); }));
    advance(1000);
    screenshot("league-reward");
    EXPECT_TRUE(shows("You finished number 1 in the level 4 league"));
    EXPECT_EQ(me().premium(), premium + season->getReward(1)->premium);
    tapNamed("ok");
    advance(600);
    EXPECT_FALSE(find("leagueReward"));
    // The open page keeps the finished season on the tab that the player chose; the next opens with the page.
    EXPECT_NE(me().team->league, season);
    EXPECT_EQ(get<VLeague>().league(), season);
    EXPECT_EQ(list().numItems(), std::ssize(season->matchs));
    // The server has let the finished season's replays go; its fixture still shows with its score.
    tap(row(ownFixture(*season)));
    EXPECT_TRUE(reaches("matchPage"));
    EXPECT_FALSE(shows("This is no longer available."));
    goBack();
    openPage(Entry::league, "leaguePage");
    EXPECT_EQ(get<VLeague>().league()->level, 6);
    EXPECT_TRUE(find<VNextMatch>());
}

TEST_F(LeagueJourney, TheFirstTeamIsRemindedOfItsAttemptsAfterEachLiveMatch)
{
    startAtLevel(1);
    EXPECT_FALSE(reminders().contains("leagueMatchFull")) << "all attempts are there";
    // Played one after the other within a few seconds, each spends an attempt, and they come back five minutes apart.
    for (const long spent : {1, 2, 3}) {
        SCOPED_TRACE(spent);
        openPage(Entry::league, "leaguePage");
        ASSERT_TRUE(playNextFixture());
        ASSERT_EQ(me().team->juniorMatchCount(), 3 - spent);
        EXPECT_EQ(reminders()["leagueMatchFull"], 5 * spent);
        goBack();
    }
}

TEST_F(LeagueJourney, AFirstTeamPromotedOutOfTheLocalLeaguesIsNoLongerRemindedOfItsAttempts)
{
    startAtLevel(server::Leagues::levelPro - 1);
    const auto season = me().team->league;
    ASSERT_TRUE(season->local);
    openPage(Entry::league, "leaguePage");
    // Each fixture with the attempts all back, so that none waits for one; the last one's is still coming back.
    while (me().team->league == season && league().getNextMatch(me().team.get())) {
        advance(std::max(0.0, me().team->juniorNextMatchDelay()) + 1000);
        ASSERT_TRUE(playNextFixture());
    }
    ASSERT_TRUE(advanceUntil([&] { return me().team->league != season; }));
    ASSERT_FALSE(me().team->league->local);
    ASSERT_LT(me().team->juniorMatchCount(), me().team->juniorMatchMax);
    EXPECT_FALSE(reminders().contains("leagueMatchFull")) << "the new league has no attempts";
    EXPECT_TRUE(reminders().contains("nextProMatch"));
}

TEST_F(LeagueJourney, TheKickOffReminderMovesOnToEachFixtureAndToTheNextSeason)
{
    startAtLevel(server::Leagues::levelPro);
    const auto ownNext = [this] { return league().getNextMatch(me().team.get()); };
    const auto minutesAheadOfKickOff = [&] { return std::lround((ownNext()->startDelay() - MINUTE) / MINUTE); };
    EXPECT_EQ(reminders()["nextProMatch"], minutesAheadOfKickOff());

    // The fixtures are played off the screen while the game is open.
    restart(ownNext()->startDelay() - 20000);
    const auto first = ownNext();
    ASSERT_TRUE(advanceUntil([&] { return first->completed(); }));
    ASSERT_NE(ownNext(), first);
    // The score waits three seconds in its batch before it goes.
    advance(5000);
    EXPECT_EQ(reminders()["nextProMatch"], minutesAheadOfKickOff()) << "the next fixture";

    const std::string season = league().leagueId;
    restart(league().matchs.back()->startDelay() - 20000);
    ASSERT_TRUE(advanceUntil([&] { return league().leagueId != season; }));
    ASSERT_TRUE(ownNext());
    EXPECT_EQ(reminders()["nextProMatch"], minutesAheadOfKickOff()) << "the next season's first fixture";
}

TEST_F(LeagueJourney, TheHomeAndTheMenuThatComeBackOfferTheNextMatchOfNow)
{
    startAtLevel(server::Leagues::levelPro);
    restart(league().matchs.back()->startDelay() - 20000);
    const auto opponent = [this](const Match& match) {
        return (match.dom() == me().team ? match.ext() : match.dom())->name;
    };
    openPage(Entry::home, "home");
    const std::string lastOpponent = opponent(*league().getNextMatch(me().team.get()));
    cmain().vcmenu->show();
    ASSERT_TRUE(reaches("menu"));
    openPage(Entry::league, "leaguePage");
    ASSERT_TRUE(advanceUntil([&] { return find("leagueReward"); }));
    advance(1000);
    tapNamed("ok");
    advance(600);

    // The champion's next match is now in the cup he has been drawn into, or else in the new season.
    const auto next = cmain().ccity->cteam->cmatches->getNextMatch();
    ASSERT_TRUE(next);
    ASSERT_NE(opponent(*next), lastOpponent);
    // The menu's league tile counts down to it, where the last season's last match had nothing left to count.
    goBack();
    ASSERT_TRUE(reaches("menu"));
    const auto tiles = shownTexts(&get("menu"));
    EXPECT_TRUE(std::ranges::any_of(tiles, [](const std::string& text) { return text.starts_with("Next match: "); }));
    goBack();
    ASSERT_TRUE(reaches("home"));
    const auto card = shownTexts(&get("home"));
    EXPECT_EQ(std::ranges::count(card, opponent(*next)), 1);
    EXPECT_EQ(std::ranges::count(card, lastOpponent), 0);
}

TEST_F(LeagueJourney, AChampionWhoNeverLeftHisLastCupIsPaidForItAndPlaysTheNext)
{
    startAsChampionOfAFinishedCup();
    const auto cup = me().team->hcup;
    ASSERT_TRUE(cup && !cup->getNextMatch(me().team.get()) && !cup->cup.empty());
    const Reward cupReward = cup->getReward(*me().team).value_or(Reward());
    ASSERT_GT(cupReward.premium, 0);
    const unsigned premium = me().premium();
    const auto season = me().team->league;

    ASSERT_TRUE(advanceUntil([&] { return me().team->hcup != cup; }));
    const auto next = me().team->hcup;
    ASSERT_TRUE(next);
    EXPECT_TRUE(std::ranges::none_of(next->matches, &Match::completed));
    EXPECT_EQ(me().premium(), premium + season->getReward(1)->premium + cupReward.premium);
    restart();
    EXPECT_EQ(me().premium(), premium + season->getReward(1)->premium + cupReward.premium);
    EXPECT_TRUE(me().team->hcup);
}

TEST_F(LeagueJourney, TheLastCupsPageLeftOpenOverTheSeasonsEndLeavesTheNextCupAlone)
{
    startAsChampionOfAFinishedCup();
    const auto cup = me().team->hcup;
    openPage(Entry::cup, "leaveCup");
    ASSERT_TRUE(advanceUntil([&] { return me().team->hcup != cup; }));
    const auto next = me().team->hcup;
    ASSERT_TRUE(next);
    // The season's reward, and whatever news its last match brought.
    closeTheNews(1000);
    const unsigned premium = me().premium();

    // The server has already left the old cup and paid for it.
    tapNamed("leaveCup");
    advance(1000);
    EXPECT_FALSE(find("cupPage"));
    EXPECT_EQ(me().team->hcup, next);
    EXPECT_EQ(me().premium(), premium);
    restart();
    EXPECT_TRUE(me().team->hcup);
    EXPECT_EQ(me().premium(), premium);
}

TEST_F(LeagueJourney, TheLastCupResultOnItsWayWhenTheSeasonEndsThereFollowsTheNextCup)
{
    using TimeUtils::HOUR;
    using TimeUtils::MINUTE;
    startAtLevel(server::Leagues::levelPro);
    // The cup's final comes five seconds before the season's last fixture, within the moment that the server forgives
    // that one: a quarter of an hour, three rounds of groups and three of knockouts, an hour apart.
    const double cupLength = 15 * MINUTE + 5 * HOUR;
    restart(league().matchs.back()->startDelay() - 5000 - cupLength);
    change([](server::World& world, server::Member& member) {
        server::Cups::enter(world, world.get<server::Squad>(member.id), 2);
    });
    const auto old = me().team->hcup;
    ASSERT_TRUE(old);
    const std::string oldId = old->hcupId;
    for (int hour = 0; hour < 5; ++hour)
        jump(HOUR);
    ASSERT_TRUE(advanceUntil([&] { return !old->cup.empty() && old->cup.back()->step == 1; }, HOUR));
    const auto final = old->cup.back();
    ASSERT_TRUE(advanceUntil([&] { return final->completed(); }, HOUR));

    // Its score waits in its batch while the other device ends the season, which plays the final again and leaves the
    // cup for the next.
    test::TestClient other(server.url(), {{"c", me().c}});
    ASSERT_FALSE(other.call("GET /hcup")["cup"].list().back().has("scoreDom"));
    const Value ended = other.call("POST /league/end");
    ASSERT_TRUE(ended["hcup"].isRecord());
    const std::string nextId = ended["hcup"]["hcupId"].text();
    ASSERT_NE(nextId, oldId);
    const minigames::MiniGame* before = &game();
    closeTheNews(10000);
    expectTheNextCupFollowed(nextId, other, before);
}

/// Another device of the member ends the season, which leaves the cup that is over for the next. This one hears of it
/// while its player looks at the old cup, or only once he has tapped to leave it.
struct CupLeftOnAnotherDevice : LeagueJourney, testing::WithParamInterface<bool> {};

TEST_P(CupLeftOnAnotherDevice, IsFollowedHereWithoutLeavingTheNext)
{
    const bool heardFirst = GetParam();
    startAsChampionOfAFinishedCup();
    // Within the moment that the server forgives the last fixture, which is still to come here.
    restart(league().matchs.back()->startDelay() - 5000);
    const auto old = me().team->hcup;
    ASSERT_TRUE(old && !old->getNextMatch(me().team.get()));
    openPage(Entry::cup, "leaveCup");
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    const Value ended = other.call("POST /league/end");
    ASSERT_TRUE(ended["hcup"].isRecord());
    const std::string nextId = ended["hcup"]["hcupId"].text();
    ASSERT_NE(nextId, old->hcupId);

    const minigames::MiniGame* before = &game();
    if (heardFirst) {
        // The page follows the cup that it shows into the next, which is not over: there is nothing to leave.
        ASSERT_TRUE(advanceUntil([&] { return me().team->hcup && me().team->hcup->hcupId == nextId; }, 61000));
        frames(2);
        EXPECT_FALSE(find("leaveCup"));
    } else {
        // The old cup, left there already, is left here for nothing, and the next stays.
        tapNamed("leaveCup");
    }
    closeTheNews(5000);
    // The old cup's reward was paid once, by the season's end there.
    ASSERT_NO_FATAL_FAILURE(expectTheNextCupFollowed(nextId, other, before));
    EXPECT_EQ(other.call("GET /hcup")["hcupId"].text(), nextId);
    EXPECT_EQ(city().money(), other.call("POST /load")["city"]["money"].toNumber());
}

INSTANTIATE_TEST_SUITE_P(, CupLeftOnAnotherDevice, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "heardFirst" : "leftFirst";
});

TEST_F(LeagueJourney, AResultThatWaitsToBeSentGoesWithTheGameToTheBackgroundOrTheClosedWindow)
{
    startAtLevel(server::Leagues::levelPro);

    // The result waits when the game leaves, or comes while it is away: an opponent without a squad forfeits, which
    // takes no frames. A closed window is a departure with no return.
    enum class Leaving { waits, comesWhileAway, closes };
    for (const Leaving leaving : {Leaving::waits, Leaving::comesWhileAway, Leaving::closes}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        restart(league().getNextMatch(me().team.get())->startDelay() - 2000);
        const auto match = league().getNextMatch(me().team.get());
        if (leaving == Leaving::comesWhileAway)
            match->ext()->players.clear();
        else
            ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 10000));

        if (leaving == Leaving::closes) {
            const std::pair scores{*match->scoreDom, *match->scoreExt};
            window.close();
            restart();
            EXPECT_EQ(storedScores(match->matchId), scores);
            continue;
        }
        const double juggled = cmain().juggler().elapsedTime();
        window.setActive(false);
        advance(3000);
        EXPECT_EQ(cmain().juggler().elapsedTime(), juggled);
        ASSERT_TRUE(match->completed());
        EXPECT_EQ(storedScores(match->matchId), std::pair(*match->scoreDom, *match->scoreExt));
        window.setActive(true);
    }
}

TEST_F(LeagueJourney, ALiveResultLeavesAtTheWhistleThoughTheWindowClosesRightAfter)
{
    startAtLevel(1);
    // A side without its squad forfeits at the kick-off: the opponent's gives a win, and both a goalless draw, which
    // does not count and is played again. A member who has only watched so far is first shown the keys.
    for (const auto& [won, lesson] : {std::pair{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "won " << won << ", lesson " << lesson);
        const auto match = nextMatchDecidedAtKickOff(won);
        const bool home = match->domTeamId == me().team->teamId;
        const double trainingPoints = city().trainingPoints();
        if (lesson)
            cmain().tutorial->uncomplete(VCMatchTutorial::controlsStep);
        tapNamed("playMatch");
        if (lesson) {
            ASSERT_TRUE(advanceUntil([&] { return find<VTutorial>() != nullptr; }, 10000));
            advance(2000);
            tap({640, 300});
        }
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 10000));
        ASSERT_EQ(match->won(), won);
        const std::string matchId = match->matchId;

        window.close();
        restart();
        EXPECT_EQ(city().trainingPoints(), trainingPoints + (won ? 15 : 5));
        EXPECT_EQ(storedScores(matchId),
                  won ? (home ? std::pair(3.0, 0.0) : std::pair(0.0, 3.0)) : std::pair(-1.0, -1.0));
    }
}

TEST_F(LeagueJourney, ALiveResultThatTheHostFailedAtTheWhistleReachesItOnceItAnswersAgain)
{
    // The host is down for a moment at the whistle, and every try of the result fails, or the device itself has lost
    // its network by then. The player is told, and the game reboots when he closes the message, or he closes the game
    // himself; either way the host answers again by the next login, which must bring the result to it, once.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    startAtLevel(1, {.host = network.url()});
    for (const char* line : {"IOErrorEvent", "http: error", "online: not connected"})
        expectError(line);
    using Net = extensions::MobileServices::NetworkType;
    const Net reachable = device().mobileServices.networkType();
    struct Case {
        bool won, restarts, offline;
    };
    for (const Case& given : {Case{true, false, false},
                              {false, false, false},
                              {true, true, false},
                              {false, true, false},
                              {true, false, true},
                              {false, true, true}}) {
        const auto [won, restarts, offline] = given;
        SCOPED_TRACE(testing::Message() << "won " << won << ", restarts " << restarts << ", offline " << offline);
        const auto match = nextMatchDecidedAtKickOff(won);
        const bool home = match->domTeamId == me().team->teamId;
        const double trainingPoints = city().trainingPoints();
        const std::string path = won ? "/rest/league/matchs" : "/rest/league/matchs/loss";
        if (!offline)
            network.breakPath(path);
        // The attempt is spent, and the network goes while the player is shown the keys, before the whistle.
        if (offline)
            cmain().tutorial->uncomplete(VCMatchTutorial::controlsStep);
        tapNamed("playMatch");
        if (offline) {
            ASSERT_TRUE(advanceUntil([&] { return find<VTutorial>() != nullptr; }, 10000));
            device().mobileServices.setNetworkType(Net::none);
            advance(2000);
            tap({640, 300});
        }
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 10000));
        const std::string matchId = match->matchId;
        ASSERT_TRUE(advanceUntil([&] { return find("message") && shows("Error"); }, 10000));
        network.breakPath(path, false);
        device().mobileServices.setNetworkType(reachable);

        if (restarts) {
            restart();
        } else {
            const int boots = bootCount();
            tapNamed("close");
            ASSERT_TRUE(advanceUntil([&] { return bootCount() > boots; }, 10000));
            ASSERT_TRUE(awaitReady());
        }
        EXPECT_EQ(city().trainingPoints(), trainingPoints + (won ? 15 : 5));
        EXPECT_EQ(storedScores(matchId),
                  won ? (home ? std::pair(3.0, 0.0) : std::pair(0.0, 3.0)) : std::pair(-1.0, -1.0));
        // The next round needs an attempt of its own.
        server.editMember(me().memberId, [](server::World& world, server::Member& member) {
            world.get<server::Squad>(member.id).attempts = server::Squad::maxAttempts;
        });
        restart();
        EXPECT_EQ(city().trainingPoints(), trainingPoints + (won ? 15 : 5)) << "credited twice";
    }
}

TEST_F(LeagueJourney, AKeptLossNeitherCountsNorEndsTheFixturePlayedAgainMeanwhileOnAnotherDevice)
{
    // The loss waits on this device while the club plays the fixture again on another, and wins it before this one
    // logs in again, or after. The loss that comes at that login must end nothing and count for nothing, and must not
    // come again at every later login.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    startAtLevel(1, {.host = network.url()});
    for (const char* line : {"IOErrorEvent", "http: error"})
        expectError(line);
    for (const bool wonFirst : {true, false}) {
        SCOPED_TRACE(testing::Message() << "won on the other device first " << wonFirst);
        openPage(Entry::league, "leaguePage");
        const auto match = league().getNextMatch(me().team.get());
        const bool home = match->domTeamId == me().team->teamId;
        const double trainingPoints = city().trainingPoints();
        me().team->players.clear();
        network.breakPath("/rest/league/matchs/loss");
        tapNamed("playMatch");
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 10000));
        const std::string matchId = match->matchId;
        ASSERT_TRUE(advanceUntil([&] { return find("message") && shows("Error"); }, 10000));
        network.breakPath("/rest/league/matchs/loss", false);
        window.close();

        test::TestClient other(server.url(), {{"c", me().c}});
        other.call("POST /league/matchs/start", {{"matchId", matchId}});
        const Value::List score{Record{{"matchId", matchId}, {"scoreDom", home ? 3 : 0}, {"scoreExt", home ? 0 : 3}}};
        const Record won{{"matchs", Json::stringify(score)}};
        if (wonFirst)
            other.call("POST /league/matchs", won);
        restart();
        if (!wonFirst) {
            EXPECT_EQ(other.refusal("POST /league/matchs", won), "");
        }
        for (int login = 0; login < 2; ++login) {
            SCOPED_TRACE(login);
            if (login > 0)
                restart();
            EXPECT_FALSE(find("message"));
            // A win after this login is read at the next.
            EXPECT_EQ(city().trainingPoints(), trainingPoints + (wonFirst || login > 0 ? 15 : 0));
            EXPECT_EQ(storedScores(matchId), home ? std::pair(3.0, 0.0) : std::pair(0.0, 3.0));
            EXPECT_TRUE(LocalData("undelivered").data["requests"].record().empty());
        }
        server.editMember(me().memberId, [](server::World& world, server::Member& member) {
            world.get<server::Squad>(member.id).attempts = server::Squad::maxAttempts;
        });
    }
}

TEST_F(LeagueJourney, AMatchFinishedEarlyIsSentThoughTheGameClosesOrLeavesBeforeTheRestIsPlayed)
{
    startAtLevel(1);
    // After "finish" the rest of the match is played off the screen over a few frames, and neither a closed window nor
    // the background gives it those frames. The club, rated far above the first level, wins.
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closes" : "leaves");
        openPage(Entry::league, "leaguePage");
        const auto match = league().getNextMatch(me().team.get());
        const bool home = match->domTeamId == me().team->teamId;
        const double trainingPoints = city().trainingPoints();
        tapNamed("playMatch");
        ASSERT_TRUE(reaches("canvas"));
        tapNamed("finish");
        tapNamed("accept");
        const std::string matchId = match->matchId;

        if (closes) {
            window.close();
            restart();
        } else {
            window.setActive(false);
            advance(3000);
            ASSERT_TRUE(match->completed());
        }
        const std::pair stored = storedScores(matchId);
        EXPECT_GT(home ? stored.first : stored.second, home ? stored.second : stored.first);
        if (!closes) {
            EXPECT_EQ(stored, std::pair(*match->scoreDom, *match->scoreExt));
            // What the reply brings is read once the city is back.
            window.setActive(true);
            tapNamed("continue");
            ASSERT_TRUE(reaches("leaguePage"));
            goBack();
        }
        EXPECT_EQ(city().trainingPoints(), trainingPoints + 15);
    }
}

struct LeagueOverASlowLink : LeagueJourney {
    test::SlowLink link{*this};
};

TEST_F(LeagueOverASlowLink, PlayTappedAgainWhileTheKickOffIsOnItsWayStartsNoOtherMatch)
{
    startAtLevel(1, {.host = link.url()});
    // The last attempt, so that the server would refuse a second start.
    change([](server::World& world, server::Member& member) {
        auto& squad = world.get<server::Squad>(member.id);
        squad.attempts = 1;
        squad.nextAttemptTime = world.now + server::Squad::attemptPeriod;
    });
    openPage(Entry::league, "leaguePage");
    const auto match = league().getNextMatch(me().team.get());
    const int boots = bootCount();

    link.slowDown();
    tapNamed("playMatch");
    advance(400);
    // Nothing seems to happen, so the player opens the page again, which sets it up afresh, and taps again.
    openPage(Entry::league, "leaguePage");
    tapNamed("playMatch");
    advance(400);
    link.catchUp();

    ASSERT_TRUE(reaches("canvas"));
    tapNamed("finish");
    tapNamed("accept");
    tapNamed("continue");
    ASSERT_TRUE(reaches("leaguePage"));
    advance(5000);
    EXPECT_FALSE(find("message")) << "the server refused";
    EXPECT_EQ(bootCount(), boots);
    EXPECT_FALSE(find("canvas")) << "a second match";
    EXPECT_TRUE(match->completed());
}

TEST_F(LeagueOverASlowLink, AChangeThatWaitsForAFixtureStandsThoughAReadOnItsWayCrossedTheKickOff)
{
    startAtLevel(server::Leagues::levelPro, {.host = link.url()});
    for (const auto& [name, read] : squadReads()) {
        SCOPED_TRACE(name);
        restart(league().getNextMatch(me().team.get())->startDelay() - 2000);
        const auto match = league().getNextMatch(me().team.get());
        const auto engine = keepEngineBusy();
        link.slowDown();
        read();
        // The fixture kicks off while the read is on its way, and the swap then waits for its score.
        advance(match->startDelay() + 500);
        ASSERT_FALSE(match->completed());
        firstTeam().swap(me().team->players[0], me().team->players.back());
        const std::string changed = lineUp(*me().team);
        link.catchUp();
        expectStandsAfterItsScore(changed, *match, *engine);
    }
}

/// The season's end leaves for the server as its last fixture ends, and the game is closed before it hears the answer:
/// the request is held on its way and reaches the server once the game has gone, or the server acts, the answer is
/// lost and the game asks again before it goes.
struct SeasonEndUnheard : LeagueJourney, testing::WithParamInterface<test::FaultyNetwork::Fault> {};

// The game that opens again plays the next season, with the reward counted once.
TEST_P(SeasonEndUnheard, IsCountedOnceWhenTheGameOpensAgain)
{
    using Fault = test::FaultyNetwork::Fault;
    const Fault fault = GetParam();
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    startAtLevel(server::Leagues::levelPro, {.host = network.url()});
    expectError("http: error");
    expectError("IOErrorEvent");
    restart(league().matchs.back()->startDelay() - 20000);
    openPage(Entry::league, "leaguePage");
    const unsigned premium = me().premium();
    const std::string code = me().c;
    const std::string ended = league().leagueId;
    const double reward = league().getReward(1) ? league().getReward(1)->premium : -1;
    network.spoilPath("/rest/league/end", fault);
    // The fixtures' own answers are waited for, or under a slow machine they would time out as the clock ran on.
    ASSERT_TRUE(advanceUntilHeld([&] { return !network.spoilt().empty(); }, 120000));
    waitsForAnswers = fault != Fault::held;
    quit();
    network.release();
    waitsForAnswers = true;
    test::TestClient other(server.url(), {{"c", code}});
    // Until the held request has reached the server, which it does on the proxy's own thread.
    const auto over = [&] { return other.call("GET /league")["leagueId"].text() != ended; };
    for (int wait = 0; wait < 500 && !over(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(over());
    const double paid = other.call("POST /load")["premium"].toNumber();
    EXPECT_EQ(paid, premium + reward);
    restart();
    advance(5000);
    EXPECT_EQ(me().premium(), paid);
    ASSERT_TRUE(me().team->league);
    EXPECT_NE(me().team->league->leagueId, ended);
    EXPECT_EQ(me().team->league->level, 6);
    EXPECT_EQ(other.call("POST /load")["premium"].toNumber(), paid) << "paid twice";
    EXPECT_FALSE(shows("Error"));
}

INSTANTIATE_TEST_SUITE_P(, SeasonEndUnheard,
                         testing::Values(test::FaultyNetwork::Fault::held, test::FaultyNetwork::Fault::drop));

TEST_F(LeagueJourney, AChangeBuildsNoPageThatThePlayerHasNotOpened)
{
    startAtLevel(1);
    firstTeam().cleague->updateView();
    firstTeam().chcup->updateView();
    frames(2);
    EXPECT_FALSE(cmain().cui->findView<VLeague>());
    EXPECT_FALSE(cmain().cui->findView<VTournament>());
}

TEST_F(LeagueJourney, TheJuniorsHaveTheirOwnLeagueAndAWayToTheirTactics)
{
    startAtLevel(1);
    setBuildingLevel("junior", 1);
    openPage(Entry::junior, "leaguePage");
    screenshot("league-junior");
    firstTeam().cleague->updateView();
    frames(2);
    EXPECT_EQ(get<VLeague>().league(), me().juniorTeam->league);

    tapNamed("juniorStrategy");
    advance(600);
    EXPECT_FALSE(find("leaguePage"));
}

TEST_F(LeagueJourney, RoundsOfTheLeagueAFriendlyAndTheCityLeaveNothingBehind)
{
    startAtLevel(1);
    // The heap in use, big blocks included, less the two copies of the log, which keep all of it by design.
    const auto heldBytes = [&] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) -
               static_cast<double>(Log::traces().capacity() + log.capacity());
    };
    const auto round = [&] {
        openPage(Entry::league, "leaguePage");
        const Point middle = list().localToGlobal({list().w() / 2, list().h() / 2});
        for (int frame = 0; frame < 20; ++frame) {
            send(WheelInput{middle, frame < 10 ? -1.0 : 1.0});
            frames();
        }
        goBack();
        firstTeam().cmatches->playFriendly(test::makeTeam("-901"));
        ASSERT_TRUE(reaches("canvas"));
        advance(3000);
        tapNamed("finish");
        tapNamed("accept");
        tapNamed("continue");
        advance(3000);
        EXPECT_FALSE(find("canvas"));
    };
    // The first rounds fill the text engine's caches of fonts and shapes, and one shows a notice for the first time.
    constexpr int warmUp = 6;
    constexpr int rounds = 8;
    double heldAfterWarmUp = 0;
    for (int i = 0; i < warmUp + rounds && !HasFailure(); ++i) {
        round();
        if (i + 1 == warmUp)
            heldAfterWarmUp = heldBytes();
    }
    // A round leaves a kilobyte or two behind (cancelled timers that are not yet due, among them those of silent
    // loops), where the panel of a result dialog that stayed alive is already several kilobytes.
    EXPECT_LT(heldBytes() - heldAfterWarmUp, rounds * 4096.0) << "memory grows from round to round";
}

TEST_F(LeagueJourney, ASeasonEndedOnAnotherDeviceIsFollowedHereAndTheNextEndsHereToo)
{
    startAtLevel(server::Leagues::levelPro);
    restart(league().matchs.back()->startDelay() - 5000);
    const auto season = [&] { return league().matchs.front()->matchId; };
    const std::string first = season();
    test::TestClient other(server.url(), {{"c", me().c}});
    other.call("POST /league/end");

    const minigames::MiniGame* before = &game();
    ASSERT_TRUE(advanceUntil([&] { return season() != first; }));
    // With the reward that the other device's end credited.
    const Value club = other.call("POST /load");
    EXPECT_TRUE(advanceUntil([&] { return me().premium() == club["premium"].toNumber(); }, 61000));
    EXPECT_EQ(city().money(), club["city"]["money"].toNumber());
    EXPECT_FALSE(shows("Error"));
    EXPECT_EQ(&game(), before);
    const std::string second = season();
    jump(league().matchs.back()->startDelay() + 1000);
    ASSERT_TRUE(advanceUntil([&] { return season() != second; }));
    EXPECT_EQ(&game(), before);
}

TEST_F(LeagueJourney, ASeasonEndedThereJustBeforeHereLeavesTheNextOneToPlay)
{
    // The last fixture is played on both devices, and the other one ends the season while the score of this one is on
    // its way back. The end sent here then comes after it, when the team is already in the next season.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    startAtLevel(server::Leagues::levelPro, {.host = network.url()});
    expectError("http: error");
    restart(league().matchs.back()->startDelay() - 5000);
    const auto season = [&] { return league().matchs.front()->matchId; };
    const std::string first = season();
    test::TestClient other(server.url(), {{"c", me().c}});
    const minigames::MiniGame* before = &game();
    ASSERT_TRUE(advanceUntil([&] { return league().matchs.back()->completed(); }, 10000));
    network.hold();
    waitsForAnswers = false;
    advance(3500);
    ASSERT_TRUE(waitUntil([&] {
        const Value::List fixtures = other.call("GET /league")["matchs"].list();
        return std::ranges::all_of(fixtures, [](const Value& fixture) { return fixture["scoreDom"].isNumber(); });
    }));
    const Value next = other.call("POST /league/end")["league"];
    network.release();
    waitsForAnswers = true;
    advance(5000);

    EXPECT_EQ(season(), next["matchs"].at(0)["matchId"].text());
    EXPECT_FALSE(shows("Error"));
    EXPECT_FALSE(shows("The season isn't over yet."));
    EXPECT_EQ(&game(), before);
    EXPECT_FALSE(logged("reboot in"));
    // Without the reward credited twice, and the next season ends here in its turn.
    const Value club = other.call("POST /load");
    EXPECT_TRUE(advanceUntil([&] { return city().money() == club["city"]["money"].toNumber(); }, 61000));
    const std::string second = season();
    ASSERT_NE(second, first);
    jump(league().matchs.back()->startDelay() + 1000);
    EXPECT_TRUE(advanceUntil([&] { return season() != second; }));
    EXPECT_EQ(&game(), before);
}

/// How the season's end fails on its first copy.
struct SeasonEndFailing {
    test::FaultyNetwork::Fault fault;
    /// The game starts again while the copy is held on the way, and ends the season itself before it arrives.
    bool restarts = false;
};

/// The season's end meets a failing host on its first copy: the request is lost before the server, or the server ends
/// the season and its reply is lost, comes too late or is held on the way until the copy sent again has been answered.
struct SeasonEndOnAFaultyHost : LeagueJourney, testing::WithParamInterface<SeasonEndFailing> {};

TEST_P(SeasonEndOnAFaultyHost, EndsTheSeasonOnceWithItsRewardCountedOnce)
{
    using Fault = test::FaultyNetwork::Fault;
    const auto [fault, restarts] = GetParam();
    test::FaultyNetwork network{server.url(), 1, 1, clock, 6000};
    network.enable(false);
    startAtLevel(server::Leagues::levelPro, {.host = network.url()});
    for (const char* line : {"http: error", "timeout", "IOErrorEvent"})
        expectError(line);
    restart(league().matchs.back()->startDelay() - 5000);
    const auto season = [&] { return league().matchs.front()->matchId; };
    const std::string first = season();
    test::TestClient other(server.url(), {{"c", me().c}});
    network.spoilPath("/rest/league/end", fault);
    waitsForAnswers = fault != Fault::stall && fault != Fault::held;
    ASSERT_TRUE(advanceUntil([&] { return league().matchs.back()->completed(); }, 10000));
    advance(3500);
    ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
    if (restarts) {
        waitsForAnswers = true;
        restart();
        // The game that started again has ended the season itself before the held copy arrives.
        ASSERT_TRUE(advanceUntil([&] { return season() != first; }, 20000));
        closeTheNews(2000);
        // The next season's fixtures have all come due when the held copy arrives: it must not end that one.
        const std::string next = season();
        clock.setRunTime(clock.runTime() + league().matchs.back()->startDelay() + 1000);
        network.release();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::string served;
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            const Value played = server::Leagues::seasonJSON(world, member, world.get<server::Squad>(member.id));
            served = played["matchs"].at(0)["matchId"].text();
        });
        EXPECT_EQ(served, next);
    }
    const minigames::MiniGame* before = &game();
    if (!waitsForAnswers && !restarts) {
        advance(6000);
        network.release();
    }
    waitsForAnswers = true;
    advance(8000);
    closeTheNews(2000);

    // The season that the server plays now, one past the ended one, and the club as the server holds it.
    const Value club = other.call("POST /load");
    const std::string playing = other.call("GET /league")["matchs"].at(0)["matchId"].text();
    EXPECT_NE(playing, first);
    EXPECT_EQ(season(), playing);
    EXPECT_EQ(me().premium(), club["premium"].toNumber());
    EXPECT_EQ(city().money(), club["city"]["money"].toNumber());
    int level = 0;
    server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
        level = world.get<server::Squad>(member.id).team->leagueLevel;
    });
    EXPECT_EQ(me().team->leagueLevel, level);
    EXPECT_FALSE(shows("The season isn't over yet."));
    EXPECT_FALSE(shows("Error"));
    EXPECT_EQ(&game(), before);
    // A copy that the network held reaches the server only now, and ends nothing more.
    advance(3000);
    EXPECT_EQ(other.call("GET /league")["matchs"].at(0)["matchId"].text(), playing);
    restart();
    EXPECT_EQ(season(), playing);
    EXPECT_EQ(me().premium(), club["premium"].toNumber());
}

using Fault = test::FaultyNetwork::Fault;
INSTANTIATE_TEST_SUITE_P(, SeasonEndOnAFaultyHost,
                         testing::Values(SeasonEndFailing{Fault::gateway}, SeasonEndFailing{Fault::jsonGateway},
                                         SeasonEndFailing{Fault::garbled}, SeasonEndFailing{Fault::misshapen},
                                         SeasonEndFailing{Fault::emptied}, SeasonEndFailing{Fault::refuse},
                                         SeasonEndFailing{Fault::drop}, SeasonEndFailing{Fault::cut},
                                         SeasonEndFailing{Fault::late}, SeasonEndFailing{Fault::stall},
                                         SeasonEndFailing{Fault::held}, SeasonEndFailing{Fault::held, true}));

TEST_F(LeagueJourney, AResultsRewardIsCountedOnceThoughTheClubIsReadAgainBeforeItsDialogCloses)
{
    // The other device changes the club while the result stands on the screen, and the club read again at the next
    // poll holds the training points that the server paid for the win, which the result's dialog credits as it closes.
    startAtLevel(1);
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    advance(Data::pollingDefault * 1000 + 2000);
    openPage(Entry::league, "leaguePage");
    tapNamed("playMatch");
    ASSERT_TRUE(reaches("canvas"));
    tapNamed("finish");
    tapNamed("accept");
    ASSERT_TRUE(reaches("matchResult"));
    ASSERT_TRUE(swapThere(other)) << "the club was not read again";
    tapNamed("continue");
    advance(3000);
    const double held = other.call("POST /load")["city"]["trainingPoints"].toNumber();
    EXPECT_EQ(city().trainingPoints(), held);
    restart();
    EXPECT_EQ(city().trainingPoints(), held);
}

TEST_F(LeagueJourney, AMatchOnScreenPlaysOnWhileAnotherDeviceChangesTheClub)
{
    // The word of the other device's change rides on the reply to the kick-off, or comes while the match is played.
    // Polling waits for the final whistle. The club read again must leave the match on the screen as it stands: its
    // clock, its players and the side that the player steers.
    startAtLevel(1);
    grant({.money = 5000});
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    advance(Data::pollingDefault * 1000 + 2000);
    struct Case {
        const char* what;
        std::function<void()> beforeKickOff;
        std::function<void()> underWay;
        /// The other device's change, as this one shows it once the match is over.
        std::function<bool()> followed;
    };
    const std::string first = me().team->players.at(0)->playerId;
    const std::string second = me().team->players.at(1)->playerId;
    const Case cases[] = {
        {"the news on the kick-off's reply",
         [&] {
             other.call("POST /buildings", {{"buildingId", std::to_string(building("main")->buildingId)}});
         },
         [] {}, [&] { return building("main")->isUpgrading(); }},
        {"a swap of the players on the pitch read mid-match", [] {},
         [&] {
             other.call("POST /players/swap", {{"playerId1", first}, {"playerId2", second}});
             ccity().csync->resync();
         },
         [&] { return me().team->players.at(0)->playerId == second; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        openPage(Entry::league, "leaguePage");
        const auto match = league().getNextMatch(me().team.get());
        const std::string matchId = match->matchId;
        const bool home = match->domTeamId == me().team->teamId;
        const minigames::MiniGame* before = &game();
        row.beforeKickOff();
        // As the page's button does, with the fixture that it offers.
        firstTeam().cleague->play(match);
        ASSERT_TRUE(advanceUntil([&] { return match->time > 5; }, 20000));
        const MatchPlayer* const fielded = match->players.data();
        row.underWay();
        const double clock = match->time;
        advance(3000);
        EXPECT_GT(match->time, clock) << "the match started again";
        EXPECT_EQ(match->players.data(), fielded) << "the players were fielded again";
        EXPECT_TRUE(match->side(home).input) << "the player no longer steers his side";
        ASSERT_TRUE(advanceUntil([&] { return match->completed(); }, 600000));
        const std::pair played{*match->scoreDom, *match->scoreExt};
        advance(10000);
        EXPECT_EQ(storedScores(matchId), played);
        EXPECT_TRUE(row.followed());
        EXPECT_FALSE(shows("Error"));
        EXPECT_EQ(&game(), before);
        if (find("accept"))
            tapNamed("accept");
        advance(2000);
    }
}

} // namespace
} // namespace fc::game
