#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CPush.h"
#include "game/data/Data.h"
#include "game/model/Clock.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/view/buildings/VBuildingUpgradeDialog.h"
#include "game/view/city/VCity.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/common/VUsernameDialog.h"
#include "game/view/match/VMatchResultDialog.h"
#include "game/view/match/stadium/VStadium.h"
#include "game/view/shell/VCurrencies.h"
#include "game/view/shell/VHeader.h"
#include "game/view/shell/VUI.h"
#include "game/view/tutorial/VTutorial.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "game/viewcontroller/tutorial/CTutorial.h"
#include "game/viewcontroller/tutorial/VCCityTutorial.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Json.h"
#include "server/core/World.h"
#include "server/model/Member.h"
#include "support/game/Journey.h"
#include "support/server/TestClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fc::game {
namespace {

using Steps = std::vector<std::string>;

const Steps cityAndLeague{"buildShop",   "upgradeShop", "upgradeShop2", "upgradeShop3",
                          "upgradeMain", "menu",        "openLeague",   "league"};

/// A newcomer who only ever does what the screen asks for. Each step's text and arrow keep clear of what the screen
/// shows, as every screenshot checks.
struct TutorialJourney : testing::Test, test::Journey {

    /// In the order shown, without repeats, waits and accelerations.
    Steps seen;
    /// Whether each of the coming matches is won.
    std::deque<bool> wins;
    int toldTimes = 0;

    /// Null unless it is waiting for the player.
    VTutorial* overlay()
    {
        auto* shown = find<VTutorial>();
        return shown && !shown->promise().completed() ? shown : nullptr;
    }

    std::string step()
    {
        if (const VTutorial* shown = overlay())
            for (const auto& [id, done] : me().data["tutorial"].record())
                if (const auto key = "tutorial." + id;
                    cmain().gxlang->has(key) &&
                    shown->options.text == cmain().gxlang->t(key, shown->options.textParams))
                    return id == "firstMatchKeyboard" ? "firstMatch" : id;
        return find("keyboard") ? "firstMatch" : "";
    }

    /// The word that the club has changed on another device of the member, which the player reads and closes.
    bool told() { return find("accept") && shows(cmain().gxlang->t("refusals.behind.title")); }

    bool isAsked()
    {
        return told() || overlay() || find("finish") || find<VMatchResultDialog>() || find<VUsernameDialog>();
    }

    /// Gives false once nothing is asked any more.
    bool awaitRequest()
    {
        const bool asked = advanceUntil([&] { return isAsked(); }, 3000);
        advance(700);
        return asked;
    }

    void obey()
    {
        if (told()) {
            ++toldTimes;
            screenshot("tutorial-told-" + std::to_string(toldTimes));
            tapNamed("accept");
        } else if (overlay())
            followStep();
        else if (find<VMatchResultDialog>())
            tapNamed("continue");
        else if (find<VUsernameDialog>())
            nameTheClub();
        else if (find("finish"))
            finishMatch();
    }

    void followStep()
    {
        const std::string id = step();
        screenshot("tutorial-" + std::to_string(100 + pictures_++) + '-' + id);
        if (id == "waitMoney") {
            EXPECT_TRUE(advanceUntil([&] { return step() != id; }, 15000));
            return;
        }
        if (id != "accelerateBuilding" && (seen.empty() || seen.back() != id))
            seen.push_back(id);
        if (id == "welcome")
            return tapNamed("enter");

        const VTutorial& shown = *overlay();
        const auto& target = shown.options.target;
        if (target.empty())
            return tap(Point{640, 100});
        const auto& object = *std::get<VTutorial::Object>(target.back());
        // The text speaks of the figures and buildings in the dialog, so it leaves the dialog in view; nor does it
        // cover the names of the menu's tiles.
        const Rect plate = get("plate").getBounds(&stage);
        if (const auto* dialog = find<VBuildingUpgradeDialog>()) {
            EXPECT_TRUE(plate.intersected(dialog->getBounds(&stage)).empty()) << id;
        }
        for (auto* tile : this->shown()) {
            if (tile->name.starts_with("tile.")) {
                EXPECT_TRUE(plate.intersected(get("title", tile).getBounds(&stage)).empty()) << id << " " << tile->name;
            }
        }
        EXPECT_TRUE(plate.x >= 0 && plate.y >= 0 && plate.right() <= stage.stageWidth() &&
                    plate.bottom() <= stage.stageHeight())
            << id;
        const auto visible = this->shown();
        EXPECT_NE(std::ranges::find(visible, &object), visible.end()) << id;
        const Point middle = centerOf(object);
        EXPECT_TRUE(middle.x >= 0 && middle.y >= 0 && middle.x < stage.stageWidth() && middle.y < stage.stageHeight())
            << id << " " << middle.x << "," << middle.y;
        // The league's button waits for the other clubs to play.
        if (const auto* button = dynamic_cast<const ui::Button*>(&object))
            advanceUntil([&] { return button->enabled(); }, 10000);
        const Promise<> ended = shown.promise();
        tap(object);
        ASSERT_TRUE(advanceUntil([&] { return ended.completed(); }, 1000)) << id;
    }

    void nameTheClub()
    {
        pressKey(Key::escape);
        tap(Point{5, 715});
        tapNamed("pseudo");
        advance(200);
        type("Harbour Town");
        tapNamed("ok");
        advance(1000);
    }

    void finishMatch()
    {
        Match& match = *get<VStadium>().match();
        const bool home = match.dom() == me().team || match.dom() == me().juniorTeam;
        match.scores[wins.at(0) == home ? 0 : 1] = 20;
        wins.pop_front();
        tapNamed("finish");
        tapNamed("accept");
        advanceUntil([&] { return find<VMatchResultDialog>(); });
    }

    void obeyUntil(const std::string& id)
    {
        for (int turn = 0; turn < 80 && !HasFatalFailure(); ++turn) {
            if (!awaitRequest() || (!id.empty() && step() == id))
                break;
            obey();
        }
        ASSERT_EQ(step(), id) << testing::PrintToString(seen);
    }

    void expectOpening(const Steps& after)
    {
        Steps expected{"welcome", "firstMatch"};
        expected.insert(expected.end(), cityAndLeague.begin(), cityAndLeague.end());
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(building("shop")->level, 4);
        EXPECT_EQ(building("main")->level, 2);
        EXPECT_EQ(me().team->name, "Harbour Town");
    }

private:
    int pictures_ = 0;
};

TEST_F(TutorialJourney, AFirstLeagueWinLeadsToTheNextMatchAndThenToTheAdvice)
{
    wins = {false, true, true};
    start({.tutorial = true});
    obeyUntil("");
    expectOpening({"league2"});

    cmain().vcui->showStadium();
    obeyUntil("help");
    obey();
    EXPECT_FALSE(find<VTutorial>() || find<VStadium>() || find("menu"));
}

TEST_F(TutorialJourney, AFullBankWaitsUntilTheStepsAreOver)
{
    wins = {true, true};
    start({.tutorial = true});
    obeyUntil("menu");
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    advance(1000);
    screenshot("tutorial-bank-full");
    const auto fullBankSaid = [&] {
        return find("bankFull") || std::ranges::count(shownTexts(), cmain().gxlang->t("tutorial.upgradeBank")) > 0;
    };
    EXPECT_FALSE(fullBankSaid());

    obeyUntil("");
    cmain().tutorial->complete("help");
    cmain().vcui->showStadium();
    advance(1000);
    EXPECT_TRUE(fullBankSaid());
}

TEST_F(TutorialJourney, AFirstLeagueDefeatLeadsToTheTrainingLesson)
{
    wins = {true, false, false};
    start({.tutorial = true});
    obeyUntil("");
    expectOpening({"lost", "buildTraining", "openTraining", "trainGoal", "trainStriker", "leagueRetry"});
    EXPECT_EQ(me().team->players[0]->defense, 10);
    EXPECT_EQ(me().team->players[10]->attack, 10);
}

/// The member plays on two devices, and the other one spends the training points just before the player's tap here
/// during the lesson: the training is refused, the player is told, and the lesson goes on with what is left.
struct TutorialOnTwoDevices : TutorialJourney, testing::WithParamInterface<const char*> {};

TEST_P(TutorialOnTwoDevices, PointsSpentThereDuringTheLessonLeaveTheRestOfIt)
{
    wins = {true, false};
    start({.tutorial = true, .language = GetParam()});
    expectError("http: error");
    const minigames::MiniGame* before = &game();
    obeyUntil("trainGoal");
    server.editMember(me().memberId,
                      [](server::World&, server::Member& member) { member.city.setBalance(Currency::TRAINING, 0); });
    obey();
    // The refusal comes while the step is still on screen, and is told in passing: a dialog would lie beneath the
    // step, out of reach, and the lesson would stop there.
    EXPECT_TRUE(advanceUntil([&] { return shows(cmain().gxlang->t("refusals.behind.title")); }, 5000));
    advance(1000);
    screenshot(std::string("tutorial-two-devices-") + GetParam());
    EXPECT_FALSE(told());
    // With no points left the striker's drill is passed over.
    obeyUntil("leagueRetry");
    EXPECT_EQ(seen.back(), "trainGoal");
    EXPECT_EQ(&game(), before);
    EXPECT_EQ(toldTimes, 0);
}

// The other device names the club while the way into the league is shown here. The name dialog that the league
// opens here asks for the free first name, which has gone: the club keeps the name given there, no gems are asked for,
// and the lesson goes on into the league.
TEST_P(TutorialOnTwoDevices, AClubNamedThereKeepsThatNameAndTheWayIntoTheLeagueGoesOn)
{
    wins = {true, true};
    start({.tutorial = true, .language = GetParam()});
    const minigames::MiniGame* before = &game();
    obeyUntil("openLeague");
    test::TestClient other(server.url(), {{"c", me().c}});
    other.call("POST /member", {{"pseudo", "Northern Lights"}, {"country", "NO"}});
    obey();
    ASSERT_TRUE(awaitRequest());
    ASSERT_TRUE(find<VUsernameDialog>());
    obey();
    screenshot(std::string("tutorial-named-there-") + GetParam());
    EXPECT_FALSE(find<VSpendConfirm>());
    obeyUntil("league");
    EXPECT_EQ(me().pseudo, "Northern Lights");
    EXPECT_EQ(me().team->name, "Northern Lights");
    EXPECT_EQ(me().premium(), other.call("POST /load")["premium"].toNumber());
    EXPECT_EQ(&game(), before);
}

// The other device plays the first league fixture, and loses it, while the step here points at its button. The lesson
// that a first defeat brings comes all the same.
TEST_P(TutorialOnTwoDevices, TheFirstLeagueFixturePlayedThereLeadsToTheStepsThatFollowIt)
{
    wins = {true, false, false};
    start({.tutorial = true, .language = GetParam()});
    expectError("http: error");
    const minigames::MiniGame* before = &game();
    obeyUntil("league");
    test::TestClient other(server.url(), {{"c", me().c}});
    const std::string fixture = me().team->league->getNextMatch(me().team.get())->matchId;
    const bool home = me().team->league->getNextMatch(me().team.get())->domTeamId == me().team->teamId;
    other.call("POST /league/matchs/start", Record{{"matchId", fixture}});
    const Value::List score{Record{{"matchId", fixture}, {"scoreDom", home ? 0 : 3}, {"scoreExt", home ? 3 : 0}}};
    other.call("POST /league/matchs", Record{{"matchs", Json::stringify(score)}});
    obeyUntil("");
    screenshot(std::string("tutorial-played-there-") + GetParam());
    EXPECT_EQ(std::ranges::count(seen, "lost"), 1) << testing::PrintToString(seen);
    EXPECT_EQ(seen.back(), "leagueRetry") << testing::PrintToString(seen);
    EXPECT_NE(me().team->league->getNextMatch(me().team.get())->matchId, fixture);
    EXPECT_EQ(&game(), before);
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnTwoDevices, testing::Values("en", "de", "fa"));

/// The other device raises a building while a step here asks for the shop's first upgrade. The steps that ask for the
/// levels it has already reached are passed over, and the lesson comes to its end.
struct TutorialRaisedOnTwoDevices : TutorialJourney,
                                    testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(TutorialRaisedOnTwoDevices, TheStepsOfTheLevelsReachedThereArePassedOver)
{
    const auto [raised, passedOver] = GetParam();
    wins = {true, true};
    start({.tutorial = true});
    const minigames::MiniGame* before = &game();
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    obeyUntil("upgradeShop");
    server.editMember(me().memberId, [](server::World&, server::Member& member) {
        member.city.setBalance(Currency::MONEY, member.city.moneyMax());
        member.premium = 1000;
    });
    const std::string id = std::to_string(building(raised)->buildingId);
    other.call("POST /buildings", {{"buildingId", id}});
    other.call("POST /buildings/accelerate", {{"buildingId", id}});
    advance(Data::pollingDefault * 1000 + 2000);
    ASSERT_EQ(building(raised)->level, 2);
    obeyUntil("");
    EXPECT_EQ(std::ranges::count(seen, passedOver), 0) << testing::PrintToString(seen);
    EXPECT_EQ(seen.back(), "league");
    EXPECT_EQ(std::pair(building("shop")->level, building("main")->level), std::pair(4, 2));
    EXPECT_EQ(&game(), before);
}

INSTANTIATE_TEST_SUITE_P(, TutorialRaisedOnTwoDevices,
                         testing::Values(std::pair("shop", "upgradeShop2"), std::pair("main", "upgradeMain")));

// After a restart the steps done are passed over, and the works they started may still be under way: the texts that
// follow must hold then too.
TEST_F(TutorialJourney, AfterARestartDuringTheStadiumsWorksTheWayIntoTheLeagueSaysNothingUntrue)
{
    wins = {true, true};
    start({.tutorial = true});
    obeyUntil("upgradeMain");
    while (!building("main")->isUpgrading() && !HasFatalFailure()) {
        obey();
        awaitRequest();
    }
    restart();
    obeyUntil("menu");
    ASSERT_TRUE(building("main")->isUpgrading());
    screenshot("tutorial-menu-during-works");
    EXPECT_EQ(overlay()->options.text.find("ready"), std::string::npos) << overlay()->options.text;
    obeyUntil("");
    EXPECT_TRUE(me().team->league);
}

TEST_F(TutorialJourney, ALessonWithoutTrainingPointsSaysNothingUntrueAboutTheTeam)
{
    wins = {true, false, false};
    start({.tutorial = true});
    obeyUntil("lost");
    ccity().ccurrencies->useTrainingPoints(city().trainingPoints());
    obeyUntil("leagueRetry");
    EXPECT_EQ(seen.back(), "openTraining");
    EXPECT_EQ(overlay()->options.text.find("stronger"), std::string::npos) << overlay()->options.text;
}

TEST_F(TutorialJourney, TheSpaceBarEndsOnlyTheStepThatShowsIt)
{
    wins = {false};
    start({.tutorial = true});
    obeyUntil("buildShop");
    pressKey(Key::space);
    advance(500);
    EXPECT_EQ(step(), "buildShop");
    EXPECT_FALSE(find("build.shop"));
}

TEST_F(TutorialJourney, AStepCanBeSkippedAfterThirtySeconds)
{
    wins = {false};
    start({.tutorial = true});
    obeyUntil("buildShop");
    tap(Point{640, 300});
    advance(30000);
    ASSERT_EQ(step(), "buildShop");
    tap(Point{640, 300});
    advance(500);
    EXPECT_EQ(step(), "help");
}

// The map holds still under a step, so a window that changes shape must leave the step's target where it can be
// tapped, and a window given back its shape shows the town as it was.
TEST_F(TutorialJourney, AStepsTargetStaysInReachWhateverShapeTheWindowTakes)
{
    wins = {true};
    start({.tutorial = true});
    // The ring's upgrade button, on the map.
    obeyUntil("upgradeShop");
    const double scale = cmain().vccity->vcity->scale();
    const auto inReach = [&](const scene::DisplayObject& object) {
        const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
        const VTutorial& shown = get<VTutorial>();
        return screen.contains(centerOf(object)) && screen.contains(shown.localToGlobal(shown.zone().center()));
    };
    for (const auto& [width, height] : {std::pair{2400, 500}, {1280, 720}, {3200, 300}, {700, 1000}, {1280, 720}}) {
        const auto& target = *std::get<VTutorial::Object>(overlay()->options.target.back());
        window.resize(width, height);
        advance(500);
        EXPECT_TRUE(inReach(target)) << width << "x" << height;
    }
    EXPECT_DOUBLE_EQ(cmain().vccity->vcity->scale(), scale) << "the town is shown as before";

    // The upgrade dialog that the ring's button opens, too.
    followStep();
    ASSERT_TRUE(awaitRequest());
    ASSERT_EQ(step(), "upgradeShop");
    window.resize(3200, 300);
    advance(500);
    const auto& button = *std::get<VTutorial::Object>(overlay()->options.target.back());
    EXPECT_TRUE(inReach(button));
    followStep();
    EXPECT_TRUE(building("shop")->isUpgrading());
}

// A window that took its shape before a step must not leave the step's target out of reach either: the ring of the map,
// which opened for the step before, does not move by itself for the next one.
TEST_F(TutorialJourney, TheStepsAfterTheWindowChangedShapeHaveTheirTargetsInReach)
{
    wins = {true};
    start({.tutorial = true});
    obeyUntil("waitMoney");
    window.resize(3200, 300);
    advance(500);
    // Each step's text and its target's middle lie within the window.
    obeyUntil("upgradeMain");
    EXPECT_EQ(building("shop")->level, 4);
}

TEST_F(TutorialJourney, TheVariantsLeaveOutTheMatches)
{
    start();
    me().tutoLastMatch = me().tutoNoMatch = true;
    cmain().ctutorial->init(cmain().ccity);
    obeyUntil("end");
    EXPECT_EQ(seen, Steps({"welcome", "buildShop", "upgradeShop", "upgradeShop2", "upgradeShop3", "upgradeMain"}));
}

TEST_F(TutorialJourney, EachLongWorkOffersRemindersUntilTheyAreApproved)
{
    start();
    const auto work = std::make_shared<Building>("shop", 1);
    for (const auto& [minutes, approved, offered] :
         {std::tuple{9, false, false}, {10, true, false}, {10, false, true}, {10, false, true}}) {
        work->buildingTime = currentTime() + minutes * 60000;
        cmain().cpush->approved = approved;
        cmain().ctutorial->onBuildingUpgradeStart(work);
        advance(500);
        EXPECT_EQ(step() == "push", offered);
        if (offered) {
            obey();
            advance(500);
            cmain().cui->hideAllDialogs();
        }
    }
}

TEST_F(TutorialJourney, TheThumbsMimeUntilTheirStepEnds)
{
    start();
    cmain().tutorial->show("firstMatch", {.trigger = CTutorial::Options::Gesture::tap});
    cmain().ctutorial->showMatchControls(true);
    advance(4000);
    const auto thumb = get<ui::Container>("thumbs").getChildAt(0);
    const Rect before = thumb->getBounds(nullptr);
    advance(250);
    screenshot("tutorial-thumbs");
    EXPECT_NE(thumb->getBounds(nullptr), before);
    cmain().tutorial->show("lost");
    EXPECT_FALSE(find("thumbs"));

    // The pass under way runs out, and no other follows.
    advance(4000);
    const Rect still = thumb->getBounds(nullptr);
    advance(1000);
    EXPECT_EQ(thumb->getBounds(nullptr), still);
}

TEST_F(TutorialJourney, TheManagerStepsAsideForTheKeysAndTheThumbs)
{
    start();
    for (const bool tactile : {false, true}) {
        cmain().tutorial->show("firstMatch", {.trigger = CTutorial::Options::Gesture::tap});
        EXPECT_TRUE(find("manager"));
        cmain().ctutorial->showMatchControls(tactile);
        advance(500);
        screenshot(tactile ? "tutorial-hint-thumbs" : "tutorial-hint-keyboard");
        EXPECT_FALSE(find("manager")) << tactile;
        EXPECT_EQ(find("tapToContinue") != nullptr, tactile);
        cmain().tutorial->show("lost");
        EXPECT_TRUE(find("manager")) << tactile;
    }
}

TEST_F(TutorialJourney, TheKeysHintEndsItsStepOnTheSpaceBarAlone)
{
    start();
    const Promise<> shown = cmain().tutorial->show("firstMatch", {.trigger = CTutorial::Options::Gesture::tap});
    cmain().ctutorial->showMatchControls(false);
    advance(500);
    for (const int key : {Key::left, Key::up, Key::right, Key::down, Key::enter}) {
        pressKey(key);
        advance(100);
    }
    EXPECT_FALSE(shown.completed());
    pressKey(Key::space);
    advance(100);
    EXPECT_TRUE(shown.resolved());
}

TEST_F(TutorialJourney, WaitingForMoneyHoldsTheCounterAndGivesItBackAsItWas)
{
    start();
    const auto stages = std::make_shared<VCCityTutorial>(*cmain().vccity);
    auto& counter = *cmain().vcui->vui->header->currencies->counter(Currency::MONEY);
    for (const bool enabled : {true, false}) {
        counter.setEnabled(enabled);
        const double missing = 20;
        const Promise<> saved = stages->waitMoney(city().money() + missing);
        advance(500);
        EXPECT_EQ(step(), "waitMoney");
        EXPECT_FALSE(counter.enabled());
        ccity().ccurrencies->addMoney(missing, true);
        advance(100);
        EXPECT_TRUE(saved.resolved());
        EXPECT_EQ(counter.enabled(), enabled);
    }
    // Enough money is no step at all.
    cmain().tutorial->hide();
    EXPECT_TRUE(await(stages->waitMoney(city().money())).resolved());
    EXPECT_EQ(step(), "");
}

TEST_F(TutorialJourney, AWorkThatEndsByItselfEndsItsAccelerateStage)
{
    start();
    change([plot = ccity().cbuildings->getFreePosition()](server::World& world, server::Member& member) {
        Building& shop = *member.city.buildings.emplace_back(std::make_shared<Building>("shop", 1));
        shop.buildingId = world.nextId();
        shop.position = plot;
        shop.productionTime = world.now;
        shop.buildingTime = world.now + 20000;
    });
    const auto stages = std::make_shared<VCCityTutorial>(*cmain().vccity);
    const Promise<> stage = stages->accelerate(building("shop"));
    advance(15000);
    EXPECT_EQ(step(), "accelerateBuilding");
    EXPECT_FALSE(stage.completed());
    advance(6000);
    EXPECT_TRUE(stage.resolved());
    EXPECT_FALSE(building("shop")->isUpgrading());
}

struct CityCase {
    const char* name;
    int shops, shopLevel, stadiumLevel;
    Steps done, undone;
    /// The step that the script goes on with, or none when it does not run.
    std::string next;

    friend void PrintTo(const CityCase& city, std::ostream* out) { *out << city.name; }
};

struct TutorialResume : TutorialJourney, testing::WithParamInterface<CityCase> {};

TEST_P(TutorialResume, TakesWhatTheCityShowsForDone)
{
    const CityCase& city = GetParam();
    start();
    for (int shop = 0; shop < city.shops; ++shop)
        change([plot = ccity().cbuildings->getFreePosition(), level = city.shopLevel](server::World& world,
                                                                                      server::Member& member) {
            Building& added = *member.city.buildings.emplace_back(std::make_shared<Building>("shop", level));
            added.buildingId = world.nextId();
            added.position = plot;
            added.productionTime = world.now;
        });
    setBuildingLevel("main", city.stadiumLevel);
    cmain().ctutorial->init(cmain().ccity);

    for (const std::string& id : city.done)
        EXPECT_TRUE(cmain().tutorial->isComplete(id)) << id;
    for (const std::string& id : city.undone)
        EXPECT_FALSE(cmain().tutorial->isComplete(id)) << id;
    advance(1000);
    EXPECT_EQ(step(), city.next);
    if (city.next.empty()) {
        EXPECT_TRUE(await(cmain().ctutorial->onMatchEnd(std::make_shared<Match>())).rejected());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cities, TutorialResume,
    testing::Values(CityCase{"PastTheStadiumsSecondLevel", 1, 4, 3, {}, {"welcome", "buildShop", "upgradeShop3"}, ""},
                    CityCase{"WithTwoShops", 2, 1, 1, {"welcome", "buildShop", "buildShop2"}, {"upgradeShop"}, ""},
                    CityCase{"HalfwayThroughTheShop",
                             1,
                             3,
                             2,
                             {"welcome", "buildShop", "upgradeShop", "upgradeShop2", "upgradeMain"},
                             {"upgradeShop3", "buildShop2"},
                             "upgradeShop3"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct TutorialQuit : TutorialJourney, testing::WithParamInterface<const char*> {};

TEST_P(TutorialQuit, LeavesAClubThatCanBePlayed)
{
    wins = {GetParam() != std::string("league2"), GetParam() == std::string("league2"), false, false};
    start({.tutorial = true});
    obeyUntil(GetParam());
    restart();
    obeyUntil("");

    EXPECT_FALSE(find<VTutorial>() || find<VStadium>());
    EXPECT_TRUE(me().team->league) << "Nothing led the player into the league.";
    EXPECT_TRUE(cmain().cui->back.enabled);
    EXPECT_TRUE(cmain().vccity->vcity->zoom.touchable);
    EXPECT_TRUE(building("shop") || city().money() >= Data::current().buildings.getType("shop")->cost(1));
}

INSTANTIATE_TEST_SUITE_P(At, TutorialQuit,
                         testing::Values("welcome", "firstMatch", "buildShop", "accelerateBuilding", "upgradeShop",
                                         "upgradeShop2", "upgradeShop3", "waitMoney", "upgradeMain", "menu",
                                         "openLeague", "league", "league2", "lost", "buildTraining", "openTraining",
                                         "trainGoal", "trainStriker", "leagueRetry"),
                         [](const auto& tested) { return std::string(tested.param); });

struct TutorialLessonQuit : TutorialQuit {};

TEST_P(TutorialLessonQuit, IsGivenAgainAfterTheNextDefeat)
{
    // The opening, the first league match, the one after the restart and the retry.
    wins = {true, false, false, false};
    start({.tutorial = true});
    obeyUntil(GetParam());
    restart();
    VCTeam::first(cmain()).showLeague();
    advance(1000);
    tapNamed("playMatch");
    seen.clear();
    obeyUntil("");

    Steps lesson{"lost", "openTraining", "trainGoal", "trainStriker", "leagueRetry"};
    if (GetParam() == std::string("buildTraining"))
        lesson.insert(lesson.begin() + 1, "buildTraining");
    EXPECT_EQ(seen, lesson);
    EXPECT_EQ(me().team->players[0]->defense, 10);
}

INSTANTIATE_TEST_SUITE_P(At, TutorialLessonQuit, testing::Values("buildTraining", "openTraining", "trainGoal"),
                         [](const auto& tested) { return std::string(tested.param); });

struct TutorialPlaces : TutorialJourney, testing::WithParamInterface<test::Journey::Start> {};

// The checks of each step hold on other screens and in other languages, through the city, the league and the training
// lesson: the text and the arrow find room beside the action ring, the build list, the upgrade dialog and the rows of
// the training page.
TEST_P(TutorialPlaces, KeepTheTextClearOfWhatItSpeaksOf)
{
    wins = {true, false, false};
    start(GetParam());
    obeyUntil("");
    EXPECT_EQ(seen.back(), "leagueRetry") << testing::PrintToString(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TutorialPlaces,
    testing::Values(test::Journey::Start{.tutorial = true, .language = "de", .width = 2048, .height = 1536},
                    test::Journey::Start{.tutorial = true, .language = "fa", .width = 2048, .height = 1536},
                    test::Journey::Start{.tutorial = true, .language = "fa"},
                    test::Journey::Start{.tutorial = true, .language = "de"},
                    test::Journey::Start{.tutorial = true, .language = "en", .width = 1024, .height = 768},
                    test::Journey::Start{.tutorial = true, .language = "de", .width = 1024, .height = 768},
                    test::Journey::Start{.tutorial = true, .language = "fa", .width = 1024, .height = 768},
                    test::Journey::Start{.tutorial = true, .language = "de", .width = 700, .height = 1000}),
    [](const testing::TestParamInfo<test::Journey::Start>& info) {
        return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
    });

} // namespace
} // namespace fc::game
