/*
 * Drives the town screen as a player would, with taps, drags, the wheel and passing time, and
 * compares what is shown with the city behind it. Tests start a club, set its levels or money,
 * show the city and then act on it; the order matters, as the helpers need a map on the screen.
 * Several end with restart() to see that the server kept the same result. Two parameterised
 * fixtures repeat layout checks and screenshots in several languages and window sizes.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/data/Data.h"
#include "game/view/buildings/VBuildingAttributeItem.h"
#include "game/view/buildings/VBuildingPreview.h"
#include "game/view/buildings/VBuildingUpgradeDialog.h"
#include "game/view/buildings/VUnlockedBuildingItem.h"
#include "game/view/city/VActions.h"
#include "game/view/city/VBuilding.h"
#include "game/view/city/VHelicopter.h"
#include "game/view/city/VSky.h"
#include "game/view/city/VTooltip.h"
#include "game/view/city/VUpgradeProgress.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/shell/VUI.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/skeleton/Skeleton.h"
#include "support/game/Town.h"
#include "ui/controls/Button.h"
#include "ui/controls/ProgressBar.h"
#include "ui/text/IconLabel.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using Names = std::vector<std::string>;

struct CityJourney : testing::Test, test::Town {
    // Goes through the map's present position and zoom, so a point taken before the map moves no
    // longer fits after it.
    Point onScreen(int slot) { return map().localToGlobal(DataBuildings::positions[slot]); }
    VBuilding& view(std::string_view type) { return *vccity().getVBuilding(building(type)); }

    // Selects a building whatever was selected before. A tap on the building already selected
    // would close its ring, hence the unselect first; centring then brings its plot onto the
    // screen. The second at the end lets the ring open.
    void tapGround(std::string_view type)
    {
        vccity().unselect();
        vccity().centerOn(building(type));
        tap(onScreen(building(type)->position));
        advance(1000);
    }

    // Reads the actions on show, in the order in which shown() gives them. The prefix is seven
    // characters long, so "action.move" becomes "move".
    Names ring()
    {
        Names names;
        for (const auto* object : shown())
            if (object->name.starts_with("action."))
                names.push_back(object->name.substr(7));
        return names;
    }

    void openBuildList()
    {
        cmain().vcui->showBuild();
        frames(2);
    }
};

TEST_F(CityJourney, TheMapMovesWithParallaxAndAlwaysCoversTheScreen)
{
    start();
    showCity();
    screenshot("city-new");
    // Compared with a second picture half a second later, with no input in between.
    const Bitmap before = render();
    advance(500);
    EXPECT_NE(render().pixels, before.pixels) << "the town is alive";

    const double skyX = get("map.sky").x();
    const double centerX = map().zoom.centerX();
    // Moves close enough to leave room for a glide, keeping the horizontal centre that the later
    // checks start from.
    map().zoom.centerAt(centerX, 900, 2);
    // The finger goes 80 pixels to the left, which takes the view to the right, so the centre's x
    // has to grow.
    press({700, 600});
    moveTo({660, 600});
    send(PointerInput{.position = {620, 600}});
    release({620, 600});
    const double released = map().zoom.centerX();
    advance(1000);
    EXPECT_GT(released, centerX);
    EXPECT_GT(map().zoom.centerX(), released) << "it glides on";
    stage.paintFrame();
    // The sky follows nine tenths of the way: when the centre moves by 100, the sky moves by 90 in
    // the same direction and seems to drift by just 10.
    EXPECT_NEAR(get("map.sky").x() - skyX, 0.9 * (map().zoom.centerX() - centerX), 1);

    // Enough notches to reach the smallest zoom, where the map has the least to spare at its
    // edges.
    for (int notch = 0; notch < 40; ++notch)
        wheel({100, 300}, -1);
    EXPECT_LT(map().scale(), 1.1);
    // The left edge of the map, at 0, and its right edge, at 2048, must lie on or beyond the edges
    // of a screen 1280 wide.
    EXPECT_LE(map().localToGlobal({}).x, 0);
    EXPECT_GE(map().localToGlobal({2048, 0}).x, 1280);
}

TEST_F(CityJourney, AWindowThatShrinksAndGrowsAgainShowsTheSameTown)
{
    start();
    showCity();
    map().zoom.centerAt(1000, 900, 1);
    // Read back from the map instead of taken from the arguments, because the map may keep its
    // centre within its edges.
    const Point center{map().zoom.centerX(), map().zoom.centerY()};
    // Repeated so that a small drift at each change of size would add up and show.
    for (int round = 0; round < 3; ++round)
        for (const auto& [width, height] : {std::pair{900, 600}, {1280, 720}}) {
            window.resize(width, height);
            frames(2);
            EXPECT_NEAR(map().zoom.centerX(), center.x, 1) << width;
            EXPECT_NEAR(map().zoom.centerY(), center.y, 1) << width;
        }

    // A glide under way, as to a building just built, ends on its point whatever the window does meanwhile.
    map().zoom.centerAt(1000, 950, 1, 1);
    // The window changes while the glide is still under way.
    advance(300);
    window.resize(900, 600);
    frames(2);
    advance(1000);
    EXPECT_NEAR(map().zoom.centerX(), 1000, 1);
    EXPECT_NEAR(map().zoom.centerY(), 950, 1);
}

TEST_F(CityJourney, OnlyTheGroundOfABuildingSelectsIt)
{
    start();
    showCity();
    const auto bank = building("bank");
    vccity().centerOn(bank);
    // This point lies on the picture's side, away from the plot on which the building stands.
    tap(view("bank").localToGlobal({70, -60}));
    EXPECT_NE(vccity().selectedBuilding(), bank);

    tap(onScreen(bank->position));
    frames(3);
    // A few frames after the tap the picture is still swollen by its reaction to the selection.
    EXPECT_GT(view("bank").image->scale(), 1);
    advance(1000);
    EXPECT_EQ(ring(), (Names{"details", "move", "upgrade"}));

    // A second tap on the selected building takes the selection back.
    tap(onScreen(bank->position));
    advance(1000);
    EXPECT_EQ(ring(), Names{});
    EXPECT_EQ(view("bank").image->color(), scene::white);
    tapGround("main");
    // The stadium has no move among its actions, as it keeps its plot.
    EXPECT_EQ(ring(), (Names{"details", "upgrade"}));
}

TEST_F(CityJourney, BuildsCancelsUpgradesAndAccelerates)
{
    start();
    grant({.money = 500});
    showCity();
    // Kept to check that cancelling gives back the whole price.
    const double money = city().money();

    openBuildList();
    screenshot("city-build-list");
    tap(get("build.training"));
    advance(100);
    EXPECT_FALSE(building("training")) << "it is locked";
    tapNamed("build.shop");
    advance(1000);
    ASSERT_TRUE(building("shop"));
    EXPECT_EQ(vccity().selectedBuilding(), building("shop"));
    EXPECT_FALSE(find("buildList"));
    // While a work runs, cancel and accelerate take the place of upgrade.
    EXPECT_EQ(ring(), (Names{"details", "move", "cancel", "accelerate"}));
    EXPECT_NEAR(view("shop").progress->bar->progress(), 0.22, 0.05);
    screenshot("city-construction");

    tapNamed("action.cancel");
    advance(500);
    screenshot("city-cancel");
    // A title and a text, under the confirmation's own buttons.
    EXPECT_TRUE(shows(cmain().gxlang->t("buildings.actions.cancel")));
    EXPECT_EQ(get<ui::Button>("accept").textLabel(), cmain().gxlang->t("lib.general.ok"));
    tapNamed("accept");
    advance(1000);
    EXPECT_FALSE(find("building.shop"));
    EXPECT_EQ(ring(), Names{});
    EXPECT_EQ(city().money(), money);

    openBuildList();
    tapNamed("build.shop");
    // The shop may not exist yet on the first checks, so it is looked for before its level is
    // read.
    ASSERT_TRUE(advanceUntil([&] { return building("shop") && building("shop")->level == 1; }, 10'000));
    advance(400);
    // Track 1 being taken means that the burst is playing for the finished building.
    EXPECT_FALSE(get<scene::Skeleton>("burst").isTrackFree(1));
    EXPECT_FALSE(view("shop").progress->visible());
    EXPECT_EQ(ring(), (Names{"details", "move", "upgrade"}));
    screenshot("city-burst");

    tapGround("main");
    tapNamed("action.upgrade");
    tapNamed("upgrade");
    tapNamed("action.accelerate");
    advance(500);
    EXPECT_EQ(building("main")->level, 2);
    screenshot("city-burst-stadium");

    // The level and the single shop must come back after a restart: the cancelled shop left
    // nothing behind, and the acceleration was kept.
    restart();
    EXPECT_EQ(building("main")->level, 2);
    EXPECT_EQ(city().getNbInstances("shop"), 1);
}

TEST_F(CityJourney, TheUpgradeDialogListsOnlyRealFiguresAndPricesLikeTheRing)
{
    start();
    fillTown(3);
    // So much money that the price itself is not what holds an upgrade back.
    city().setBalance(Currency::MONEY, 1e9);
    showCity();
    // The guild and the stadium have no figures but their level, the shop has some.
    for (const auto& [type, figures] : {std::pair{"guild", false}, {"main", false}, {"shop", true}}) {
        tapGround(type);
        // A price within reach shows in one colour on the ring and in the dialog.
        const bool upgradable = building(type)->isUpgradable();
        // Copied by value, to be compared with the dialog's price once that is open.
        const scene::Color ringPrice = get<ui::Button>("action.upgrade").tag->label->format().color;
        EXPECT_EQ(ringPrice, upgradable ? Theme::colorBonus : Theme::colorLocked) << type;
        tapNamed("action.details");
        advance(500);
        const auto& dialog = get<VBuildingUpgradeDialog>();
        // Compared for upgradable buildings alone; for the others the dialog's button is not
        // looked at.
        if (upgradable) {
            EXPECT_EQ(dialog.upgradeButton->tag->label->format().color, ringPrice) << type;
        }
        // The search gives null when no such item is on show, so this compares its presence with
        // what the table expects.
        EXPECT_EQ(find<VBuildingAttributeItem>() != nullptr, figures) << type;
        // Whatever its figures, the picture keeps its height, and the list stands centred one gap below it.
        const Rect picture = get<VBuildingPreview>().getBounds(&dialog);
        EXPECT_EQ(picture, Rect(dialog.innerL(), dialog.innerT(), dialog.innerW(), 300)) << type;
        if (figures) {
            const auto& list = get<ui::Container>("attributes");
            // The list is inset by 50 on both sides: an inner width of 600 leaves it 500.
            EXPECT_EQ(Rect(list.x(), list.y(), list.w(), list.h()),
                      Rect(dialog.innerL() + 50, picture.bottom() + dialog.spacing.gap, dialog.innerW() - 100, 300));
        }
        for (auto* shown : this->shown()) {
            if (auto* tile = dynamic_cast<VUnlockedBuildingItem*>(shown)) {
                EXPECT_EQ(tile->w(), 220) << type;
            }
        }
        // Among the three, the stadium alone shows the buildings that an upgrade unlocks.
        EXPECT_EQ(find<VUnlockedBuildingItem>() != nullptr, type == std::string("main"));
        tapNamed("close");
        advance(500);
    }
}

// A price in reach shows in the bonus colour, and follows the money both ways while it shows: on the ring, in the
// upgrade dialog and on the cards of the build list.
TEST_F(CityJourney, PricesFollowTheMoneyWhileTheyShow)
{
    start();
    setBuildingLevel("main", 2);
    showCity();
    // Runs one price through three states: exactly enough money, one short, and enough again. The
    // price is passed as a function that looks its label up at each check, so it also holds if the
    // label is replaced in between.
    const auto follows = [this](const char* where, const std::function<scene::Color()>& price, double cost) {
        SCOPED_TRACE(where);
        // Brings the money to exactly the cost, downwards too: with 800 in hand and a cost of 500,
        // it adds -300.
        ccity().ccurrencies->addMoney(cost - city().money(), true);
        frames();
        EXPECT_EQ(price(), Theme::colorBonus);
        // The spending has to be accepted first, or the colour would be checked with the money
        // unchanged.
        ASSERT_TRUE(await(ccity().ccurrencies->useMoney(1)).resolved());
        frames();
        EXPECT_EQ(price(), scene::white) << "after a spending";
        ccity().ccurrencies->addMoney(1, true);
        frames();
        EXPECT_EQ(price(), Theme::colorBonus) << "after a credit";
    };

    tapGround("main");
    const double upgrade = building("main")->upgradeCost();
    follows(
        "ring", [this] { return get<ui::Button>("action.upgrade").tag->label->format().color; }, upgrade);
    tapNamed("action.details");
    advance(500);
    follows(
        "dialog", [this] { return get<VBuildingUpgradeDialog>().upgradeButton->tag->label->format().color; }, upgrade);
    tapNamed("close");
    advance(500);

    openBuildList();
    follows(
        "build list", [this] { return get<ui::IconLabel>("price", find("build.strategy")).label->format().color; },
        Data::current().buildings.getType("strategy")->cost(1));
}

// The price of an acceleration falls while its confirmation is open, and the work may end there by itself: the
// premium taken is what the work costs when the player confirms, as the server counts it, and none once it is over.
TEST_F(CityJourney, AnAccelerationPaysWhatIsLeftWhenItIsConfirmed)
{
    start();
    setBuildingLevel("main", 8);
    // Covers two rounds, since the second one upgrades the stadium again from the level that the
    // first reached.
    grant({.premium = 10000, .money = 1e10});
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "the work ends meanwhile" : "the price falls meanwhile");
        ASSERT_TRUE(await(ccity().cbuildings->upgrade(building("main"))).resolved());
        restart(); // The stadium's work has offered the rating prompt.
        showCity();
        // Read after the restart, so that the jump below is measured from the time still left
        // then.
        const double work = *building("main")->remainingTime();
        const int boots = bootCount();
        // As the ring's button asks.
        ccity().cbuildings->accelerate(building("main"), true);
        advance(500);
        ASSERT_TRUE(find<VSpendConfirm>());
        const double asked = building("main")->accelerateCost();
        // Half of the work lowers the price; the whole of it ends the work behind the open
        // confirmation.
        jump(ends ? work : work / 2);
        // What came meanwhile, such as an offer, is closed first.
        for (int dialogs = 0; dialogs < 3 && get("close").parent() != find<VSpendConfirm>(); ++dialogs) {
            tapNamed("close");
            advance(500);
        }
        // Read right before the tap, with no time passing in between, so it is the price that the
        // confirmation must take.
        const double price = building("main")->accelerateCost();
        EXPECT_LT(price, asked);
        const double premium = city().premium();
        tapNamed("confirm");
        advance(500);
        EXPECT_FALSE(building("main")->isUpgrading());
        EXPECT_EQ(city().premium(), premium - price);
        advance(1000);
        // The game did not boot again on its own, so the premium checked above is what the running
        // client holds.
        EXPECT_EQ(bootCount(), boots);
        restart();
        EXPECT_EQ(city().premium(), premium - price) << "as the server counts it";
    }
}

TEST_F(CityJourney, ADateSetWhileTheGameRunsMovesNoWork)
{
    start();
    setBuildingLevel("main", 6);
    grant({.money = 1e9});
    showCity();
    // Taken before the upgrade starts, as the full length against which the remaining time is
    // compared.
    const double work = building("main")->upgradeDuration();
    // A leap of an hour must leave plenty of work, so that a wrongly shortened work shows as a
    // smaller remainder and not as a finished one.
    ASSERT_GT(work, 2 * TimeUtils::HOUR);
    // Gives 0 when no work runs, so a work that ended too early fails the comparisons below.
    const auto left = [this] { return building("main")->remainingTime().value_or(0); };
    const auto shownLeft = [this] { return view("main").progress->bar->label->text(); };

    // The player sets the date a day on, and then begins the next work of the stadium.
    clock.setWallTime(clock.wallTime() + TimeUtils::DAY);
    frames(2);
    tapGround("main");
    tapNamed("action.upgrade");
    tapNamed("upgrade");
    advance(1000);
    ASSERT_TRUE(building("main")->isUpgrading()) << "it takes its whole time";
    EXPECT_NEAR(left(), work, 5000);

    // An hour on while it runs, and the hour back.
    for (const double leap : {TimeUtils::HOUR, -TimeUtils::HOUR}) {
        // The label is read right before the leap and one frame after it. A leap that counted
        // would change it by an hour, while a single frame should leave the text alone.
        const std::string shown = shownLeft();
        clock.setWallTime(clock.wallTime() + leap);
        frames(1);
        EXPECT_EQ(shownLeft(), shown) << leap;
        EXPECT_NEAR(left(), work, 5000) << leap;
    }
    EXPECT_EQ(building("main")->level, 6);
    EXPECT_FALSE(shows(cmain().gxlang->t("home.building.noUpgrade")));

    // Away while the date is set a day on: back, the reminder of the work comes when the work ends, on the clock that
    // the device keeps now.
    window.setActive(false);
    frames(1);
    clock.setWallTime(clock.wallTime() + TimeUtils::DAY);
    window.setActive(true);
    advance(100);
    // The reminder is counted in minutes from now, so it has to match the remaining time and not
    // be a day off.
    EXPECT_NEAR(static_cast<double>(reminders()["building"]), left() / TimeUtils::MINUTE, 1);

    restart();
    EXPECT_EQ(building("main")->level, 6);
    EXPECT_NEAR(left(), work, 5000) << "as the server counts it";
}

TEST_F(CityJourney, ACardAnswersAgainAfterItsPurchaseWasDeclined)
{
    start();
    setBuildingLevel("main", 2);
    grant({.premium = 100});
    showCity();
    openBuildList();
    // Closing the dialog declines the purchase. The second attempt shows that the card still
    // answers after that.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapNamed("build.strategy");
        advance(500);
        ASSERT_TRUE(find<minigames::VMiniGameDialog>()) << attempt;
        tapNamed("close");
        advance(500);
    }
    EXPECT_FALSE(building("strategy"));
    // A tap here, away from the cards, closes the list.
    tap({640, 200});
    EXPECT_FALSE(find("buildList"));
}

TEST_F(CityJourney, AMovePreviewsSwapsAndSparesTheStadium)
{
    start();
    setBuildingLevel("shop", 1);
    showCity();
    const int bankSlot = building("bank")->position;
    const int shopSlot = building("shop")->position;
    constexpr int freeSlot = 6;
    tapGround("bank");
    tapNamed("action.move");
    advance(500);
    EXPECT_TRUE(find("slots"));
    // The map stays put from here on, so the points computed for the plots hold during the whole
    // drag.
    vccity().centerOn(building("main"));

    // Compares where the picture stands, not the position in the city, which must stay unchanged
    // while the move is a preview.
    const auto standsOn = [&](const char* type, int slot) {
        return view(type).position() == DataBuildings::positions[slot];
    };
    press(view("bank").localToGlobal({}));
    moveTo(onScreen(shopSlot));
    // Over a taken plot the two buildings trade places in the preview.
    EXPECT_TRUE(standsOn("bank", shopSlot) && standsOn("shop", bankSlot));
    screenshot("city-move");
    moveTo(onScreen(freeSlot));
    // Once the bank moves on to a free plot, the shop goes back to its own.
    EXPECT_TRUE(standsOn("bank", freeSlot) && standsOn("shop", shopSlot));
    // The stadium's plot cannot be taken, so the bank remains at the last plot that could.
    moveTo(onScreen(0));
    release(onScreen(0));
    EXPECT_TRUE(standsOn("bank", freeSlot));
    EXPECT_EQ(building("bank")->position, bankSlot) << "nothing is decided before the tap";

    // This tap settles the move: the bank takes the shop's plot, and the ring follows it there.
    tap(onScreen(shopSlot));
    advance(1000);
    EXPECT_FALSE(find("slots"));
    EXPECT_EQ(vccity().selectedBuilding(), building("bank"));
    EXPECT_EQ(map().actions->position(), DataBuildings::positions[shopSlot]);

    // A second request would swap them back.
    restart();
    EXPECT_EQ(building("bank")->position, shopSlot);
    EXPECT_EQ(building("shop")->position, bankSlot);
}

TEST_F(CityJourney, AShopPopsItsIncomeUntilTheBankIsFull)
{
    start();
    setBuildingLevel("shop", 1);
    showCity();
    // Counts the moments at which the bubble goes from hidden to visible, over 100 steps of 50,
    // which is 5 seconds. A bubble that stays visible for several steps counts once.
    const auto countPopUps = [&] {
        int count = 0;
        const ui::IconLabel& popUp = *view("shop").production;
        for (int step = 0; step < 100; ++step) {
            const bool wasVisible = popUp.visible();
            advance(50);
            count += popUp.visible() && !wasVisible;
        }
        return count;
    };
    advance(2250);
    EXPECT_EQ(countPopUps(), 5);
    EXPECT_EQ(view("shop").production->text(), "+2");

    tapGround("main");
    // A reference into the button's label, so the later check reads the colour as it is then. This
    // needs the button to stay the same one, hence no new selection in between.
    const auto& priceColor = map().actions->getButton(VActions::upgrade)->tag->label->format().color;
    EXPECT_EQ(priceColor, scene::white);
    // An hour of income is more than the bank holds, so the money stops at its maximum.
    jump(3'600'000);
    advance(1000);
    EXPECT_NE(priceColor, scene::white);
    EXPECT_EQ(city().money(), city().moneyMax());
    EXPECT_EQ(countPopUps(), 0);

    // While another building is selected, the full bank keeps its bubble back; it shows once the
    // selection is gone.
    EXPECT_FALSE(find("tooltip", &view("bank")));
    vccity().unselect();
    EXPECT_TRUE(find("tooltip", &view("bank")));
}

// A narrow window shows little of the town, so a building on a plot at its side can stand at the edge of the screen.
// The bubble then slides in as a callout does, clear of the lateral menu, and its arrow stays on the bank.
TEST_F(CityJourney, AFullBanksBubbleStaysWithinANarrowWindow)
{
    // The German text is the longest, and the Persian one is drawn from the right.
    for (const std::string language : {"en", "de", "fa"}) {
        start({.language = language, .width = 640, .height = 720});
        showCity();
        // Adding a whole capacity fills the bank whatever it held before.
        ccity().ccurrencies->addMoney(city().moneyMax(), true);
        CBuildings& buildings = *ccity().cbuildings;
        // Each pair gives a plot and the place across the screen where the bank should appear:
        // close to the left edge, then close to the right one of a window 640 wide.
        for (const auto& [slot, screenX] : {std::pair{10, 60.0}, {26, 620.0}}) {
            // Clears the plot first, because moving onto a taken one would make the two buildings
            // trade places.
            if (const auto other = buildings.getBuildingPerPosition(slot))
                buildings.move(other, buildings.getFreePosition());
            buildings.move(building("bank"), slot);
            view("bank").moveTo(slot);
            // Screen pixels for one map unit, measured between two points one unit apart.
            const double scale = map().localToGlobal({1, 0}).x - map().localToGlobal({}).x;
            const double away = view("bank").localToGlobal({}).x - screenX;
            // Shifts the centre by the distance in map units: at a scale of 2, a bank 100 pixels
            // too far right moves the centre 50 units right, which takes the bank back by 100
            // pixels.
            map().zoom.centerAt(map().zoom.centerX() + away / scale, map().zoom.centerY());
            advance(500);
            screenshot("city-bank-full-narrow-" + language + "-" + std::to_string(slot));

            const VTooltip& bubble = get<VTooltip>("tooltip", &view("bank"));
            ASSERT_TRUE(bubble.visible());
            const double bank = view("bank").localToGlobal({}).x;
            // The map may stop at its edge before the bank gets there, and the checks below would
            // then say nothing about the side of the window.
            ASSERT_NEAR(bank, screenX, 1) << "The map did not take the bank there.";
            const Rect bounds = bubble.getBounds(&stage);
            EXPECT_GE(bounds.x, cmain().vcui->vui->menu->getBounds(&stage).right()) << language << " " << slot;
            EXPECT_LE(bounds.right(), 640) << language << " " << slot;
            // The bubble's pivot is the point of its arrow, so the body may slide while this point
            // has to stay above the bank.
            EXPECT_NEAR(bubble.localToGlobal({bubble.pivotX(), bubble.pivotY()}).x, bank, 1)
                << "The arrow left the bank on plot " << slot << " in " << language;
        }
    }
}

TEST_F(CityJourney, HidingEndsAMoveAndLeavesNothingToTouch)
{
    start();
    setBuildingLevel("shop", 1);
    showCity();
    advance(2000);
    vccity().move(building("shop"));
    vccity().centerOn(building("main"));
    advance(500);
    // The shop is dragged to plot 6 but not confirmed by a tap, so the move is still open when the
    // city is hidden.
    drag(view("shop").localToGlobal({}), onScreen(6));
    // A weak pointer does not keep the view alive, so it can tell whether hiding really let go of
    // it.
    const std::weak_ptr former = vccity().getVBuilding(building("shop"));

    vccity().hideCity();
    // Hiding a city that is already hidden must change nothing.
    vccity().hideCity();
    advance(3000);
    EXPECT_EQ(building("shop")->position, 6);
    EXPECT_TRUE(former.expired());

    // Written straight into the city, as no action would put a building on a plot that does not
    // exist: plots run from 0 to 26.
    building("bank")->position = 27;
    // Announced before the city is shown, since showing it is what logs the error.
    expectError("no slot");
    vccity().showCity();
    // A building without a plot is left out, and the others still appear.
    EXPECT_TRUE(find("building.shop"));
    EXPECT_FALSE(find("building.bank"));
    EXPECT_TRUE(logged("no slot"));
}

TEST_F(CityJourney, TheHelicopterDropsItsGiftBeforeItLeaves)
{
    start();
    showCity();
    int taps = 0;
    // The callback counts taps, which shows that one tap on the helicopter is reported exactly
    // once.
    map().sky->showHelicopter({Owner::forever(), [&] { ++taps; }});
    advance(6500);
    auto& helicopter = get<VHelicopter>();
    screenshot("city-helicopter");
    tap(helicopter.localToGlobal({}));
    EXPECT_EQ(taps, 1);

    // Kept to check that the helicopter still hovers on the same spot while the gift falls, and
    // leaves afterwards.
    const Point hover = helicopter.position();
    map().sky->hideHelicopter(true);
    advance(600);
    screenshot("city-helicopter-drop");
    EXPECT_EQ(helicopter.position(), hover);
    advance(7000);
    EXPECT_FALSE(find<VHelicopter>());
}

struct RingPlaces : CityJourney, testing::WithParamInterface<test::Journey::Start> {
    /// Which parts of the ring and of the title above the building would be covered: outside the screen, or under the
    /// lateral menu, the header or the build button.
    std::string coveredParts()
    {
        const VUI& shell = *cmain().vcui->vui;
        // The corner at which the open area begins: right of the menu and below the header, turned
        // from the shell's coordinates into those of the screen.
        const Point open = shell.localToGlobal({shell.menu->x() + shell.menu->w(), shell.header->h()});
        const Rect build = shell.shopButton->getBounds(&stage);
        // Collects names instead of a yes or no, so a failure tells which parts were covered. An
        // empty text means none.
        std::string covered;
        for (const auto* object : shown())
            if (object->name.starts_with("action.") || object->name == "building.title") {
                const Rect box = object->getBounds(&stage);
                if (box.x < open.x || box.y < open.y || box.right() > GetParam().width ||
                    box.bottom() > GetParam().height || !box.intersected(build).empty())
                    covered += " " + object->name;
            }
        return covered;
    }
};

TEST_P(RingPlaces, TheRingAndTitleStayInTheOpenOnEveryPlotAtEveryZoom)
{
    start(GetParam());
    showCity();
    /// `where` is the building's place on the screen when it is tapped, from -1 to 1 across and down.
    const auto selectOn = [&](int slot, double scale, Point where = {}) {
        // Plot 0 is tested with the stadium, the others with the bank, which is set down on them
        // in turn.
        const auto& selected = building(slot == 0 ? "main" : "bank");
        if (slot > 0) {
            // The city and the picture are both changed directly, without a request, so any plot
            // can be tried whether or not it is taken.
            selected->position = slot;
            view("bank").moveTo(slot);
        }
        vccity().unselect();
        advance(500);
        // The scale is set first because the reach below is divided by it.
        map().zoom.centerAt(0, 0, scale);
        // How far from the middle the building may be placed, in map units, with a margin of 250
        // pixels across and 200 down. A half width of 640 at a scale of 2 gives (640 - 250) / 2 =
        // 195.
        const Point reach{(half(map().w()) - 250) / map().scale(), (half(map().h()) - 200) / map().scale()};
        const Point slotPoint = DataBuildings::positions[slot];
        // Moving the centre one way moves the building the other way on the screen, hence the
        // minus: 1 across puts it at the right. Near its edges the map may not follow all the way.
        map().zoom.centerAt(slotPoint.x - where.x * reach.x, slotPoint.y - where.y * reach.y);
        vccity().select(selected);
        advance(1000);
    };
    // Tries the smallest, the plain and the largest zoom, with the building in the middle and
    // towards each corner.
    for (const double scale : {map().zoom.scaleMin(), 1.0, map().zoom.scaleMax})
        for (const Point where : {Point{}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            for (int slot = 0; slot < std::ssize(DataBuildings::positions); ++slot) {
                selectOn(slot, scale, where);
                EXPECT_EQ(coveredParts(), "")
                    << "slot " << slot << " at " << scale << " from " << where.x << ", " << where.y;
            }

    const auto& positions = DataBuildings::positions;
    // The plot furthest to the left is the one that comes closest to the lateral menu, which makes
    // it the picture worth keeping.
    const auto leftmost = std::ranges::min_element(positions, {}, &Point::x) - positions.begin();
    selectOn(static_cast<int>(leftmost), map().zoom.scaleMin());
    screenshot("city-" + GetParam().language + "-" + std::to_string(GetParam().width) + "-ring-edge");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RingPlaces,
                         testing::Values(test::Journey::Start{},
                                         test::Journey::Start{.language = "de", .width = 2048, .height = 1536},
                                         test::Journey::Start{.language = "fa", .width = 2960, .height = 1440}));

struct CityScreens : CityJourney, testing::WithParamInterface<test::Journey::Start> {};

TEST_P(CityScreens, ShowAFullTown)
{
    start(GetParam());
    const std::string prefix = "city-" + GetParam().language + "-" + std::to_string(GetParam().width) + "-";
    fillTown(8);
    showCity();
    // Started by hand so that these passing animations are under way in the picture.
    get<scene::Skeleton>("birds").setAnimation(0, "birds", false);
    get<scene::Skeleton>("map.life").setAnimation(5, "vedette", false);
    advance(3000);
    screenshot(prefix + "town");
    // A scale of 0.1 asks for less than the map allows while it has to cover the screen, so it
    // ends at the smallest zoom. The points at the corners likewise stop at the map's edges.
    for (const auto& [name, point, scale] :
         {std::tuple{"top", Point{0, 0}, 0.1}, {"bottom", {2048, 1638}, 0.1}, {"near", {700, 1000}, 2.0}}) {
        map().zoom.centerAt(point.x, point.y, scale);
        frames();
        screenshot(prefix + name);
    }

    for (const std::string type : {"training", "junior", "main"}) {
        vccity().centerOn(building(type), 1);
        tapGround(type);
        screenshot(prefix + "ring-" + type);
        tapNamed("action.details");
        advance(500);
        // The bracket makes sure that this is the dialog's title, where the name is followed by
        // more, and not the bare name shown elsewhere.
        EXPECT_TRUE(shows(CityLook::typeName(*cmain().gxlang, type) + " ("));
        screenshot(prefix + "dialog-" + type);
        tapNamed("close");
        advance(500);
    }
    openBuildList();
    // The town is full, so the list has to tell for some building that no more of it can be built.
    EXPECT_TRUE(shows(cmain().gxlang->t("error.building.maxReached")));
    screenshot(prefix + "list");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CityScreens,
                         testing::Values(test::Journey::Start{},
                                         test::Journey::Start{.language = "de", .width = 2048, .height = 1536},
                                         test::Journey::Start{.language = "fa", .width = 2960, .height = 1440}));

} // namespace
} // namespace fc::game
