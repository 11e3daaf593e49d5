/*
 * Plays the auctions page through its list and bid dialog, and checks prices, colours, points and
 * squad against the market's cached lots. Rival members act straight on the server through test
 * clients, so the game learns of their bids when it polls. The later tests let a list arrive that
 * was asked for before a bid or a sale reached the server, and record what the page would show at
 * that moment. As polls replace the lots, tests that go on after one keep a lot's id and look it
 * up again.
 */
#include "game/controller/GXLang.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTeam.h"
#include "game/data/Data.h"
#include "game/view/auctions/VAuctionPlayerItem.h"
#include "game/view/auctions/VAuctions.h"
#include "game/view/auctions/VBidDialog.h"
#include "server/model/Member.h"
#include "support/game/SlowLink.h"
#include "support/game/SquadJourney.h"
#include "support/server/TestClient.h"
#include "ui/text/Input.h"

#include <array>
#include <cmath>

namespace fc::game {
namespace {

constexpr scene::Color green = 0x00FF00, red = 0xFF0000;
/// The list's two row stripes.
constexpr std::array<scene::Color, 2> rowColors{0x123168, 0x1E4C96};

/// The contrast ratio of two colours, from 1 for equal ones to 21 for black on white.
double contrast(scene::Color a, scene::Color b)
{
    // Relative luminance: each sRGB channel is made linear, then weighted. The weights add up to
    // 1, so white has 1 and black 0, which gives the largest ratio, 1.05 / 0.05 = 21.
    const auto luminance = [](scene::Color color) {
        const auto linear = [](unsigned channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color >> 16 & 0xFF) + 0.7152 * linear(color >> 8 & 0xFF) + 0.0722 * linear(color & 0xFF);
    };
    // Given a braced list, std::minmax returns values. Its form with two arguments returns
    // references, which would dangle here once the temporaries are gone.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

/// The club's own sale shows in blue, light enough to be read on either stripe of the list: at least the contrast
/// that large text needs.
bool isLegibleBlue(scene::Color color)
{
    const unsigned r = color >> 16 & 0xFF, g = color >> 8 & 0xFF, b = color & 0xFF;
    // Being mostly blue is not enough: 0x0000FF has a luminance of 0.0722, which gives a contrast
    // of about 1.5 on the darker stripe and barely above 1 on the lighter.
    return b > r && b > g &&
           std::ranges::all_of(rowColors, [&](scene::Color row) { return contrast(color, row) >= 3; });
}
// Seconds turned into the milliseconds that `advance` takes.
constexpr double pollPeriod = Data::pollingAuctions * 1000;

struct AuctionsJourney : test::SquadJourney {
    using List = ui::InfiniteList<std::shared_ptr<Auction>>;

    void open()
    {
        pages().showAuctions();
        advance(transition);
    }

    CAuctions& market() { return *firstTeam().cauctions; }
    List& list() { return get<List>("auctions"); }
    /// The market's current copy of that lot: every poll replaces them all.
    std::shared_ptr<Auction> lot(const std::string& id)
    {
        // The lot has to be on the market, as the result of the search is dereferenced at once.
        // Read what is needed from a lot before its auction ends.
        return *std::ranges::find(*market().cache, id, &Auction::auctionId);
    }
    /// Calls `seen` as each list comes, before the page shows it; gives back the page's own callback, for the test to
    /// put back.
    auto watchLists(std::function<void()> seen)
    {
        // The page's callback is taken out and wrapped, so that `seen` runs while the page still
        // shows the former list. It is copied into the wrapper because the caller gets it back
        // too.
        const auto show = std::exchange(market().callback, nullptr);
        market().callback = {this, [seen = std::move(seen), show](const CAuctions::List& lots) {
                                 seen();
                                 show(lots);
                             }};
        return show;
    }
    ui::Input& field() { return get<ui::Input>("price"); }
    ui::Button& bidButton() { return get<ui::Button>("bid"); }

    VAuctionPlayerItem& rowOf(const std::shared_ptr<Auction>& auction)
    {
        // This scrolls the list, so a test that compares scroll positions must not call it between
        // its two readings.
        list().centerAt(list().indexOf(auction));
        return *list().getItemRenderer<VAuctionPlayerItem>(list().indexOf(auction));
    }

    void enter(const std::string& text)
    {
        tap(field());
        advance(200);
        // Selects all that the field holds, so that the typed text replaces the prepared offer and
        // is not added to it.
        pressKey('A', false, true);
        type(text);
        frames();
    }

    void bid(const std::shared_ptr<Auction>& auction, double price)
    {
        tap(*rowOf(auction).bidButton);
        advance(transition);
        enter(numberText(price));
        tapAndWait("bid");
    }
};

TEST_F(AuctionsJourney, TheDialogPreparesAnOffer)
{
    start();
    // Another member sells a player, one leads the bidding for it at 1000, and one raises its price in steps.
    test::TestClient seller(server.url()), leader(server.url()), bidder(server.url());
    // The points are granted on the server, since these members have no game of their own running.
    // Without them the bids below could not be paid.
    for (const auto* member : {&seller, &leader, &bidder})
        server.editMember(member->id(), [](auto&, server::Member& it) { it.city.add(Currency::RECRUITER, 10000); });
    std::string playerId;
    server.editMember(seller.id(), [&](server::World& world, server::Member& member) {
        playerId = world.get<server::Squad>(member.id).team->players.back()->playerId;
    });
    seller.call("PUT /auctions", {{"playerId", playerId}});
    open();
    const auto sold =
        std::ranges::find(*market().cache, playerId, [](const auto& lot) { return lot->player->playerId; });
    ASSERT_NE(sold, market().cache->end());
    const std::string id = (*sold)->auctionId;

    const auto offerAt = [&](double value) {
        // One poll brings the latest bid into the cache. The row is looked up after it, because
        // the poll has replaced the lot.
        advance(pollPeriod);
        EXPECT_EQ(lot(id)->value, value);
        tap(*rowOf(lot(id)).bidButton);
        advance(transition);
        // Copied while the dialog is open, as the field goes away with it.
        std::string offer = field().text();
        tapAndWait("close");
        return offer;
    };
    const auto raise = [&](test::TestClient& member, double value) {
        member.call("POST /auctions", {{"auctionId", id}, {"value", value}});
    };
    // The offers add a tenth of the price, rounded down but at least 1: 0 gives 1, 5 gives 6, 25
    // gives 27 and 100 gives 110.
    EXPECT_EQ(offerAt(0), "1");
    // The leader's 1000 is a maximum that stays hidden. Each lower bid by the other member just
    // lifts the price to one above that bid, so 4 makes it 5 and 24 makes it 25.
    raise(leader, 1000);
    raise(bidder, 4);
    EXPECT_EQ(offerAt(5), "6");
    raise(bidder, 24);
    EXPECT_EQ(offerAt(25), "27");
    raise(bidder, 99);
    EXPECT_EQ(offerAt(100), "110");

    // The same lot, as it shows once the club leads the bidding at 110.
    const auto auction = std::make_shared<Auction>(*lot(id));
    pages().showAuction(auction);
    advance(transition);
    // Set on the copy that the dialog shares, so the market's own lot stays as it was. Raising
    // starts from this maximum and not from the price: 110 + 11 = 121, and the button's tag shows
    // the 11 to be added.
    auction->valueMax = 110;
    tapNamed("raise");
    EXPECT_EQ(field().text(), "121");
    EXPECT_EQ(bidButton().textTag(), "11");

    // Characters other than digits are dropped, and the number is cut at nine digits. Text without
    // a digit leaves nothing to bid, which disables the button.
    enter("1 2x");
    EXPECT_EQ(field().text(), "12");
    enter(std::string(30, '9'));
    EXPECT_EQ(field().text(), "999999999");
    enter("x");
    EXPECT_FALSE(bidButton().enabled());

    enter("100");
    // An offer below the club's 110 adds nothing, and the tag stops at 0 instead of going
    // negative. The bid is then refused, and the dialog stays open for another try.
    EXPECT_EQ(bidButton().textTag(), "0");
    tapAndWait("bid");
    EXPECT_TRUE(shows(cmain().gxlang->t("error.auctions.insufficientOffer")));
    EXPECT_TRUE(find<VBidDialog>());
}

TEST_F(AuctionsJourney, PricesShowWhereTheClubStandsAndAWonPlayerJoins)
{
    start();
    grant({.recruiterPoints = 10000});
    // Puts one lot of the club's own on the market, next to those of others, so that both kinds
    // can be compared.
    await(market().sell(team().players.back()));
    open();
    const auto own = *std::ranges::find_if(*market().cache, &Auction::own);
    const std::string id = (*std::ranges::find_if_not(*market().cache, &Auction::own))->auctionId;
    EXPECT_TRUE(isLegibleBlue(rowOf(own).price->label->color()));
    EXPECT_FALSE(isLegibleBlue(0x0000FF)) << "a pure blue is lost on the rows";
    EXPECT_EQ(rowOf(lot(id)).price->label->color(), scene::white);

    bid(lot(id), 5000);
    EXPECT_FALSE(find<VBidDialog>());
    ASSERT_EQ(lot(id)->valueMax, 5000);
    EXPECT_EQ(rowOf(lot(id)).price->label->color(), green);

    // Another member bids more on the server, and the market learns of it when it polls.
    test::TestClient rival(server.url());
    server.editMember(rival.id(), [](auto&, server::Member& member) { member.city.add(Currency::RECRUITER, 20000); });
    rival.call("POST /auctions", {{"auctionId", id}, {"value", 6000}});
    // Read after `rowOf` has moved the list and checked again before the next call of it, so that
    // a change could come from the poll alone.
    const double scroll = list().content().y();
    advance(pollPeriod);
    EXPECT_TRUE(shows(cmain().gxlang->t("auctions.event.overbid")));
    EXPECT_EQ(list().content().y(), scroll);
    EXPECT_FALSE(lot(id)->valueMax);
    // The rival's 6000 beats the club's maximum of 5000, so the price is one above the loser's,
    // 5001. The club's 7000 later turns this round and makes it 6001.
    EXPECT_EQ(lot(id)->value, 5001);
    EXPECT_EQ(rowOf(lot(id)).price->label->color(), red);
    EXPECT_EQ(rowOf(lot(id)).price->label->text(), "5,001");
    pressKey(Key::escape);
    advance(transition);
    screenshot("auctions-standing");

    bid(lot(id), 7000);
    EXPECT_EQ(lot(id)->value, 6001);
    EXPECT_EQ(rowOf(lot(id)).price->label->color(), green);

    // Name and squad size are noted before the auction ends, as the lot can no longer be counted
    // on afterwards.
    const std::string name = lot(id)->player->name;
    const auto size = team().players.size();
    // Moves the clock to one second after the end of the auction.
    jump(lot(id)->relativeTime() + 1000);
    ASSERT_TRUE(advanceUntil([&] { return shows(cmain().gxlang->t("auctions.event.won")); }));
    settle();
    EXPECT_GT(team().players.size(), size);
    EXPECT_NE(std::ranges::find(team().players, name, &Player::name), team().players.end());
}

TEST_F(AuctionsJourney, TheClubsOwnSaleShowsHowItStandsAndTakesNoBid)
{
    start();
    grant({.recruiterPoints = 10000});
    await(market().sell(team().players.back()));
    open();
    const auto own = *std::ranges::find_if(*market().cache, &Auction::own);
    const auto other = *std::ranges::find_if_not(*market().cache, &Auction::own);
    EXPECT_FALSE(rowOf(own).bidButton->visible());
    EXPECT_TRUE(rowOf(other).bidButton->visible());
    screenshot("auctions-own-sale");

    tap(rowOf(own));
    advance(transition);
    ASSERT_TRUE(find<VBidDialog>());
    EXPECT_FALSE(find("bid") || find("raise") || find("price"));
    EXPECT_TRUE(shows(cmain().gxlang->t("auctions.attributes.bestBidder")));
    screenshot("auctions-own-sale-dialog");
    tapAndWait("close");

    const double points = city().recruiterPoints();
    // Bids through the controller, past the hidden button: the refusal must hold there too,
    // without taking points or marking the lot as followed.
    EXPECT_TRUE(await(market().bid(own, own->value + 100)).rejected());
    EXPECT_EQ(city().recruiterPoints(), points);
    EXPECT_FALSE(own->followed);
}

TEST_F(AuctionsJourney, PollingKeepsTheScrollPositionAndEndsWithThePage)
{
    start();
    open();
    list().scrollTo(0, -200);
    const auto polls = [this] {
        int count = 0;
        const auto show = std::exchange(market().callback, nullptr);
        market().callback = {this, [&](const CAuctions::List& lots) { ++count, show(lots); }};
        advance(pollPeriod);
        // The counting callback refers to locals of this lambda, so the page's own has to be back
        // before it returns.
        market().callback = show;
        return count;
    };
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(list().content().y(), -200);

    pages().showTraining();
    pressKey(Key::escape);
    // The counter is in place during this period too, so 0 means that no list came, and not that
    // nobody listened.
    EXPECT_EQ(polls(), 0);
    EXPECT_GT(list().numItems(), 1);
}

/// The market over a slow link, on which a list may still be on its way when the player bids.
struct SlowAuctions : AuctionsJourney {
    test::SlowLink link{*this};
};

TEST_F(SlowAuctions, AListOnItsWayWhenThePlayerBidsGivesNothingBackOfTheBid)
{
    // The game talks to the link instead of the server, so its replies can be held up on demand.
    start({.host = link.url()});
    grant({.recruiterPoints = 10000});
    open();
    const std::string id = (*std::ranges::find_if_not(*market().cache, &Auction::own))->auctionId;
    const double before = city().recruiterPoints();

    // What the page shows whenever a list comes: the points, and whether the club leads the lot.
    std::vector<std::pair<double, bool>> shown;
    const auto show =
        watchLists([&] { shown.emplace_back(city().recruiterPoints(), lot(id)->team == firstTeam().team); });
    tap(*rowOf(lot(id)).bidButton);
    advance(transition);
    enter(numberText(5000));
    // Slowed only once the dialog is filled in, so that the delay falls on the poll and the bid.
    link.slowDown();
    // The market's timer asks again, and the player bids before the list has come.
    market().poll();
    // Lets the poll leave before the bid. Its list then describes the club before it paid, and
    // taken as it stands would give the 5000 back.
    frames(2);
    tapAndWait("bid");
    ASSERT_EQ(city().recruiterPoints(), before - 5000);
    link.catchUp();
    // The watcher writes into locals of the test, so it has to go before they do.
    market().callback = show;

    ASSERT_GE(shown.size(), 2u) << "the bid and the list that was on its way";
    for (const auto& [points, leads] : shown) {
        EXPECT_EQ(points, before - 5000);
        EXPECT_TRUE(leads);
    }
    EXPECT_EQ(city().recruiterPoints(), before - 5000);
    EXPECT_EQ(lot(id)->valueMax, 5000);
}

TEST_F(SlowAuctions, AListOnItsWayWhenAPlayerIsSoldTakesNothingOfHisPrice)
{
    start({.host = link.url()});
    open();
    std::vector<double> shown;
    const auto show = watchLists([&] { shown.push_back(city().recruiterPoints()); });
    link.slowDown();
    market().poll();
    frames(2);
    await(firstTeam().sell(team().players.back()));
    // The points with the price included, taken before the late list has arrived.
    const double sold = city().recruiterPoints();
    link.catchUp();
    market().callback = show;

    // The poll's list is the only one, since a sale to the bank of points brings none of its own.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), sold);
    EXPECT_EQ(city().recruiterPoints(), sold);
}

TEST_F(AuctionsJourney, AListAskedWhileASaleWaitsForAFixturesScoreTakesNothingOfHisPrice)
{
    start();
    open();
    std::vector<double> shown;
    const auto show = watchLists([&] { shown.push_back(city().recruiterPoints()); });
    // As a fixture played off the screen does, from its kick-off until its score.
    firstTeam().holdChanges();
    // The sale is credited in the game at once but held back from the server, so the list asked
    // for next is answered by a server that knows nothing of it.
    await(firstTeam().sell(team().players.back()));
    const double sold = city().recruiterPoints();
    market().poll();
    advance(1000);
    firstTeam().releaseChanges();
    settle();
    market().callback = show;

    // How many lists come is left open here. What counts is that each of them finds the price
    // still credited.
    ASSERT_FALSE(shown.empty());
    for (const double points : shown)
        EXPECT_EQ(points, sold);
    EXPECT_EQ(city().recruiterPoints(), sold);
}

} // namespace
} // namespace fc::game
