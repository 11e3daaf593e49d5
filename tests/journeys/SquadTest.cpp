/*
 * Plays the squad's pages as a player does and checks what comes of it, on the screen and in the
 * club. The tests start a game, put the server or the club into a chosen state, tap and let the
 * clock run, then compare widgets with the model. Where a change must have reached the server, the
 * test restarts and looks at the squad again. Two fixtures change the network: a slow link, where
 * replies lag behind the player, and a faulty host, where a reply arrives spoilt. A closing tour
 * opens the pages in several languages and sizes.
 */
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CUI.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/team/CStrategy.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/player/VPlayerProfileDialog.h"
#include "game/view/player/VPlayerUpgradeDialog.h"
#include "game/view/player/VSquadPlayerItem.h"
#include "game/view/strategy/VStrategy.h"
#include "game/view/team/VTeamDialog.h"
#include "game/view/theme/Theme.h"
#include "game/view/training/VTraining.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/boot/MiniGameBoot.h"
#include "server/features/Ladder.h"
#include "support/game/SlowLink.h"
#include "support/game/SquadJourney.h"
#include "support/http/FaultyNetwork.h"
#include "ui/controls/Button.h"

namespace fc::game {
namespace {

using Names = std::vector<std::string>;

// Finds widgets and players by what the tests know of them: a row and a name, or a player object.
// The slow link's fixture and the tour of the screens build on it.
struct PlayerJourney : test::SquadJourney {
    // The rows of the page have buttons of the same names, so the search starts from one row's
    // item. The index is that of the player in the team. Page and row are looked up at each call,
    // so a test that asks again after a change gets what shows now.
    ui::Button& trainButton(int index, const char* name)
    {
        return get<ui::Button>(name, get<VTraining>().getItem(index).get());
    }

    /// Two fingers that lift in the same frame, so that both clicks come before anything that they start has settled.
    void tapInOneFrame(const scene::DisplayObject& one, const scene::DisplayObject& two)
    {
        // Both fingers go down before the first frame, and both lift before the second. With a
        // frame between the two releases, the first click could be handled before the second is
        // sent. The ids 1 and 2 keep the fingers apart.
        for (const auto action : {PointerInput::Action::press, PointerInput::Action::release}) {
            send(PointerInput{action, centerOf(one), 1});
            send(PointerInput{action, centerOf(two), 2});
            frames();
        }
    }

    // A junior can be passed too, though the first team's pages open him; which buttons he then
    // gets is for actions() to tell. The transition is played out here, so that the caller may tap
    // at once.
    void showProfile(const std::shared_ptr<Player>& player)
    {
        pages().showPlayer(player);
        advance(transition);
    }

    // The list is taken by value and thinned out, so the order asked for is kept. For an injured
    // player of the first team, actions() gives heal and sell, in that order, and can be compared
    // with a plain list.
    Names shownOf(Names buttons)
    {
        std::erase_if(buttons, [this](const std::string& name) { return !find<ui::Button>(name); });
        return buttons;
    }
    Names actions() { return shownOf({"heal", "sell", "dismiss", "recruit"}); }

    // Compares the player object itself, not its id: after a restart, a card of the same player
    // would hold another object and would not count.
    bool showsCardOf(const std::shared_ptr<Player>& player)
    {
        return std::ranges::any_of(shown(), [&](scene::DisplayObject* object) {
            const auto* card = dynamic_cast<VFormationFieldPlayer*>(object);
            return card && card->player() == player;
        });
    }
};

// The points cover one training exactly. The first is therefore paid from the balance, and the
// second has to go through the offer to buy what is missing.
TEST_F(PlayerJourney, TrainingSpendsPointsAndAShortfallOffersThePurchase)
{
    start();
    setBuildingLevel("training", 1);
    grant({.premium = 100});
    const auto keeper = team().players[0];
    const int defense = keeper->defense;
    city().setBalance(Currency::TRAINING, keeper->trainingCost());
    // At the cap a rating has nothing left to gain, which is why this player's attack button must
    // be disabled below while the keeper's price still shows in white.
    team().players[1]->attack = toInt32(team().caracMax);
    pages().showTraining();
    frames();
    EXPECT_FALSE(trainButton(1, "trainAttack").enabled());
    EXPECT_EQ(trainButton(0, "trainDefense").tag->label->color(), scene::white);

    tap(trainButton(0, "trainDefense"));
    advance(transition);
    EXPECT_EQ(keeper->defense, defense + 1);
    // A row also leads to the player's profile, and a tap on its training button must not open
    // that as well.
    EXPECT_FALSE(find<VPlayerProfileDialog>());
    // This row was not tapped. Its price turns to the alert colour because the keeper's training
    // took the points that it would need.
    EXPECT_EQ(trainButton(2, "trainAttack").tag->label->color(), Theme::colorAlert);
    screenshot("training-short");

    tap(trainButton(0, "trainDefense"));
    advance(transition);
    ASSERT_TRUE(find<VSpendConfirm>());
    tapAndWait("confirm");
    EXPECT_EQ(keeper->defense, defense + 2);
    EXPECT_LT(city().premium(), 100);
}

// A fast finger trains both ratings of a player in one frame with points for one training. The second is paid at the
// price that the first left, and what is short is offered for purchase: the server must find the same balance.
TEST_F(PlayerJourney, TwoTrainingsTappedInOneFramePayOneAfterTheOther)
{
    start();
    setBuildingLevel("training", 1);
    grant({.premium = 100});
    // Declining comes first, and its defence training stays with the club. The second round
    // therefore takes the cost, the keeper and his ratings anew; the restart at the end of a round
    // also replaces the player objects.
    for (const bool buys : {false, true}) {
        SCOPED_TRACE(buys ? "buys the shortfall" : "declines it");
        const double cost = team().players[0]->trainingCost();
        // Set through the server's member, because the batch is checked against the balance there:
        // client and server have to count from the same points.
        change([&](server::World&, server::Member& member) { member.city.setBalance(Currency::TRAINING, cost); });
        // A batch that the server refuses makes the game boot again, so an unchanged count shows
        // that it was accepted.
        const int boots = bootCount();
        const auto keeper = team().players[0];
        // A copy, since the training changes the keeper in place and a second pointer would follow
        // him.
        const Player before = *keeper;
        pages().showTraining();
        frames();

        tapInOneFrame(trainButton(0, "trainDefense"), trainButton(0, "trainAttack"));
        advance(transition);
        // The first training takes the whole balance. Had the second been paid at the same moment
        // on the strength of the old balance, the points would fall below zero.
        EXPECT_GE(city().trainingPoints(), 0);
        ASSERT_TRUE(find<VSpendConfirm>());
        tapAndWait(buys ? "confirm" : "close");
        EXPECT_FALSE(find<VSpendConfirm>());
        EXPECT_EQ(keeper->defense, before.defense + 1);
        // Declining drops the second training alone: the defence gained by the first stays, and
        // the attack is as before.
        EXPECT_EQ(keeper->attack, before.attack + (buys ? 1 : 0));
        EXPECT_GE(city().trainingPoints(), 0);
        advance(3100); // Trainings are sent together, once they rest.
        EXPECT_EQ(bootCount(), boots) << "the server took the batch";

        restart();
        EXPECT_GE(city().trainingPoints(), 0);
        EXPECT_EQ(team().players[0]->attack, before.attack + (buys ? 1 : 0));
        EXPECT_EQ(team().players[0]->defense, before.defense + 1);
    }
}

// Two trainings tapped in one frame, both short of points: the second purchase is sized once the first has been
// bought and paid, so that each training is offered once, for what it still lacks.
TEST_F(PlayerJourney, TwoShortTrainingsInOneFrameOfferOnePurchaseEach)
{
    start();
    setBuildingLevel("training", 1);
    grant({.premium = 100});
    const double cost = team().players[0]->trainingCost();
    // One point short, so neither training can be paid at the tap. With a price of 10 the balance
    // is 9: the first lacks 1 point, and paying it leaves 0, so the second then lacks its whole
    // price and not the 1 point that it seemed to lack when tapped.
    change([&](server::World&, server::Member& member) { member.city.setBalance(Currency::TRAINING, cost - 1); });
    const int boots = bootCount();
    const Player keeper = *team().players[0], back = *team().players[1];
    pages().showTraining();
    frames();

    tapInOneFrame(trainButton(0, "trainDefense"), trainButton(1, "trainDefense"));
    int offers = 0;
    // The bound of 4 ends the loop if offers keep coming back; the check for exactly 2 then fails
    // instead of the test hanging.
    for (; offers < 4 && find<VSpendConfirm>(); ++offers) {
        EXPECT_EQ(std::ranges::count_if(shown(), [](auto* shown) { return dynamic_cast<VSpendConfirm*>(shown); }), 1)
            << "one offer at a time";
        tapAndWait("confirm");
        EXPECT_GE(city().trainingPoints(), 0);
    }
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(team().players[0]->defense, keeper.defense + 1);
    EXPECT_EQ(team().players[1]->defense, back.defense + 1);
    advance(3100);
    EXPECT_EQ(bootCount(), boots) << "the server took the batch";
}

// The prices on the open page follow the points as they come and go: from the training centre, a reward, a spending.
TEST_F(PlayerJourney, TrainingPricesFollowThePointsWhileThePageIsOpen)
{
    start();
    setBuildingLevel("training", 1);
    const double cost = team().players[0]->trainingCost();
    change([&](server::World&, server::Member& member) { member.city.setBalance(Currency::TRAINING, cost - 1); });
    pages().showTraining();
    frames();
    // Looks the label up at each call, so that it reads the colour on the page as it stands and
    // not that of a row since replaced.
    const auto price = [this] { return trainButton(0, "trainDefense").tag->label->color(); };
    ASSERT_EQ(price(), Theme::colorAlert);

    jump(TimeUtils::HOUR); // The training centre produces.
    frames();
    // Makes sure that an hour's production covers the price. Without this, a wrong colour below
    // could come from too few points as well as from a page that did not follow them.
    ASSERT_GE(city().trainingPoints(), cost);
    EXPECT_EQ(price(), scene::white) << "after production";

    ASSERT_TRUE(await(ccity().ccurrencies->useTrainingPoints(city().trainingPoints())).resolved());
    frames();
    EXPECT_EQ(price(), Theme::colorAlert) << "after a spending";

    // The balance has just been spent, and the reward is the price itself: having just enough
    // already counts as being able to pay.
    ccity().ccurrencies->addReward(Reward{.trainingPoints = cost});
    frames();
    EXPECT_EQ(price(), scene::white) << "after a reward";
    screenshot("training-refilled");
}

TEST_F(PlayerJourney, TheStrategyBuildingRaisesTheCapOnceItsWorkIsDone)
{
    start();
    setBuildingLevel("main", 2);
    setBuildingLevel("strategy", 1);
    grant({.money = 1000, .trainingPoints = 1000});
    const double cap = team().caracMax;
    changeTeam([&](Team& edited, double) { edited.players[1]->attack = toInt32(cap); });
    const auto striker = team().players[1];
    // The striker must stand exactly at the old cap. One point lower, he could be trained without
    // the building, and the test would show nothing about the cap.
    ASSERT_EQ(striker->attack, cap);

    ASSERT_TRUE(await(ccity().cbuildings->upgrade(building("strategy"))).resolved());
    // The training page is open when the works end, and follows the new cap at once.
    pages().showTraining();
    frames();
    ASSERT_FALSE(trainButton(1, "trainAttack").enabled());
    // The second on top carries the clock past the end of the works. The remaining time may be
    // dereferenced because the upgrade has just been started.
    jump(*building("strategy")->remainingTime() + 1000);
    advance(100);
    ASSERT_EQ(building("strategy")->level, 2);
    ASSERT_TRUE(trainButton(1, "trainAttack").enabled());
    tap(trainButton(1, "trainAttack"));
    advance(transition);
    EXPECT_EQ(striker->attack, cap + 1);
    advance(3100); // Trainings are sent together, once they rest.

    // The rating now lies one above the old cap. That it is still there after the restart shows
    // that the server had raised its own cap when the batch came.
    restart();
    EXPECT_GT(team().caracMax, cap);
    EXPECT_EQ(team().players[1]->attack, cap + 1);
}

// The profile opens from the name and not from the quality beside it. A sale from that profile
// then has to reach the list underneath.
TEST_F(PlayerJourney, ATrainingRowOpensTheProfileFromItsNameAlone)
{
    start();
    pages().showTraining();
    frames();
    VTraining& page = get<VTraining>();
    // Row 10 has to be brought into view, and the scrolling has to end, before a tap can be aimed
    // at the middle of a widget in it.
    await(page.centerOn(10));
    tap(get("quality", page.getItem(10).get()));
    advance(transition);
    EXPECT_FALSE(find<VPlayerProfileDialog>());

    const auto sold = team().players[10];
    tap(get("name", page.getItem(10).get()));
    advance(transition);
    EXPECT_EQ(get<ui::Text>("playerName").text(), sold->name);
    tapAndWait("sell");
    tapAndWait("accept");
    // With the player sold, index 10 belongs to someone else, and the row must show his name
    // without the page being opened again.
    EXPECT_EQ(get<ui::Text>("name", page.getItem(10).get()).text(), team().players[10]->name);
    EXPECT_NE(team().players[10], sold);
}

// The rating is changed behind the page's back, so the row can show it only after a refresh. The
// juniors' notice must leave the old text standing, and the first team's notice must bring the new
// one.
TEST_F(PlayerJourney, AChangeRefreshesOnlyThePagesOfItsOwnTeam)
{
    start();
    pages().showTraining();
    frames();
    const auto row = [this] { return shownTexts(get<VTraining>().getItem(1).get()); };
    const Names before = row();
    team().players[1]->attack += 5;
    juniorPages().onTeamUpdate();
    frames(2);
    EXPECT_EQ(row(), before) << "the juniors' change";
    pages().onTeamUpdate();
    frames(2);
    EXPECT_NE(row(), before);
}

// The recruiter points are noted before the heal, which is paid in heals, so the balance at the
// end can be compared with the sale price alone.
TEST_F(PlayerJourney, AFirstTeamPlayerIsHealedAndSold)
{
    start();
    grant({.heals = 5});
    changeTeam([](Team& stored, double now) { stored.players[12]->injuryTime = now + 90 * TimeUtils::MINUTE; });
    const auto player = team().players[12];
    const double heals = city().heals(), points = city().recruiterPoints();
    pages().showStrategy();
    showProfile(player);
    EXPECT_EQ(actions(), (Names{"heal", "sell"}));
    // The button's tag names the price: for an injury with 90 minutes to go it is 2 heals, the
    // same number that is taken from the balance below.
    EXPECT_EQ(get<ui::Button>("heal").textTag(), "2");

    tapAndWait("heal");
    EXPECT_EQ(city().heals(), heals - 2);
    // The profile stays open after the heal. Its button remains but is disabled, so the same
    // injury cannot be paid for twice.
    EXPECT_FALSE(get<ui::Button>("heal").enabled());
    EXPECT_EQ(shownTexts(&get("injured")), (Names{"Injured", "No"}));

    tapAndWait("sell");
    tapAndWait("reject");
    EXPECT_TRUE(team().getPlayer(player->playerId));
    tapAndWait("sell");
    screenshot("sell-confirm");
    tapAndWait("accept");
    advance(transition);
    EXPECT_FALSE(find<VPlayerProfileDialog>());
    EXPECT_FALSE(showsCardOf(player));

    // The restart brings new player objects, so afterwards the sold player has to be looked for by
    // his id.
    const std::string id = player->playerId;
    const int price = player->sellPrice;
    restart();
    EXPECT_FALSE(team().getPlayer(id));
    EXPECT_EQ(city().recruiterPoints(), points + price);
}

// A heal, a training and a change of tactics are left unsent, and the game is then left in one of
// three ways. After the next start all three must be found in the club.
TEST_F(PlayerJourney, WhatWaitsToBeSentGoesWithTheGameToTheBackgroundTheClosedWindowOrAReboot)
{
    start();
    setBuildingLevel("training", 1);
    enum class Leaving { closes, goesToTheBackground, reboots };
    for (const Leaving leaving : {Leaving::closes, Leaving::goesToTheBackground, Leaving::reboots}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        const bool closes = leaving == Leaving::closes;
        grant({.heals = 5});
        changeTeam([](Team& stored, double now) { stored.players[12]->injuryTime = now + 90 * TimeUtils::MINUTE; });
        const auto keeper = team().players[0], injured = team().players[12];
        const int defense = keeper->defense;
        const double passSpeed = closes ? 0.25 : 1;
        city().setBalance(Currency::TRAINING, keeper->trainingCost());
        showProfile(injured);
        tapNamed("heal");
        // The pauses are kept far below the 3100 ms that other tests allow for trainings to be
        // sent, so that there is still something waiting when the game is left.
        advance(300);
        tapNamed("close");
        pages().showTraining();
        frames();
        tap(trainButton(0, "trainDefense"));
        frames();
        firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, passSpeed);
        // On the device both changes show before they are sent, so these checks say nothing yet of
        // the server.
        ASSERT_EQ(keeper->defense, defense + 1);
        ASSERT_FALSE(injured->injured());

        if (leaving == Leaving::reboots) {
            // As after a refusal: the next game reads the squad from the server.
            game().booter->reboot();
            // Players are looked up by id from here on: keeper and injured still point to the
            // objects of the game before the reboot.
            ASSERT_TRUE(awaitReady());
            EXPECT_EQ(team().getPlayer(keeper->playerId)->defense, defense + 1);
            EXPECT_FALSE(team().getPlayer(injured->playerId)->injured());
            EXPECT_EQ(team().strategy->passSpeed, passSpeed);
        } else if (closes) {
            // The loop turns no more once the window has closed.
            window.close();
        } else {
            // The juggler stands still in the background, and after a while there the game ends itself.
            const double juggled = cmain().juggler().elapsedTime();
            window.setActive(false);
            advance(1000);
            EXPECT_EQ(cmain().juggler().elapsedTime(), juggled);
            advance(game().display->exitTime);
            EXPECT_TRUE(game().display->stopped());
        }

        restart();
        EXPECT_EQ(team().getPlayer(keeper->playerId)->defense, defense + 1);
        EXPECT_FALSE(team().getPlayer(injured->playerId)->injured());
        EXPECT_EQ(team().strategy->passSpeed, passSpeed);
    }
}

TEST_F(PlayerJourney, JuniorsAreDismissedAndRecruited)
{
    start();
    setBuildingLevel("strategy", 1);
    setBuildingLevel("junior", 1);
    // Both are taken before the dismissal, since the places in the list may shift once a junior
    // has gone.
    const auto dismissed = juniors().players[1], recruited = juniors().players[2];
    const auto size = juniors().players.size();
    juniorPages().showStrategy();

    showProfile(dismissed);
    EXPECT_EQ(actions(), (Names{"dismiss", "recruit"}));
    tapAndWait("dismiss");
    tapAndWait("accept");
    advance(transition);
    EXPECT_FALSE(showsCardOf(dismissed));
    // The dismissed junior is gone and yet the number is the same: his place has been filled.
    EXPECT_EQ(juniors().players.size(), size);

    // A wait of 3 seconds is put on the team so that the profile opens while it runs. The
    // transition and the 2100 ms that follow take the clock past its end, and the open dialog must
    // then enable the button by itself.
    team().juniorRecruitTime = TimeUtils::now2() + 3000;
    showProfile(recruited);
    EXPECT_FALSE(get<ui::Button>("recruit").enabled());
    advance(2100);
    EXPECT_FALSE(get<ui::Button>("recruit").tag->visible());
    tapAndWait("recruit");
    tapAndWait("accept");
    advance(transition);
    // Recruiting from the juniors' page ends on the first team's formation, where the recruit has
    // his card.
    EXPECT_EQ(get<VStrategy>().formation->team(), firstTeam().team);
    EXPECT_TRUE(showsCardOf(recruited));
    EXPECT_GT(team().juniorRecruitDelay(), 0);
}

/// The club is played over a slow link, on which the player goes on while replies are on their way.
struct SlowLink : PlayerJourney {
    /// Long enough for a dialog to come or go, and short enough for a few to pass before the client gives up on a
    /// reply.
    static constexpr double moment = 400;
    // The type needs its namespace here, because the fixture's own name hides it.
    test::SlowLink link{*this};

    // Lets a fixed time pass, as the reply to the tap may still be held up on the link.
    void tapAndPause(std::string_view name)
    {
        tapNamed(name);
        advance(moment);
    }
};

// The first recruit's reply is held back while a second one is tried. The wait must already hold
// on the device, and the reply must not shift it much when it comes.
TEST_F(SlowLink, ASecondRecruitWaitsForTheFirstOnesDelayBeforeItsReplyHasCome)
{
    start({.host = link.url()});
    setBuildingLevel("strategy", 1);
    // Its wait is shorter than the day that the club waits without one.
    setBuildingLevel("junior", 2);
    const auto recruited = juniors().players[1], next = juniors().players[2];
    const std::size_t squad = team().players.size();
    const int boots = bootCount();

    // Slowed down only now, so that the start and the building levels are set up at normal speed.
    link.slowDown();
    juniorPages().showStrategy();
    juniorPages().showPlayer(recruited);
    advance(moment);
    tapAndPause("recruit");
    tapAndPause("accept");
    ASSERT_TRUE(showsCardOf(recruited));

    // The wait has begun with the recruitment, as it has on the server, and the profile of the next one shows it.
    juniorPages().showStrategy();
    juniorPages().showPlayer(next);
    advance(moment);
    EXPECT_FALSE(get<ui::Button>("recruit").enabled());
    EXPECT_TRUE(get<ui::Button>("recruit").tag->visible());
    // Goes past the disabled button to the controller, which must refuse for the wait by itself.
    const auto refused = await(firstTeam().recruitJunior(next));
    EXPECT_TRUE(refused.rejected() && refused.reason().message == "junior.recruit.wait");
    tapAndPause("close");
    const double ready = team().juniorRecruitTime;

    link.catchUp();
    advance(transition);
    EXPECT_FALSE(find("message")) << "the server refused";
    EXPECT_EQ(bootCount(), boots);
    // A recruit has no id until the reply names him, so an id here shows that the reply was taken
    // in.
    EXPECT_FALSE(recruited->playerId.empty());
    // The reply's times count from its arrival, so they come out later by the time that it took.
    EXPECT_NEAR(team().juniorRecruitTime, ready, 5000) << "as the server counts";
    restart();
    EXPECT_EQ(team().players.size(), squad + 1);
    EXPECT_TRUE(juniors().getPlayer(next->playerId));
}

// Two juniors have grown while an alert is open. Their dialogs must wait for it to close and then
// follow one another in the order of the notice.
TEST_F(PlayerJourney, UpgradesWaitForTheOpenDialogAndComeOneByOne)
{
    start();
    const auto& players = juniors().players;
    // The ratings are set as they stand after the gain, and the dialog works back from them: an
    // attack of 48 with a gain of 3 is shown as 45 and +3, a defence of 20 with a gain of 2 as 18
    // and +2.
    players[0]->attack = 48;
    players[0]->defense = players[1]->defense = 20;
    cmain().cui->showAlert("Full time");
    players[1]->age = 18;
    // A reply may name any rating that grew, in any order.
    juniorPages().onPlayerUpgrade({{players[0], {{"attack", 3}, {"defense", 2}}},
                                   {team().players[0], {{"attack", 1}}},
                                   {players[1], {{"defense", 1}, {"age", 1}}}});
    advance(transition);
    EXPECT_FALSE(find<VPlayerUpgradeDialog>());

    const auto gains = [this] { return shownTexts(&get<ui::InfiniteList<AttributeGain>>()); };
    tapAndWait("accept");
    EXPECT_EQ(get<VPlayerUpgradeDialog>().title->text(), players[0]->name);
    // A small dialog, as the game's other notes are.
    const auto& dialog = get<VPlayerUpgradeDialog>();
    EXPECT_EQ((Point{dialog.w(), dialog.h()}), (Point{550, 320}));
    screenshot("player-upgrade");
    EXPECT_EQ(gains(), (Names{"Attack", "45", "+3", "Defence", "18", "+2"}));
    tapAndWait("ok");
    EXPECT_EQ(gains(), (Names{"Defence", "19", "+1", "Age", "17", "+1"}));
    tapAndWait("ok");
    // The notice also named a player of the first team. No third dialog follows, since the
    // juniors' pages pass over a player who is not theirs.
    EXPECT_FALSE(find<VPlayerUpgradeDialog>());
}

TEST_F(PlayerJourney, AnotherTeamIsFetchedAndOffersWhatTheGuildAllows)
{
    start();
    // The team holds nothing but an id, so whatever the dialog shows of it has to be fetched.
    const auto other = std::make_shared<Team>();
    server.edit([&](server::World& world) { other->teamId = std::to_string(server::Ladder::randomBot(world)); });
    pages().showTeam(other);
    advance(transition);
    tap(get<VSquadPlayerItem>());
    advance(transition);
    ASSERT_TRUE(find<VPlayerProfileDialog>());
    EXPECT_EQ(actions(), Names());
    tapAndWait("close");

    using enum MiniGameGuildMember::Rights;
    // Builds a guild on the device with the given rights and lists the buttons that the dialog
    // then offers. Without a value for theirs, the other club is not a member. Its team id serves
    // as the member id.
    const auto offered = [&](unsigned mine, std::optional<unsigned> theirs) {
        me().guild = std::make_shared<MiniGameGuild>();
        const auto enrol = [this](const std::string& id, unsigned rights) {
            me().guild->members.push_back(
                std::make_shared<MiniGameGuildMember>(MiniGameGuildMember{.memberId = id, .rights = rights}));
        };
        enrol(me().memberId, mine);
        if (theirs)
            enrol(other->teamId, *theirs);
        get<VTeamDialog>().update();
        return shownOf({"friendly", "viewGuild", "invite", "editMember"});
    };
    // A plain member may only play a friendly. Inviting takes confirmed rights and a club outside
    // the guild; editing is offered to a right hand for another right hand but not for the chief.
    EXPECT_EQ(offered(RIGHTS_MEMBER, {}), (Names{"friendly"}));
    EXPECT_EQ(offered(RIGHTS_CONFIRMED, {}), (Names{"friendly", "invite"}));
    EXPECT_EQ(offered(RIGHTS_RIGHTHAND, RIGHTS_RIGHTHAND), (Names{"friendly", "editMember"}));
    EXPECT_EQ(offered(RIGHTS_RIGHTHAND, RIGHTS_CHIEF), (Names{"friendly"}));
    me().guild.reset();

    tapNamed("friendly");
    // The pause button belongs to the match, so finding it means that the friendly has begun.
    EXPECT_TRUE(advanceUntil([this] { return find("pause"); }));
    advance(transition);
    EXPECT_FALSE(find<VTeamDialog>());
}

/// Another club's team read through a host that spoils the first copy of its reply.
struct AnotherTeamOnAFaultyHost : testing::WithParamInterface<test::FaultyNetwork::Fault>, test::SquadJourney {
    test::FaultyNetwork network{server.url(), 1, 1, clock, 6000};
};

TEST_P(AnotherTeamOnAFaultyHost, ShowsTheServersTeamAndNeverAnEmptyOne)
{
    // The host behaves while the game starts, so that the fault falls on the read of the team and
    // not on the boot.
    network.enable(false);
    start({.host = network.url()});
    // One list serves the four faults; which of these lines is logged depends on the fault being
    // played.
    for (const char* line : {"http: error", "timeout", "IOErrorEvent", "reply of another shape", "garbled"})
        expectError(line);
    const auto other = std::make_shared<Team>();
    std::string name;
    server.edit([&](server::World& world) {
        other->teamId = std::to_string(server::Ladder::randomBot(world));
        name = world.get<server::Squad>(std::stoll(other->teamId)).team->name;
    });
    // Has to be set before the dialog asks for the team, or the first reply would come through
    // whole.
    network.spoilPath("/rest/teams", GetParam());
    pages().showTeam(other);
    // Waits until a reply has really been spoilt. Otherwise the test could pass without having met
    // the fault.
    ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
    advance(8000);
    ASSERT_TRUE(find<VTeamDialog>());
    EXPECT_TRUE(find<VSquadPlayerItem>());
    EXPECT_TRUE(shows(name));
    EXPECT_FALSE(shows("Error"));
}

using Fault = test::FaultyNetwork::Fault;
// An empty record is the server's own answer for a team that has gone.
INSTANTIATE_TEST_SUITE_P(, AnotherTeamOnAFaultyHost,
                         testing::Values(Fault::gateway, Fault::jsonGateway, Fault::garbled, Fault::misshapen));

struct SquadScreens : PlayerJourney, testing::WithParamInterface<test::Journey::Start> {};

// Journeys fail on a missing text or picture, so this tour also checks each language's.
TEST_P(SquadScreens, AllShow)
{
    const Start& look = GetParam();
    start(look);
    // Lets the last tap's transition finish, checks that the named widget is there, then takes the
    // picture. Language and width go into its name, as in squad-de2048-training, so that the looks
    // do not overwrite each other.
    const auto shoot = [&](const std::string& name, std::string_view widget) {
        advance(transition);
        EXPECT_TRUE(find(widget)) << widget;
        screenshot("squad-" + look.language + std::to_string(look.width) + "-" + name);
    };
    // The injury and the wait for the next recruit are set so that the heal and recruit buttons
    // appear on the profiles with something to tell.
    team().players[5]->injuryTime = TimeUtils::now2() + 200 * TimeUtils::MINUTE;
    team().juniorRecruitTime = TimeUtils::now2() + TimeUtils::HOUR;

    pages().showStrategy();
    shoot("formation", "slot0");
    tapNamed("formation");
    shoot("chooser", "formations");
    tapAndWait("5-4-1");
    shoot("formation541", "slot0");
    tapNamed("advanced");
    shoot("tactics", "markingRange");
    pages().showTraining();
    shoot("training", "trainAttack");
    // The prices on the open page turn red once the points are spent elsewhere.
    ASSERT_TRUE(await(ccity().ccurrencies->useTrainingPoints(city().trainingPoints())).resolved());
    shoot("training-short", "trainAttack");
    pages().showAuctions();
    shoot("auctions", "auctions");
    tap(get("auctions"));
    shoot("bid", "bidDialog");
    tapAndWait("close");
    pages().showPlayer(team().players[5]);
    shoot("profile", "heal");
    pages().showPlayer(juniors().players[9]);
    shoot("junior", "recruit");
    tapAndWait("close");
    juniorPages().onPlayerUpgrade({{juniors().players[9], {{"attack", 2}, {"defense", 1}}}});
    shoot("upgrade", "ok");
    tapAndWait("ok");
    pages().showTeam(firstTeam().team);
    shoot("team", "squad");
}

// The language names the case, as in AllShow/de. Such names must be unique within a suite, so a
// second look in the same language would need another way to be told apart.
INSTANTIATE_TEST_SUITE_P(Looks, SquadScreens,
                         testing::Values(test::Journey::Start{},
                                         test::Journey::Start{.language = "de", .width = 2048, .height = 1536},
                                         test::Journey::Start{.language = "fa", .width = 2960, .height = 1440}),
                         [](const auto& look) { return look.param.language; });

} // namespace
} // namespace fc::game
