/*
 * Runs one parameterised test over a table of buttons, tapping each twice before the next frame
 * and checking that a single request left and took effect once. Each row supplies the server
 * preparation, the steps that bring its button on the screen, the request to look for, and the
 * final check. The number that a row's open step returns is handed to its final check, which sets
 * it against the state after the taps. Requests are counted in the game's log, while effects are
 * read from the game, from a second client signed in as the same member, or from the guild's
 * chief.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/team/CAuctions.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/chat/MiniGameChats.h"
#include "server/features/Cups.h"
#include "server/features/Leagues.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ManagerJourney.h"
#include "support/server/TestClient.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

/// A fast finger taps a button twice within one frame. What the button sends leaves once, and does what it does once.
struct TwoTaps {
    // Also gives the test its name, so it must stay distinct from the other rows once everything
    // but letters and digits is dropped.
    const char* what;
    /// Prepares the club on the server before the game opens.
    std::function<void(server::World&, server::Squad&)> prepare;
    /// Brings the button on the screen, and gives what the test then compares.
    std::function<double(struct FastFinger&)> open;
    // Looked up only after open() has run, so open() must leave it on the screen.
    const char* button;
    /// The request that the tap sends, as the game logs it, and a part of its fields that tells it from others to the
    /// same route.
    const char* request;
    const char* fields;
    /// Whether the tap did its work once, from what open() gave.
    std::function<bool(struct FastFinger&, double)> doneOnce;
};

struct FastFinger : testing::TestWithParam<TwoTaps>, test::ManagerJourney {
    /// Both taps reach the window before the next frame. The stage holds a release for the frame after its press, so
    /// the second tap comes while the first one's work has just begun.
    void tapTwiceInOneFrame(const scene::DisplayObject& button)
    {
        // Taken once, before the first tap, so the second tap lands on the same spot even if the
        // first has moved or removed the button.
        const Point at = centerOf(button);
        for (int i = 0; i < 2; ++i)
            for (const auto action : {PointerInput::Action::press, PointerInput::Action::release})
                send(PointerInput{action, at, PointerInput::mouse});
        // Held releases are worked off in later frames, so two taps need more than one.
        frames(4);
    }
    /// How many times the game has sent the request.
    std::size_t sent(const TwoTaps& row) const
    {
        // The closing space ends the route: "GET /league " does not match a line for a longer
        // route such as "GET /league/matchs".
        const std::string start = "http: " + std::string(row.request) + " ";
        std::size_t count = 0;
        // Each match is cut at the end of its line, or at the end of the log if no newline
        // follows, so fields of a later request are not counted for this one. Empty fields are
        // found in any line, so the route alone decides.
        for (std::size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1))
            if (log.substr(at, log.find('\n', at) - at).find(row.fields) != std::string::npos)
                ++count;
        return count;
    }
    /// What the server keeps for the member.
    Value club()
    {
        // A client of its own asks the server, so a row can tell a change that only the game shows
        // from one that was stored.
        test::TestClient device(server.url(), {{"c", me().c}});
        return device.call("POST /load");
    }
    /// Another member, who has founded the guild that the club joins.
    std::unique_ptr<test::TestClient> chief;
    void joinAGuild()
    {
        // Kept in the fixture because rows go on using this client after the join, to ask for
        // money or to read the guild.
        chief = std::make_unique<test::TestClient>(server.url());
        server.editMember(chief->id(), [](auto&, server::Member& member) { member.city.add(Currency::MONEY, 50000); });
        const Value guild =
            chief->call("PUT /guilds", {{"name", "Lions"}, {"description", "We roar."}, {"country", "FR"}});
        guildId = guild["guildId"].text();
        await(cmain().cguilds->join(guildId));
    }
    // Empty until joinAGuild() has run.
    std::string guildId;
};

TEST_P(FastFinger, TwoTapsInOneFrameSendOneRequestAndDoItsWorkOnce)
{
    const TwoTaps& row = GetParam();
    startManager({}, row.prepare);
    // The pipeline logs what the server refuses.
    expectError("http: error");
    const double before = row.open(*this);
    // Counted after open(), which may send the same kind of request itself: the row for joining a
    // guild has already joined once by then.
    const std::size_t sentBefore = sent(row);
    tapTwiceInOneFrame(get(row.button));
    // Leaves time for a second request to go out and for the answers to arrive before anything is
    // counted.
    advance(5000);
    EXPECT_EQ(sent(row) - sentBefore, 1U);
    EXPECT_TRUE(row.doneOnce(*this, before));
    EXPECT_FALSE(shows("Error"));
    // A second request that the server refused would change nothing there, but would leave this
    // line in the log.
    EXPECT_FALSE(logged("http: error"));
    EXPECT_FALSE(logged("reboot in"));
}

const TwoTaps twoTaps[] = {
    {"the home's start of the season", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.cmain().vcmenu->showHome();
         journey.advance(1000);
         return 0.0;
     },
     "playMatch", "GET /league", "",
     [](FastFinger& journey, double) {
         // One league page, over the home.
         journey.goBack();
         return journey.me().team->league && journey.find("home");
     }},
    {"the league's kick-off",
     [](server::World& world, server::Squad& squad) {
         squad.team->leagueLevel = 1;
         server::Leagues::join(world, squad);
     },
     [](FastFinger& journey) {
         journey.openPage(test::ManagerJourney::Entry::league, "leaguePage");
         return journey.club()["team"]["juniorMatchCount"].toNumber();
     },
     "playMatch", "POST /league/matchs/start", "",
     [](FastFinger& journey, double attempts) {
         // The server's count must drop by exactly one: from 3 attempts, 2 are left, where two
         // starts would leave 1.
         return journey.find("canvas") && journey.club()["team"]["juniorMatchCount"].toNumber() == attempts - 1;
     }},
    {"the bid", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.grant({.recruiterPoints = 1000});
         const auto lots = journey.await(journey.firstTeam().cauctions->get()).value();
         VCTeam::first(journey.cmain()).showAuction(lots.front());
         journey.advance(1000);
         return journey.city().recruiterPoints();
     },
     "bid", "POST /auctions", "value",
     [](FastFinger& journey, double points) {
         const double left = journey.club()["city"]["recruiterPoints"].toNumber();
         // The price of the bid is not fixed here, so it is enough that points were spent and that
         // game and server agree on the rest.
         return left < points && journey.city().recruiterPoints() == left;
     }},
    {"the purchase of heals with gems", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.grant({.premium = 1000});
         journey.await(journey.cmain().vcmenu->showBank());
         journey.advance(500);
         journey.tapNamed("bundle.heals");
         journey.advance(500);
         return static_cast<double>(journey.me().premium());
     },
     "confirm", "POST /shop/resources", "",
     [](FastFinger& journey, double premium) {
         const double left = journey.club()["premium"].toNumber();
         // Bounds the price instead of naming it: with 1000 gems before, 500 to 999 may be left.
         return left < premium && left >= premium / 2 && journey.me().premium() == left;
     }},
    {"leaving the cup that the club has won",
     [](server::World& world, server::Squad& squad) {
         test::ManagerJourney::rate(squad, 200);
         server::Cups::enter(world, squad, 2);
     },
     [](FastFinger& journey) {
         // Seven hours on, the cup is over and its winner can leave.
         journey.restart(7 * TimeUtils::HOUR);
         journey.openPage(test::ManagerJourney::Entry::cup, "bracket");
         return static_cast<double>(journey.me().premium());
     },
     "leaveCup", "DELETE /hcup", "",
     [](FastFinger& journey, double premium) {
         // The reward is 80 gems, so 100 become 180; paid twice, they would be 260.
         return journey.me().premium() == premium + 80 && journey.club()["premium"].toNumber() == premium + 80;
     }},
    {"asking the guild for money", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.joinAGuild();
         journey.tapNamed("chatHandle");
         journey.advance(1000);
         return 0.0;
     },
     "ask", "POST /chats", "donations.ask",
     [](FastFinger& journey, double) {
         const auto& items = journey.cmain().cguilds->guildChat->chat->items;
         return std::ranges::count_if(items, [&](const auto& item) {
                    return item->type() == Data::guildDonationType && item->memberId == journey.me().memberId;
                }) == 1;
     }},
    {"giving to the guild", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.joinAGuild();
         // The chief's request for money has to be in the chat before the club can give, hence the
         // longer wait after opening it.
         journey.chief->call("POST /chats", {{"id", 0}, {"type", Data::guildDonationType}, {"m", "money"}});
         journey.tapNamed("chatHandle");
         journey.advance(3000);
         return journey.city().money();
     },
     "give", "POST /chats", "donations.send",
     [](FastFinger& journey, double money) {
         // The gift is the guild's, and costs the giver nothing.
         const Value asks = journey.chief->call("POST /chats", {{"id", 0}})["list"];
         const auto ask = std::ranges::find(asks.list(), Value(Data::guildDonationType),
                                            [](const Value& item) { return item["type"]; });
         // The test for the end comes first, as the conditions after it read through the iterator.
         return ask != asks.list().end() && (*ask)["m"]["nb"] == 1 && journey.city().money() == money &&
                journey.chief->poll().find("guild.money") != std::string::npos;
     }},
    {"joining a guild", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.joinAGuild();
         // Joining and leaving again founds the guild and fills guildId, yet leaves the club
         // outside, so that the guild's page offers to join.
         journey.await(journey.cmain().cguilds->leave());
         journey.await(
             journey.cmain().vcguild->showGuild(journey.await(journey.cmain().cguilds->load(journey.guildId)).value()));
         journey.tapNamed("joinGuild");
         journey.advance(500);
         return 0.0;
     },
     "accept", "POST /guilds/join", "",
     [](FastFinger& journey, double) {
         // Two members are the chief and the club.
         return journey.me().guild &&
                journey.chief->call("GET /guilds", {{"guildId", journey.guildId}})["membersTotal"] == 2;
     }},
    {"leaving the guild", [](server::World&, server::Squad&) {},
     [](FastFinger& journey) {
         journey.joinAGuild();
         journey.await(journey.cmain().vcguild->showGuild(journey.me().guild));
         journey.tapNamed("leaveGuild");
         // The button under test is the one that confirms, which this first tap brings up.
         journey.advance(500);
         return 0.0;
     },
     "accept", "POST /guilds/leave", "",
     [](FastFinger& journey, double) {
         return !journey.me().guild &&
                journey.chief->call("GET /guilds", {{"guildId", journey.guildId}})["membersTotal"] == 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(, FastFinger, testing::ValuesIn(twoTaps), [](const testing::TestParamInfo<TwoTaps>& info) {
    std::string name;
    // GoogleTest does not accept spaces or punctuation in these names, so "the league's kick-off"
    // becomes "theleagueskickoff". The cast matters because isalnum is undefined for negative char
    // values.
    for (const char* c = info.param.what; *c != 0; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0)
            name += *c;
    return name;
});

} // namespace
} // namespace fc::game
