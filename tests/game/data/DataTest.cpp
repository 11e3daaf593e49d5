/*
 * Checks the configuration tables and what is computed from them: skins, time prices, currency
 * purchases, player names and a generated league. The current tables belong to a thread, so a test
 * that needs them loads the shipped ones first, and one case opens a second thread to see that a
 * change does not spread.
 */
#include "foundation/Err.h"
#include "foundation/meta/JsonTable.h"
#include "game/data/DataLeague.h"
#include "game/data/DataName.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "support/rules/TestRules.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace fc::game {
namespace {

TEST(Data, AnIncompleteConfigurationLeavesTheFormerTables)
{
    test::loadTables();
    // Each configuration lacks one part, first a price, then a whole section. The last two checks
    // still read the tables loaded above, so a failed init must not leave them half replaced.
    Value config = test::shippedConfig();
    config.slot("prices").erase("heals");
    EXPECT_THROW(Data::init(config), Err);
    config = test::shippedConfig();
    config.erase("data");
    EXPECT_THROW(Data::init(config), Err);
    EXPECT_EQ(Data::current().team.nbPlayers, 11);
    EXPECT_EQ(Data::current().match.matchDuration, 180);
}

TEST(Data, ATrainingCostBaseReachesEveryTeamOfItsThreadAndNoOther)
{
    test::loadTables();
    const auto first = test::makeTeam("1");
    const int cost = first->players[0]->trainingCost();
    const Value reply = Record{{"trainingCostBase", Data::current().team.trainingCostBase + 7}};
    // Read for its side effect: a team reply that carries trainingCostBase changes the thread's
    // current tables, and with them the cost for a team made earlier.
    JSONUtils::read<std::shared_ptr<Team>>(reply);
    EXPECT_EQ(first->players[0]->trainingCost(), cost + 7);

    const Data shared(test::shippedConfig());
    std::thread([&] {
        // A new thread has no current tables until a Scope gives it some. The same reply read
        // under the scope leaves the cost at its first value, so the shared tables are not
        // changed.
        EXPECT_THROW(Data::current(), std::logic_error);
        const Data::Scope scope(shared);
        JSONUtils::read<std::shared_ptr<Team>>(reply);
        EXPECT_EQ(first->players[0]->trainingCost(), cost);
    }).join();
}

TEST(Data, SkinsFollowTheThresholds)
{
    const DataBuildings& buildings = test::loadTables().buildings;
    for (const auto& [level, skin] :
         {std::pair{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {6, 5}, {7, 6}, {19, 9}, {20, 10}, {25, 10}})
        EXPECT_EQ(buildings.getSkin(level), skin) << level;
}

TEST(Data, ReverseTimePricesAreWhereThePriceSteps)
{
    const DataTimeSelling prices({0, 1.0 / 300000, 0.8}, {1, 1.0 / 120000, 0.8}, 2);
    // The price steps from 0 to 1 at 150000. The reverse functions give such a step, so 1 below it
    // still costs premium and 1 above it costs premium + 1.
    EXPECT_EQ(prices.building(149999), 0);
    EXPECT_EQ(prices.building(150001), 1);
    for (const double premium : {1, 7, 300}) {
        EXPECT_EQ(prices.building(prices.reverseBuilding(premium) - 1), premium);
        EXPECT_EQ(prices.building(prices.reverseBuilding(premium) + 1), premium + 1);
        EXPECT_EQ(prices.match(prices.reverseMatch(premium) - 1), premium);
        EXPECT_EQ(prices.match(prices.reverseMatch(premium) + 1), premium + 1);
    }
}

TEST(Data, APurchaseCoversTheShortfallAndPricesTheSameAgain)
{
    const DataMoneySelling& prices = test::loadTables().moneySelling;
    for (const Currency::Kind kind : {Currency::MONEY, Currency::HEALS, Currency::TRAINING, Currency::RECRUITER}) {
        // Rounding up keeps the amounts whole and moves small ones on by at least 1, as from 1 to
        // 2; large ones grow by about 0.2 percent.
        for (double missing = 1; missing < 3e10; missing = std::ceil(missing * 1.002)) {
            const auto [price, amount] = prices.purchase(kind, missing);
            ASSERT_GE(amount, missing);
            ASSERT_EQ(prices.price(kind, amount), price) << Currency::name(kind) << ' ' << missing;
        }
    }
}

TEST(Data, ANameIsDrawnAgainWhileTakenButAtMostTenTimes)
{
    test::loadTables();
    const auto team = test::makeTeam("1");
    team->players[4]->name = "Abraham";
    int draws = 0;
    // Two draws of 0 give the taken Abraham, and the third, 0.9999, gives Zack.
    EXPECT_EQ(DataName::getName(team.get(), [&] { return ++draws < 3 ? 0 : 0.9999; }), "Zack");
    draws = 0;
    // Each draw is 0 here, so the tenth Abraham is kept although the name is taken.
    EXPECT_EQ(DataName::getName(team.get(), [&] { return ++draws * 0.0; }), "Abraham");
    EXPECT_EQ(draws, 10);
}

TEST(Data, ALocalLeagueIsARepeatableRoundRobin)
{
    test::loadTables();
    const auto team = test::makeTeam("4998");
    team->junior = true;
    team->leagueLevel = 2;
    const Value json = DataLeague::generate(*team);
    EXPECT_EQ(json, DataLeague::generate(*team));

    const auto league = JSONUtils::read<League>(json);
    // Fourteen teams meet once each: 14 * 13 / 2 = 91 matches over 13 steps. A team that played
    // twice in a step would leave the set below 13 * 14 entries.
    ASSERT_EQ(league.matchs.size(), 91u);
    std::set<std::pair<int, std::string>> appearances;
    for (const auto& match : league.matchs) {
        EXPECT_LT(match->step, 13);
        appearances.insert({{match->step, match->domTeamId}, {match->step, match->extTeamId}});
    }
    EXPECT_EQ(appearances.size(), 13u * 14u);
    EXPECT_EQ(league.matchs[12]->toString(), "[Match #-13 4998 vs -13]");
    EXPECT_EQ(league.matchs[12]->step, 0);

    // The seed wraps to 0: the first draws are 0.465 for the name, then 0.148 for the age.
    const Player& keeper = *league.teams[1]->team->players[0];
    EXPECT_EQ(std::tie(keeper.playerId, keeper.name, keeper.age, keeper.attack, keeper.defense),
              std::tuple("-11", "Innocent", 17, 0, 20));
    EXPECT_EQ(league.teams[6]->team->strategy->formation, "4-3-3");
    EXPECT_EQ(league.teams[7]->team->strategy->formation, "4-4-2");
}

} // namespace
} // namespace fc::game
