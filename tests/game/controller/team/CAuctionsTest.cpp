/*
 * Bids, sells and wins on the auction market of a scripted club, where a second account can bid
 * against it through the same server. The cached list holds the same auction objects that the
 * tests keep, so a refreshed list shows up in them. Recruiter points are the main witness: a bid
 * is paid when it is made and given back when it is beaten.
 */
#include "game/controller/team/CAuctions.h"
#include "foundation/communication/HttpServer.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "minigames/server/MiniGamePolling.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;

struct Market : testing::Test, ScriptedClub {
    Market()
    {
        start();
        grant({.recruiterPoints = 100000});
    }

    CAuctions& auctions() { return *firstTeam().cauctions; }
    std::shared_ptr<Auction> latest() { return await(auctions().get()).value().back(); }

    /// Another club bids twice as much.
    void outbid(const Auction& auction, double bid)
    {
        // The rival connects as an account of its own, under another device id. It has to carry
        // its own sid and is given 100000 points before it bids.
        HttpServer rival(hostUrl + "rest");
        const Value account =
            await(rival.request("POST", "/connect", Record{{"deviceId", "the rival's own device"}}, 0)).value();
        rival.defaultParams.set("sid", account["sid"]);
        server.editMember(account["memberId"].text(),
                          [](server::World&, server::Member& member) { member.city.add(Currency::RECRUITER, 100000); });
        ASSERT_EQ(outcome(rival.request("POST", "/auctions",
                                        Record{{"auctionId", auction.auctionId}, {"value", 2 * bid}}, 0)),
                  "");
    }
};

TEST_F(Market, ALeaderPaysOnlyWhatExceedsTheirMaximum)
{
    const auto auction = latest();
    const double points = city().recruiterPoints();
    const double bid = auction->value + 10000;
    EXPECT_EQ(outcome(auctions().bid(auction, auction->value)), "auctions.insufficientOffer");
    ASSERT_EQ(outcome(auctions().bid(auction, bid)), "");
    // The second offer takes just the 50 by which it exceeds the first, so bid + 50 is gone in
    // all.
    ASSERT_EQ(outcome(auctions().bid(auction, bid + 50)), "");
    EXPECT_EQ(city().recruiterPoints(), points - bid - 50);
    EXPECT_EQ(auctions().cache->front(), auction);

    // With the local value lowered to 1, an offer of 2 gets past the check that refused an equal
    // offer above, although it is far below the member's own maximum. The balance must not rise by
    // the difference.
    auction->value = 1;
    auction->valueMax = bid + 50;
    expectError("auctions");
    // Starts at 0, so that the later comparison also shows that the callback ran.
    double afterLowBid = 0;
    std::optional<double> maximum;
    await(auctions().bid(auction, 2).then(this, [&] {
        afterLowBid = city().recruiterPoints();
        maximum = auction->valueMax;
    }));
    EXPECT_EQ(afterLowBid, points - bid - 50);
    EXPECT_EQ(maximum, bid + 50) << "the higher bid stands";
}

TEST_F(Market, AnOutbidMemberIsToldAndRefunded)
{
    const auto auction = latest();
    const double points = city().recruiterPoints();
    const double bid = auction->value + 10000;
    ASSERT_EQ(outcome(auctions().bid(auction, bid)), "");
    outbid(*auction, bid);

    await(auctions().get());
    advance(1000);
    EXPECT_TRUE(shows("outbid"));
    EXPECT_EQ(me().team->notification("auctions"), 1);
    EXPECT_EQ(city().recruiterPoints(), points);
    EXPECT_FALSE(auction->valueMax);
}

TEST_F(Market, AnOutbidThatWaitedForTheLoginIsToldAtTheLogin)
{
    const auto auction = latest();
    const double bid = auction->value + 10000;
    ASSERT_EQ(outcome(auctions().bid(auction, bid)), "");
    settle();
    quit();
    outbid(*auction, bid);

    restart();
    advance(1000);
    EXPECT_TRUE(shows("outbid"));
    EXPECT_EQ(me().team->notification("auctions"), 1);
}

TEST_F(Market, TheWinnerGetsThePlayer)
{
    const auto auction = latest();
    const std::size_t players = me().team->players.size();
    ASSERT_EQ(outcome(auctions().bid(auction, auction->value + 10000)), "");
    // Time jumps one second past the end of the auction, and the poll then brings the player.
    jump(auction->relativeTime() + 1000);
    outcome(game().polling->get());
    EXPECT_EQ(me().team->players.size(), players + 1);
}

TEST_F(Market, OnlySubstitutesAreSoldAndTheListIsPolledUntilStopped)
{
    const double points = city().recruiterPoints();
    EXPECT_EQ(outcome(auctions().sell(me().team->players.front())), "players.notSubstitute");
    ASSERT_EQ(outcome(auctions().sell(me().team->players.back())), "");

    // Eleven seconds of polling give two lists, and the eleven after stop add none.
    int listings = 0;
    auctions().callback = {this, [&](const CAuctions::List&) { ++listings; }};
    auctions().poll();
    advance(11000);
    auctions().stop();
    advance(11000);
    EXPECT_EQ(listings, 2);
    EXPECT_EQ(std::ranges::count_if(*auctions().cache, &Auction::own), 1);
    EXPECT_EQ(city().recruiterPoints(), points - Data::current().team.auctionPrice);
}

} // namespace fc::test
