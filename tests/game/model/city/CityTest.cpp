/*
 * Reads a small city from JSON against building tables made for the test, and checks storage caps,
 * stadium limits, production, upgrade times and experience. The constructor loads the tables
 * before it fills the city, and the test loop moves the time.
 */
#include "game/model/city/City.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/Clock.h"
#include "platform/runtime/Json.h"
#include "support/rules/TestRules.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

class CityTest : public testing::Test, public test::TestLoop {
protected:
    CityTest()
    {
        Value config = test::shippedConfig();
        // Time runs twice as fast here, so a building time of 6000000 lasts 3000000.
        config.slot("data").set("timeSpeed", 2);
        config.set("buildings", Json::parse(R"([
            {"name": "bank", "max": [1, 6], "data": {"capacity": 50}, "levels": [{"levelRequired": 0},
                {"levelRequired": 1, "time": 6000000, "data": {"capacity": 80}}, {"levelRequired": 5}, {"levelRequired": 2}]},
            {"name": "shop", "levels": [{"data": {"production": 1800}}, {"data": {"production": 3.7}}]}])"));
        Data::init(config);
        JSONUtils::fromJSON(city, json);
    }

    const Value json = Json::parse(R"({"cityId": "7", "name": "Port", "level": 1, "xp": 0, "builders": 1, "buildings": [
        {"buildingId": 1, "type": "main", "level": 2, "position": 0},
        {"buildingId": 2, "type": "bank", "level": 1, "position": 1},
        {"buildingId": 3, "type": "shop", "level": 1, "position": 2},
        {"buildingId": 4, "type": "shop", "level": 2, "position": 3}],
        "money": 60, "heals": 1, "trainingPoints": 2, "recruiterPoints": 3})");
    City city;
    Building& building(std::size_t index) { return *city.buildings[index]; }
};

TEST_F(CityTest, IsWrittenAsItWasRead)
{
    Value written = Json::parse(Json::stringify(JSONUtils::toJSON(city)));
    // buildingTime is written although the source has none, so it is removed before the
    // comparison.
    for (Value& entry : written.slot("buildings").editList())
        entry.erase("buildingTime");
    EXPECT_EQ(written, json);
}

TEST_F(CityTest, CapsAreKeptUntilReset)
{
    // 60 are stored where 50 fit, and the room is 0 rather than -10. After the reset the cap is
    // 80, which leaves 20.
    EXPECT_EQ(city.room(Currency::MONEY), 0);
    building(1).level = 2;
    EXPECT_EQ(city.moneyMax(), 50);
    city.resetCaps();
    EXPECT_EQ(city.room(Currency::MONEY), 20);
    EXPECT_EQ(city.room(Currency::TRAINING), 0);
    EXPECT_EQ(city.room(Currency::HEALS), infinity);
}

TEST_F(CityTest, TheStadiumGatesLevelsAndInstances)
{
    const BuildingType& bank = *building(1).typeData();
    // The four levels require stadium 0, 1, 5 and 2: the third is refused at 2, so the fourth is
    // not counted.
    EXPECT_EQ(bank.getLevelMax(2), 2) << "counting stops at the first level refused";
    EXPECT_TRUE(building(1).isUpgradable());
    EXPECT_FALSE(building(0).isUpgradable()) << "these tables do not know its type";
    EXPECT_FALSE(bank.isBuildable(city));
    // A second bank needs stadium level 6. There is no third one, for which 0 is given below.
    building(0).level = 6;
    EXPECT_TRUE(bank.isBuildable(city));
    EXPECT_EQ(bank.getNextInstanceRequiredLevel(2), 0);
    EXPECT_TRUE(std::isnan(bank.cost(5)));
}

TEST_F(CityTest, ProductionKeepsTheFractionOfAUnit)
{
    // 1800 and 3.7 an hour add up to 1803, without the fraction.
    EXPECT_EQ(city.production(Currency::MONEY), 1803);
    // At double speed 1800 an hour is one unit a second. After 10.5 seconds 10 are collected and
    // 0.5 is kept, which with the next 0.6 makes 1.
    advance(10500);
    EXPECT_EQ(building(2).collectProduction(currentTime()), 10);
    advance(600);
    EXPECT_EQ(building(2).collectProduction(currentTime()), 1);
    EXPECT_EQ(building(1).collectProduction(currentTime()), 0);
}

TEST_F(CityTest, AccelerationGetsCheaperAndIsFreeOnceTheTimeIsUp)
{
    Building& bank = building(1);
    bank.buildingTime = currentTime() + bank.upgradeDuration();
    EXPECT_EQ(bank.remainingTime(), 3000000);
    EXPECT_EQ(bank.accelerateCost(), 10u);
    jump(2700000);
    EXPECT_EQ(bank.accelerateCost(), 1u);
    // Just past the end, the upgrade is still open but costs nothing to finish.
    jump(300001);
    EXPECT_TRUE(bank.isUpgrading());
    EXPECT_FALSE(bank.remainingTime());
    EXPECT_EQ(bank.accelerateCost(), 0u);
}

TEST_F(CityTest, GainsOneLevelAtATime)
{
    // The new level takes 100 of the 500, and the other 400 stay as xp.
    city.addXp(500);
    EXPECT_EQ(std::pair(city.level, city.xp), std::pair(2, 400.0));
}

} // namespace
} // namespace fc::game
