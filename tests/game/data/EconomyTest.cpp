/*
 * Plays a club up to the last stadium level by arithmetic alone, to check that the configured
 * costs, productions and prices keep the game in balance. The helpers add buildings and pay for
 * their levels, and instead of running a clock they compute how long the money takes to come. The
 * other buildings are raised before the stadium, whose level decides how far they can go.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/model/city/City.h"
#include "support/rules/TestRules.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using TimeUtils::HOUR;

/// A new club with one builder, played without premium and without a single reward.
class Economy : public testing::Test {
protected:
    Economy()
    {
        add(DataBuildings::MAIN, 1);
        add(DataBuildings::BANK, 1);
        city.setBalance(Currency::MONEY, 2);
    }

    Building& add(const std::string& type, int level = 0)
    {
        // The reference stays valid when the list grows, as the list holds shared pointers. At
        // level 0 the building is not yet paid for; upgrade does that.
        Building& building = *city.buildings.emplace_back(std::make_shared<Building>(type, level));
        building.city = &city;
        return building;
    }

    /// Gives how long the money took to come.
    double upgrade(Building& building)
    {
        const double cost = building.upgradeCost();
        // A cost above what the city can hold could never be saved up.
        EXPECT_LE(cost, city.moneyMax()) << building.toString();
        const double missing = std::max(cost - city.money(), 0.0);
        // With a cost of 500, 200 in hand and 600 an hour, 300 are missing and the wait is half an
        // hour. The next line then adds 300 - 500, which leaves a balance of 0.
        const double wait = missing > 0 ? missing / city.production(Currency::MONEY) * HOUR : 0;
        city.add(Currency::MONEY, missing - cost);
        ++building.level;
        // Caps are kept until reset, so the next cost would otherwise be checked against the old
        // capacity.
        city.resetCaps();
        return wait;
    }

    /// Gives the longest wait.
    double buildAll(const BuildingType& type)
    {
        // New instances come first, each raised to level 1, then the existing ones go as high as
        // the stadium allows. Nothing is added during the second loop, so its iteration stays
        // valid.
        double longest = 0;
        while (type.isBuildable(city))
            longest = std::max(longest, upgrade(add(type.name)));
        for (const auto& building : city.buildings)
            while (building->type == type.name && building->isUpgradable())
                longest = std::max(longest, upgrade(*building));
        return longest;
    }

    const BuildingType& type(const char* name) const { return *data.buildings.getType(name); }
    Building& stadium() { return *city.buildings.front(); }

    const Data& data = test::loadTables();
    City city;
};

TEST_F(Economy, TheTutorialIsBriskAndFree)
{
    Building& shop = add(DataBuildings::SHOP);
    // Four levels of the shop, then one of the stadium. A time price of 0 means that the building
    // time can be skipped for nothing.
    for (Building* building : {&shop, &shop, &shop, &shop, &stadium()}) {
        ASSERT_TRUE(building->isUpgradable());
        EXPECT_EQ(data.timeSelling.building(building->upgradeDuration()), 0);
        EXPECT_LT(upgrade(*building), 15000) << building->toString();
    }

    ASSERT_TRUE(type(DataBuildings::TRAINING).isBuildable(city));
    EXPECT_LE(std::ranges::count_if(data.buildings.buildingTypes, [&](auto& any) { return any.isBuildable(city); }), 5);
    EXPECT_LT(upgrade(add(DataBuildings::TRAINING)), 15000);
    EXPECT_LT(6 * data.team.trainingCost(20, 3), 100);
    EXPECT_GE(city.trainingPointsMax(), 100);
}

/// The bank's bundles are what 200 premium buy.
TEST_F(Economy, TheBankSellsAHeadStartButNotTheEarlyGame)
{
    double earlyStadium = 0;
    for (int level = 2; level <= 5; ++level)
        earlyStadium += type(DataBuildings::MAIN).cost(level);
    const double money = data.moneySelling.reverse(Currency::MONEY, 200);
    EXPECT_GE(money, type(DataBuildings::BANK).getNumber(3, "capacity"));
    EXPECT_LE(money, earlyStadium);
    for (const Currency::Kind kind : {Currency::HEALS, Currency::TRAINING, Currency::RECRUITER})
        EXPECT_GE(data.moneySelling.reverse(kind, 200), 1) << Currency::name(kind);

    // Short of a whole level of the stadium, at any level, one purchase of the largest premium item covers it, and a
    // dearer level never costs less.
    double largestItem = 0;
    for (const Value& item : test::shippedConfig()["items"]["prices"]["playstore"].list())
        largestItem = std::max(largestItem, item["quantity"].toNumber() + item["bonus"].toNumber());
    // Starting at 1 also demands that the first level costs at least one premium.
    double former = 1;
    for (int level = 1; level <= type(DataBuildings::MAIN).levelMax(); ++level) {
        const double price = data.moneySelling.price(Currency::MONEY, type(DataBuildings::MAIN).cost(level));
        EXPECT_GE(price, former) << "stadium level " << level;
        EXPECT_LE(price, largestItem) << "stadium level " << level;
        former = price;
    }
}

TEST_F(Economy, ReachesTheLastStadiumWithWaitsThatGrowSmoothly)
{
    double formerWait = 0;
    while (true) {
        SCOPED_TRACE(stadium().toString());
        double longest = 0;
        for (const BuildingType& other : data.buildings.buildingTypes)
            if (other.name != DataBuildings::MAIN)
                longest = std::max(longest, buildAll(other));
        EXPECT_LT(longest, 12 * HOUR);
        if (!stadium().isUpgradable())
            break;

        const double wait = upgrade(stadium());
        EXPECT_GT(wait, formerWait);
        // While the former wait is under a quarter of an hour, the limit is one hour. After a wait
        // of 1 hour the next must stay below 4.
        EXPECT_LT(wait, std::max(4 * formerWait, HOUR));
        formerWait = wait;
    }

    EXPECT_EQ(stadium().level, 20);
    EXPECT_LT(formerWait, 72 * HOUR);
    // The loop ends after the others were raised under the last stadium level, so each building
    // must now have its final skin and each type its full number of instances.
    EXPECT_LE(city.buildings.size(), DataBuildings::positions.size());
    for (const auto& building : city.buildings) {
        EXPECT_EQ(building->skin(), 10) << building->toString();
        EXPECT_EQ(city.getNbInstances(building->type), building->typeData()->maxInstances());
    }
}

} // namespace
} // namespace fc::game
