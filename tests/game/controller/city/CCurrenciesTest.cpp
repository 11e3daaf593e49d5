#include "game/controller/city/CCurrencies.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CTraining.h"
#include "game/data/Data.h"
#include "server/core/World.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;
using enum Player::Attribute;

struct Spending : testing::Test, ScriptedClub {
    Spending() { start(); }

    std::shared_ptr<Player> first(std::size_t index) { return me().team->players.at(index); }
    /// Those on which the club has not bid yet.
    std::vector<std::shared_ptr<Auction>> market()
    {
        auto list = await(firstTeam().cauctions->get()).value();
        std::erase_if(list, [](const auto& auction) { return auction->own || auction->followed; });
        return list;
    }
    /// In the nth free slot.
    Promise<> build(const char* type, int nth)
    {
        int position = 0;
        for (int skipped = 0;; ++position)
            if (!ccity().cbuildings->getBuildingPerPosition(position) && skipped++ == nth)
                break;
        return ccity().cbuildings->add(*Data::current().buildings.getType(type), position);
    }

    /// Types that the club may build, and whose buildings produce nothing, so that the server's catching up at a
    /// restart adds nothing.
    std::vector<const char*> unbuilt()
    {
        std::vector<const char*> types{"bank", "strategy", "junior", "guild"};
        std::erase_if(types, [&](const char* type) { return city().getNbInstances(type) > 0; });
        return types;
    }

    std::vector<std::shared_ptr<Auction>> auctions;
    std::shared_ptr<Player> sold;
};

// Two actions made in one turn, as two taps in one frame are, with enough for one of them: each is paid at the price
// that the one before left, the second buys what is then short or is not made, and the server, which counts them one
// after the other, finds the same balance.
TEST_F(Spending, TwoActionsInOneTurnPayOneAfterTheOther)
{
    struct Case {
        const char* what;
        Currency::Kind kind;
        /// Readies the club on the server, and gives what the first action costs once the game has restarted.
        std::function<double(Spending&)> prepare;
        std::function<Promise<>(Spending&, int)> act;
        /// When the second is the first again: why it may no longer be made once the first has been.
        const char* again = nullptr;
    };
    const std::vector<Case> cases{
        {"one player trained twice", Currency::TRAINING, [](Spending& club) { return club.first(5)->trainingCost(); },
         [](Spending& club, int nth) {
             return club.firstTeam().ctraining->train(club.first(5), nth == 0 ? attack : defense);
         }},
        {"two players trained", Currency::TRAINING, [](Spending& club) { return club.first(5)->trainingCost(); },
         [](Spending& club, int nth) { return club.firstTeam().ctraining->train(club.first(5 + nth), attack); }},
        {"two players healed", Currency::HEALS,
         [](Spending& club) {
             club.change([](server::World& world, server::Member& member) {
                 for (const std::size_t index : {10, 11})
                     world.get<server::Squad>(member.id).team->players.at(index)->injuryTime =
                         world.now + 150 * TimeUtils::MINUTE;
             });
             return club.first(10)->requiredHeals();
         },
         [](Spending& club, int nth) { return club.firstTeam().cinfirmary->heal(club.first(10 + nth)); }},
        {"the last substitute put up for auction twice", Currency::RECRUITER,
         [](Spending&) { return double(Data::current().team.auctionPrice); },
         [](Spending& club, int nth) {
             if (nth == 0)
                 club.sold = club.first(11);
             return club.firstTeam().cauctions->sell(club.sold);
         },
         "players.invalidPlayer"},
        {"two bids", Currency::RECRUITER, [](Spending& club) { return club.market().at(0)->value + 1; },
         [](Spending& club, int nth) {
             const auto& auction = club.auctions.at(nth);
             return club.firstTeam().cauctions->bid(auction, auction->value + 1);
         }},
        {"two buildings", Currency::MONEY,
         [](Spending& club) {
             club.setBuildingLevel("main", 10);
             club.change([](server::World&, server::Member& member) { member.city.builders = 2; });
             return Data::current().buildings.getType(club.unbuilt().at(0))->cost(1);
         },
         [](Spending& club, int nth) { return club.build(club.unbuilt().at(nth), nth); }},
    };
    grant({.premium = 100000});
    for (const Case& example : cases) {
        for (const bool buys : {false, true}) {
            if (buys && example.again)
                continue; // The squad has no substitute left to sell.
            SCOPED_TRACE(std::string(example.what) + (buys ? ", the shortfall bought" : ", the shortfall declined"));
            const double price = example.prepare(*this);
            change([&](server::World&, server::Member& member) { member.city.setBalance(example.kind, price); });
            auctions = market(); // fetched before, as a list on the screen is
            const int boots = bootCount();
            const double premium = city().premium();
            confirms = buys;
            // Both are asked for before anything of the first has settled.
            const Promise<> one = example.act(*this, 0), two = example.act(*this, 1);
            EXPECT_EQ(outcome(one), "");
            EXPECT_EQ(outcome(two), example.again ? example.again : buys ? "" : "cancelled");
            EXPECT_GE(city().balance(example.kind), 0);
            EXPECT_EQ(city().premium() < premium, buys);
            advance(3100); // Batches go once they rest.
            EXPECT_EQ(bootCount(), boots) << "the server took what was paid for";

            const double balance = city().balance(example.kind);
            restart();
            EXPECT_EQ(city().balance(example.kind), balance) << "as the server counts it";
        }
    }
}

// The second of two works asked for in one turn may find that it can no longer start: the same building tapped twice,
// or the last instance of a type built by the first. With the only builder busy it fails there and then, and is not
// turned into an offer to speed up the work that the first has just begun.
TEST_F(Spending, AWorkThatCanNoLongerStartIsGivenUpBeforeABuilderIsFreed)
{
    struct Case {
        const char* what;
        std::function<double(Spending&)> cost;
        std::function<Promise<>(Spending&, int)> act;
    };
    const std::vector<Case> cases{
        {"the same building upgraded twice", [](Spending& club) { return club.building("main")->upgradeCost(); },
         [](Spending& club, int) { return club.ccity().cbuildings->upgrade(club.building("main")); }},
        {"the last bank built twice", [](Spending&) { return Data::current().buildings.getType("bank")->cost(1); },
         [](Spending& club, int nth) { return club.build("bank", nth); }},
    };
    setBuildingLevel("main", 3);
    change([](server::World&, server::Member& member) { member.city.builders = 1; });
    grant({.premium = 100000, .money = 1e7});
    ASSERT_EQ(Data::current().buildings.getType("bank")->getMaxInstances(3) - city().getNbInstances("bank"), 1);
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        const int boots = bootCount();
        const double money = city().money(), premium = city().premium(), cost = example.cost(*this);
        asked.clear();
        const Promise<> one = example.act(*this, 0), two = example.act(*this, 1);
        EXPECT_EQ(outcome(one), "");
        EXPECT_EQ(outcome(two), "cancelled");
        EXPECT_TRUE(asked.empty()) << "no acceleration offered";
        EXPECT_EQ(city().premium(), premium);
        EXPECT_EQ(city().money(), money - cost);
        EXPECT_EQ(std::ssize(ccity().cbuildings->wipBuildings), 1);
        advance(1000);
        EXPECT_EQ(bootCount(), boots) << "the server took what was paid for";
        // Given up, so that the next case finds the builder free.
        ASSERT_EQ(outcome(ccity().cbuildings->cancel(ccity().cbuildings->wipBuildings.at(0))), "");
        advance(1000);
    }
}

} // namespace fc::test
