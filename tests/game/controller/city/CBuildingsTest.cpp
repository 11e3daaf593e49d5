/*
 * Plays the city's rules against a scripted server: upgrades, cancelling, finishing early,
 * production, buying currency, moving and advice. An action changes the city in the game and sends
 * a request; the tests often restart the club afterwards, so that the server's state is compared
 * and not only the game's. Time passes only when a test moves it, and the fixture gives the city a
 * frame after each such step.
 */
#include "game/controller/city/CBuildings.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/city/CHelp.h"
#include "game/data/Data.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;
using TimeUtils::MINUTE;

struct ClubCity : testing::Test, ScriptedClub {
    ClubCity() { start(); }

    CBuildings& buildings() { return *ccity().cbuildings; }
    // Returns without waiting for the server, so a test can either await the outcome or chain a
    // second action while the first request is still under way.
    Promise<> build(const char* type)
    {
        return buildings().add(*Data::current().buildings.getType(type), buildings().getFreePosition());
    }

    // Moving the time is not enough: the city catches up with finished work and production in its
    // frame.
    void pass(double time)
    {
        jump(time);
        ccity().enterFrame();
    }
};

TEST_F(ClubCity, TheStadiumsSecondLevelCosts100AndTakesFourMinutes)
{
    grant({.money = 100});
    // Read after the grant, so the test does not depend on what the club starts with.
    const double money = city().money();
    ASSERT_EQ(outcome(buildings().upgrade(building("main"))), "");
    EXPECT_EQ(city().money(), money - 100);
    EXPECT_EQ(outcome(buildings().upgrade(building("main"))), "building.alreadyUpgrading");

    // Stops at 239 seconds, then goes on to 241, one second on either side of the four minutes.
    pass(4 * MINUTE - 1000);
    EXPECT_EQ(building("main")->level, 1);
    pass(2000);
    EXPECT_EQ(building("main")->level, 2);
    restart();
    EXPECT_EQ(building("main")->level, 2);
}

TEST_F(ClubCity, CancellingRefundsWithinTheCap)
{
    // Fills the money to 60 above the cap. The upgrade takes 100 and leaves the cap less 40; a
    // full refund would end 60 above it, so the refund is cut at the cap.
    grant({.money = city().moneyMax() + 60 - city().money()});
    ASSERT_EQ(outcome(buildings().upgrade(building("main"))), "");
    ASSERT_EQ(outcome(buildings().cancel(building("main"))), "");
    EXPECT_EQ(city().money(), city().moneyMax());

    // Both requests are made before the building has its id.
    build("shop").then(this, [&] { buildings().cancel(building("shop")); });
    advance(100);
    // One request cancels the stadium's upgrade and the other the shop, which was cancelled while
    // its own request was still open.
    EXPECT_EQ(sent("POST /buildings/cancel"), 2);
    EXPECT_FALSE(building("shop"));
    restart();
    EXPECT_FALSE(building("shop"));
    EXPECT_EQ(city().money(), city().moneyMax());
}

TEST_F(ClubCity, ASecondWorkFirstFinishesTheRunningOneAndAsksOnlyForPremium)
{
    grant({.premium = 500, .money = 20000000});
    ASSERT_EQ(outcome(buildings().upgrade(building("main"))), "");
    ASSERT_EQ(outcome(build("shop")), "");
    // Starting the shop has finished the stadium's short upgrade, and no question about a price
    // was asked.
    EXPECT_EQ(building("main")->level, 2);
    EXPECT_TRUE(asked.empty());

    // From level 5 the remaining time has a price, which makes the next work ask first.
    setBuildingLevel("main", 5);
    ASSERT_EQ(outcome(buildings().upgrade(building("main"))), "");
    const double price = building("main")->accelerateCost();
    const double premium = city().premium();
    ASSERT_GT(price, 0);

    confirms = false;
    // Declining ends the new work as cancelled, takes no premium and leaves the running work
    // alone.
    EXPECT_EQ(outcome(buildings().upgrade(building("bank"))), "cancelled");
    EXPECT_EQ(city().premium(), premium);
    confirms = true;
    EXPECT_EQ(outcome(buildings().upgrade(building("bank"))), "");
    // The same price is asked both times, but only the accepted one is paid, as the premium after
    // the restart shows.
    EXPECT_EQ(asked, std::vector({price, price}));

    restart();
    EXPECT_EQ(building("main")->level, 6);
    EXPECT_TRUE(building("bank")->isUpgrading());
    EXPECT_EQ(city().premium(), premium - price);
}

TEST_F(ClubCity, RequestsLeaveInTheOrderOfTheActions)
{
    grant({.money = 1000});
    // The shop takes the only builder before the server has named it, so the stadium first finishes the shop.
    const Promise<> upgraded = build("shop").then(this, [&] { return buildings().upgrade(building("main")); });
    ASSERT_EQ(outcome(upgraded), "");
    advance(100);
    std::vector<std::string> requests;
    for (const auto& line : StringUtils::split(log, "\n")) {
        // Cuts the line at its "http: " mark, which makes the words the mark, the method and the
        // path. A line without the mark becomes empty, because the missing position is limited to
        // the line's length, and is then too short to be counted.
        const auto words = StringUtils::split(line.substr(std::min(line.find("http: "), line.size())), " ");
        if (words.size() > 2 && words[2].starts_with("/buildings"))
            requests.push_back(words[1] + ' ' + words[2]);
    }
    // Adding the shop, finishing it and upgrading the stadium must arrive in this order, since
    // each step relies on the one before.
    EXPECT_EQ(requests, std::vector<std::string>({"PUT /buildings", "POST /buildings/accelerate", "POST /buildings"}));
    EXPECT_EQ(building("shop")->level, 1);
    EXPECT_TRUE(building("main")->isUpgrading());
}

TEST_F(ClubCity, NothingMoreIsSentAboutABuildingThatTheServerRefused)
{
    // Only the server's balance is emptied. The game still believes that it can pay, sends the
    // request and gets the refusal that the next line announces.
    server.editMember(me().memberId,
                      [](server::World&, server::Member& member) { member.city.setBalance(Currency::MONEY, 0); });
    expectError("cities.lackFunds");
    build("shop").then(this, [&] { buildings().cancel(building("shop")); });
    advance(1000);
    EXPECT_EQ(sent("PUT /buildings"), 1);
    // The cancel was queued behind the refused request and must be dropped with it.
    EXPECT_EQ(sent("POST /buildings/cancel"), 0);
}

TEST_F(ClubCity, AShopProducesByTheClockUpToTheCap)
{
    setBuildingLevel("shop", 1);
    // A copy of the configuration is edited and set back. 3600 for the first shop level amounts to
    // one coin a second, so 10.5 seconds give 10 whole coins.
    Value config = cmain().config;
    for (Value& type : config.slot("buildings").editList())
        if (type["name"].text() == "shop")
            type.slot("levels").editList()[0].slot("data").set("production", 3600);
    cmain().setConfig(config);
    building("shop")->productionTime = TimeUtils::now2();
    city().setBalance(Currency::MONEY, 0);

    pass(10500);
    EXPECT_EQ(city().money(), 10);
    pass(TimeUtils::DAY);
    EXPECT_EQ(city().money(), city().moneyMax());
    // Spending makes room again, but production starts from this moment, and 100 ms are too short
    // for a coin.
    city().setBalance(Currency::MONEY, 0);
    pass(100);
    EXPECT_EQ(city().money(), 0) << "nothing is owed for the time at the cap";
}

TEST_F(ClubCity, AShortfallIsBoughtAtThePriceThatTheServerCharges)
{
    grant({.premium = 100000});
    for (const auto kind : {Currency::MONEY, Currency::HEALS, Currency::TRAINING, Currency::RECRUITER}) {
        for (const double missing : {1, 7, 60, 999}) {
            // Asks for slightly more than the current balance, so each round has exactly the
            // missing amount to buy.
            const double wanted = city().balance(kind) + missing;
            ASSERT_EQ(outcome(ccity().ccurrencies->withCurrency(kind, wanted)), "");
            EXPECT_GE(city().balance(kind), wanted);
        }
    }
    const auto balances = std::pair(city().premium(), city().heals());
    // A sum that the premium cannot cover is refused whole. The balances compared after the
    // restart show that nothing was taken and that game and server agree on the earlier purchases.
    EXPECT_EQ(outcome(ccity().ccurrencies->useHeals(1e12)), "cities.lackPremium");
    restart();
    EXPECT_EQ(std::pair(city().premium(), city().heals()), balances);
}

TEST_F(ClubCity, MovingOntoABuildingSwapsTheTwo)
{
    setBuildingLevel("shop", 1);
    const auto slots = std::pair(building("bank")->position, building("shop")->position);
    outcome(buildings().move(building("shop"), slots.first));
    restart();
    // The pair is read in reverse order: the shop now stands where the bank was, and the bank
    // where the shop was.
    EXPECT_EQ(std::pair(building("shop")->position, building("bank")->position), slots);
}

TEST_F(ClubCity, RefusalsAndAdviceFollowTheStadiumAndTheMoney)
{
    EXPECT_EQ(outcome(build("main")), "building.maxReached");
    // The guild building needs a higher stadium, and the game also shows which level is wanted.
    EXPECT_EQ(outcome(build("guild")), "building.upgradeMain");
    EXPECT_TRUE(shows("level 4 stadium"));
    EXPECT_TRUE(buildings().getBuildingTypes().front()->isBuildable(city()));

    grant({.money = 100});
    // The advice follows the state: money for an upgrade gives build, a running upgrade gives
    // accelerate, and no money with no work gives wait.
    EXPECT_STREQ(ccity().chelp->get()->name(), "build");
    outcome(buildings().upgrade(building("main")));
    EXPECT_STREQ(ccity().chelp->get()->name(), "accelerate");
    outcome(buildings().cancel(building("main")));
    city().setBalance(Currency::MONEY, 0);
    EXPECT_STREQ(ccity().chelp->get()->name(), "wait");
}

} // namespace fc::test
