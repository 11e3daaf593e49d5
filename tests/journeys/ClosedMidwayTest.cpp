/*
 * Drives a running game against a test server through a table of player actions, cutting each one
 * off between the server's work and the game's reply. The game talks through a link that can hold
 * replies back, while the checks ask the server directly, so the two views can be compared. Every
 * row runs in the same test on the same member, so what one row spends or changes is still there
 * for the next. Rows therefore compare with values noted just before the action, or with the
 * server, rather than with the amounts first granted.
 */
#include "game/controller/city/CClubSync.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTraining.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/chat/MiniGameChats.h"
#include "server/features/Leagues.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ManagerJourney.h"
#include "support/game/SlowLink.h"
#include "support/server/TestClient.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

/// The player closes the game while the reply to what he has just done is on its way: the server has acted, and the
/// game that opens again shows what it did, once, without undoing it or doing it again.
struct ClosedMidway : testing::Test, test::ManagerJourney {
    // Only the game is started on this link's address. The other clients use the server's own, so
    // their calls are answered even while the game's replies are held.
    test::SlowLink link{*this};
    std::unique_ptr<test::TestClient> chief;

    void SetUp() override
    {
        startManager({.host = link.url()}, [](server::World& world, server::Squad& squad) {
            squad.team->leagueLevel = 1;
            rate(squad, 200);
            server::Leagues::join(world, squad);
        });
        grant({.premium = 1000, .trainingPoints = 500, .recruiterPoints = 1000});
        chief = std::make_unique<test::TestClient>(server.url());
        server.editMember(chief->id(), [](auto&, server::Member& member) { member.city.add(Currency::MONEY, 50000); });
        // The chief founds the guild and the player joins it, which gives each of them a fellow
        // member to ask for money and to give to.
        const Value guild =
            chief->call("PUT /guilds", {{"name", "Lions"}, {"description", "We roar."}, {"country", "FR"}});
        await(cmain().cguilds->join(guild["guildId"].text()));
    }

    /// What the server keeps for the member.
    Value club()
    {
        // A new client with the game's own "c" value loads the same member past the link, so the
        // result owes nothing to what the game believes.
        test::TestClient device(server.url(), {{"c", me().c}});
        return device.call("POST /load");
    }
    Value chiefsAsk()
    {
        const Value items = chief->call("POST /chats", {{"id", 0}})["list"];
        for (const Value& item : items.list())
            if (item["type"] == Data::guildDonationType && item["i"] == chief->id())
                return item;
        return {};
    }
    std::size_t myAsks()
    {
        // Counted rather than searched for, so that an ask sent again after the restart shows up
        // as 2. The chief reads the chat, which makes this the server's list and not the game's.
        const Value items = chief->call("POST /chats", {{"id", 0}})["list"];
        return std::ranges::count_if(items.list(), [&](const Value& item) {
            return item["type"] == Data::guildDonationType && item["i"].text() == me().memberId;
        });
    }
    void openChat()
    {
        // The handle is tapped only when the ask button is not to be found, so calling this with
        // the chat already open leaves it open.
        if (!find("ask"))
            tapNamed("chatHandle");
        advance(3000);
    }

    // One row of the table. The functions capture the test's local variables by reference: prepare
    // notes a value there and expect compares with it after the restart.
    struct Case {
        const char* what;
        /// Done before the test looks, such as opening what the tap needs.
        std::function<void()> prepare;
        /// Sends the request, whose reply is then held.
        std::function<void()> here;
        /// Once the game has opened again.
        std::function<void()> expect;
    };
};

TEST_F(ClosedMidway, AGameClosedWhileAReplyIsOnItsWayOpensOnWhatTheServerDidOnce)
{
    // Kept as an id because the check after the restart must find the player again in the team
    // loaded by then.
    const std::string trained = firstTeam().team->players.front()->playerId;
    int defense = 0;
    double premium = 0, points = 0;
    std::string lot;
    const Case cases[] = {
        {"a kick-off", [&] { openPage(Entry::league, "leaguePage"); }, [&] { tapNamed("playMatch"); },
         [&] {
             const Value there = club()["team"];
             EXPECT_EQ(firstTeam().team->juniorMatchCount(), there["juniorMatchCount"].toNumber());
             // Equal counts alone would also fit a kick-off that never reached the server, so the
             // count must be below its maximum too.
             EXPECT_LT(there["juniorMatchCount"].toNumber(), there["juniorMatchMax"].toNumber());
             // The fixture is still there to be played, and is played once.
             openPage(Entry::league, "leaguePage");
             const auto match = me().team->league->getNextMatch(me().team.get());
             // An ASSERT inside a lambda leaves only that lambda: the test is marked as failed,
             // but the loop goes on to the next row.
             ASSERT_TRUE(match);
             ASSERT_TRUE(playNextFixture());
             advance(5000);
             EXPECT_TRUE(match->completed());
             EXPECT_FALSE(find("message")) << "the server refused";
         }},
        {"a purchase of heals with gems",
         [&] {
             premium = me().premium();
             await(cmain().vcmenu->showBank());
             advance(500);
             tapNamed("bundle.heals");
             advance(500);
         },
         [&] { tapNamed("confirm"); },
         [&] {
             const Value there = club();
             EXPECT_LT(there["premium"].toNumber(), premium);
             // With 1000 gems before, the balance must end from 500 up to just under 1000. Two
             // charges of 300, for example, would leave 400 and fail.
             EXPECT_GE(there["premium"].toNumber(), premium / 2) << "bought twice";
             EXPECT_EQ(me().premium(), there["premium"].toNumber());
             EXPECT_EQ(city().heals(), there["city"]["heals"].toNumber());
         }},
        {"a training, once its batch has left",
         [&] {
             // Below the team's cap.
             server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).player(std::stoll(trained))->defense = 10;
             });
             // The edit above was made on the server behind the game's back. Without this resync,
             // the defense noted next would be the old one and the expected value wrong.
             await(ccity().csync->resync());
             defense = firstTeam().team->getPlayer(trained)->defense;
         },
         [&] {
             firstTeam().ctraining->train(firstTeam().team->getPlayer(trained), Player::Attribute::defense);
             // Training does not leave at once, so the wait lets its batch go out before the game
             // is closed.
             advance(3500);
         },
         [&] {
             // Exactly one more than before: from 10, a lost training would leave 10 and a
             // repeated one 12. Index 0 matches because the trained player was taken from the
             // front of the team.
             EXPECT_EQ(club()["team"]["players"].at(0)["defense"].toInt(), defense + 1);
             EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense + 1);
             EXPECT_EQ(city().trainingPoints(), club()["city"]["trainingPoints"].toNumber());
         }},
        {"a bid",
         [&] {
             points = city().recruiterPoints();
             const auto lots = await(firstTeam().cauctions->get()).value();
             lot = lots.front()->auctionId;
             VCTeam::first(cmain()).showAuction(lots.front());
             advance(1000);
         },
         [&] { tapNamed("bid"); },
         [&] {
             const double there = club()["city"]["recruiterPoints"].toNumber();
             EXPECT_LT(there, points);
             EXPECT_EQ(city().recruiterPoints(), there);
             const auto lots = await(firstTeam().cauctions->get()).value();
             const auto shown = std::ranges::find(lots, lot, &Auction::auctionId);
             // Guards the dereference below, which would be invalid if the lot were no longer
             // listed.
             ASSERT_NE(shown, lots.end());
             // The bid shown must equal the points that left the balance: going from 1000 to 940
             // calls for 60. A lot without a bid counts as 0 and fails, since points were spent.
             EXPECT_EQ((*shown)->valueMax.value_or(0), points - there);
         }},
        {"a gift to the guild",
         [&] {
             // The player needs an open ask to give to, so the chief posts one before the chat is
             // opened.
             chief->call("POST /chats", {{"id", 0}, {"type", Data::guildDonationType}, {"m", "money"}});
             openChat();
         },
         [&] { tapNamed("give"); },
         [&] {
             EXPECT_EQ(chiefsAsk()["m"]["nb"], 1);
             openChat();
             EXPECT_FALSE(get<ui::Button>("give").enabled());
         }},
        {"asking the guild for money", [&] { openChat(); }, [&] { tapNamed("ask"); },
         [&] {
             EXPECT_EQ(myAsks(), 1U);
             openChat();
             EXPECT_FALSE(get<ui::Button>("ask").enabled());
         }},
    };
    expectError("http: error");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.prepare();
        // Slowed only after prepare, whose own requests need their replies.
        link.slowDown();
        row.here();
        advance(300);
        // The game goes, and the replies that were held reach no one.
        quit();
        // Released after quit and before restart. Any earlier, the closing game could still get
        // its reply; any later, the reopened game would find its own loading held up.
        link.catchUp();
        restart();
        row.expect();
        EXPECT_FALSE(shows("Error"));
        EXPECT_FALSE(logged("reboot in"));
        // Brings the game back to the home page, from which the next row's prepare sets out.
        cmain().vcmenu->showHome();
        advance(1000);
    }
}

} // namespace
} // namespace fc::game
