/*
 * Plays one member's club in the game while a second client, `other`, sends requests for the same
 * club to the same server, and checks that the game ends up showing what the server holds. Most
 * tests are tables of rows: one lambda changes the club there or edits the server's member
 * directly, another acts here, and a loop moves the clock past a batch or a poll and then
 * compares. Rows run in order on one club and share locals captured by reference, so a row often
 * starts from what an earlier one left. Later fixtures put a slow or faulty link before the
 * server, so that the change there falls in the middle of a request made here.
 */
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/community/CPush.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTraining.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/model/team/Player.h"
#include "game/model/team/Strategy.h"
#include "game/model/team/Team.h"
#include "game/view/city/CityLook.h"
#include "game/view/city/VActions.h"
#include "game/view/city/VBuilding.h"
#include "game/view/city/VCity.h"
#include "game/view/city/VHelicopter.h"
#include "game/view/city/VTitle.h"
#include "game/view/common/VNotification.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/guild/VGuild.h"
#include "game/view/menu/VHome.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/chat/MiniGameChats.h"
#include "minigames/payments/Pack.h"
#include "minigames/server/MiniGamePolling.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "server/core/Pushes.h"
#include "server/features/Cups.h"
#include "server/features/Offers.h"
#include "server/model/Economy.h"
#include "server/model/Guild.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/Journey.h"
#include "support/game/SlowLink.h"
#include "support/http/FaultyNetwork.h"
#include "support/server/TestClient.h"

#include "ui/controls/Button.h"
#include "ui/text/Input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace fc::game {
namespace {

/// The member plays his club here and on another device, which speaks to the server by hand.
struct TwoDevicesJourney : testing::Test, test::Journey {
    // Null until `startBoth` has run. A test that calls `start` directly has no second device and
    // must read the server with `editMember` instead.
    std::unique_ptr<test::TestClient> other;

    // The order matters: the game must have started before `me()` can supply what the second
    // client signs in with. The options reach `start` unchanged, so a test can send the game
    // through a link or proxy by setting the host, while `other` still goes straight to the
    // server.
    void startBoth(const Start& options = {})
    {
        start(options);
        grant({.money = 5000});
        // The pipeline logs each refusal, which the game then mends.
        expectError("http: error");
        // This record makes the client the same member as the game. One built from the address
        // alone is another club, as `rival` and `bob` are in the tests below.
        other = std::make_unique<test::TestClient>(server.url(), Record{{"c", me().c}});
        // The other device asks as the game does, and is heard of from then on.
        other->poll();
    }

    // Looked up anew at each call: once the last player is sold, the next call gives a different
    // one. A test that has to follow one player keeps his `playerId`, as the pointer may belong to
    // a squad that a later reading of the club has replaced.
    std::shared_ptr<Player> substitute() { return firstTeam().team->players.back(); }
    /// The other device changes the first team's formation, and the club is read again here. Whether it shows the new
    /// one then.
    bool changeFormationThere()
    {
        // Toggles between two formations, so a call asks for a real change whichever is current,
        // also when a loop calls it row after row: from "4-4-2" it asks for "5-4-1", and the next
        // call asks for "4-4-2" again.
        const std::string formation = firstTeam().team->strategy->formation == "5-4-1" ? "4-4-2" : "5-4-1";
        // The strategy is sent whole, so the four sliders go to 0.5 along with the new formation.
        other->call("POST /strategies", {{"name", firstTeam().team->strategy->name},
                                         {"strategy", R"({"formation": ")" + formation + R"(", "passSpeed": 0.5,
                                           "dribbleRate": 0.5, "kickDistance": 0.5, "markingRange": 0.5})"}});
        // Awaited by hand instead of waiting for a poll, so that the squad has been read anew by
        // the time the caller goes on. The comparison that follows tells the caller whether that
        // reading arrived.
        await(ccity().csync->resync());
        return firstTeam().team->strategy->formation == formation;
    }
    // The building must exist in the club as this device has it, since `building` gives null for a
    // type that the city lacks. For one begun on the other device, take the id from the server's
    // answer instead.
    std::string idOf(std::string_view type) { return std::to_string(building(type)->buildingId); }
    /// A work of the stadium begun here and heard of there, long enough for its end to cost gems, which the club has.
    void upgradeStadiumForGems()
    {
        // Begun here and not on the server, so that this device goes through its own path for a
        // work. The edit below only stretches works that the server already knows.
        await(ccity().cbuildings->upgrade(building("main")));
        // Gives the upgrade time to reach the server. Without it the loop below would find no work
        // to lengthen.
        advance(3000);
        // Two things are set at once: the gems that an acceleration costs, and an end far enough
        // away that it costs some. Neither is known here until the club is read again.
        server.editMember(me().memberId, [](server::World& world, server::Member& member) {
            member.premium = 1000;
            // Whatever is under way in the city is lengthened, not just the stadium. A row that
            // has another work running finds that one three hours long as well.
            for (const auto& work : member.city.buildings)
                if (work->isUpgrading())
                    work->buildingTime = world.now + 3 * TimeUtils::HOUR;
        });
        // Brings the gems and the new end here, as a direct edit of the member is not announced to
        // this device.
        await(ccity().csync->resync());
        // Rows that spend gems on this work would prove nothing if finishing it were free. A fatal
        // assertion in a helper leaves the helper alone, so the calling row still runs on.
        ASSERT_GT(building("main")->accelerateCost(), 0U);
    }
    /// Whether the game object that started is still the one that plays.
    bool notRebooted(const minigames::MiniGame* before) { return &game() == before && !logged("reboot in"); }

    /// What the other device does, and whether this one shows it.
    struct Followed {
        // Names the row in the trace of a failure, which is how one row of a table is told from
        // another.
        const char* what;
        // Runs with the clock standing still, so this device has heard nothing when it returns,
        // unless the row itself reads the club again or advances.
        std::function<void()> there;
        // Asked once, after the poll. It may itself send requests through `other` to compare with
        // the server's present state.
        std::function<bool()> shown;
    };
    /// The other device does it, and within a poll this one shows it, without an error or a reboot.
    void expectFollowed(const Followed& row, const std::string& screenshotName)
    {
        // Attaches the row's name to the failures raised until this function returns, including
        // those of the row's own lambdas.
        SCOPED_TRACE(row.what);
        // The address of the running game, for `notRebooted`: a reboot replaces the object, and
        // the log is searched as well.
        const minigames::MiniGame* before = &game();
        row.there();
        // The polling period is in seconds and the clock in milliseconds, hence the factor. The
        // two seconds on top leave room for the poll's answer and for the reading of the club that
        // it sets off.
        advance(Data::pollingDefault * 1000 + 2000);
        EXPECT_TRUE(row.shown());
        EXPECT_FALSE(shows("Error"));
        EXPECT_TRUE(notRebooted(before));
        screenshot(screenshotName);
    }
    /// The guild's open ask of that member, as the chat here has it.
    std::shared_ptr<minigames::MiniGameChatItem> askOf(const std::string& memberId)
    {
        // Gives the first item that is an ask by that member, in the chat's own order, or null
        // when the chat here holds none. Callers assert that it is there before they dereference
        // it, and call again after a change to see the item as it is by then.
        for (const auto& item : cmain().cguilds->guildChat->chat->items)
            if (item->type() == Data::guildDonationType && item->memberId == memberId)
                return item;
        return nullptr;
    }

    /// What the other device does, what is then done here and refused, the words of the refusal and whether the
    /// device then shows the club as the server has it.
    struct Case {
        // Shown in the trace when the row fails.
        const char* what;
        // Prepares the conflict. Whatever this device has to know beforehand is followed by a
        // resync inside the lambda, and the last change comes after that resync, so that it stays
        // unheard here.
        std::function<void()> there;
        // The action that this device still believes possible when it starts.
        std::function<void()> here;
        // Null for a row in which the overtaken action is dropped without a word. `play` then
        // neither looks for the refusal's dialog nor closes one.
        const char* told;
        // Compares the club here with the expected outcome or with a fresh load from the server.
        // It may advance the clock, as the rows about moved buildings do to let a poll pass.
        std::function<bool()> mended;
    };
    /// Plays the row: what is refused is told in the game's words with no reboot, and the device then shows the
    /// club as the server has it.
    void play(const Case& row)
    {
        SCOPED_TRACE(row.what);
        const minigames::MiniGame* before = &game();
        // No time passes between the two calls, so the action here is made on the club as it stood
        // before the other device's change. An advance in between would let a poll bring the news
        // and take the conflict away.
        row.there();
        row.here();
        // After a batch's few seconds.
        advance(5000);
        // The reason comes first and the general title second: both must be on screen together,
        // the title being what sets such a refusal apart from an ordinary error.
        if (row.told) {
            EXPECT_TRUE(shows(row.told));
            EXPECT_TRUE(shows("Your club has changed"));
            screenshot("two-devices-refusal");
        }
        // Checked for the silent rows too, since dropping an action quietly must not end in the
        // error box either.
        EXPECT_FALSE(shows("Error"));
        // Read while the refusal is still on screen, which shows that the club is mended without
        // waiting for the player to close the dialog.
        EXPECT_TRUE(row.mended());
        EXPECT_TRUE(notRebooted(before));
        // The game goes on from there, and a restart finds the club as this device now shows it.
        if (row.told)
            tapNamed("accept");
        // Lets pending batches leave and a closed dialog go away before the next row starts on the
        // same club.
        advance(10000);
    }
};

// The rows form a chain. The first team goes from 14 players to 13 with the first sale, to 14 and
// 15 with the two juniors recruited there, back to 14 with the second sale, and to 12 with the
// pair sold after the table. Adding, removing or moving a row that touches the squad changes the
// sizes that later rows expect.
TEST_F(TwoDevicesJourney, WhatAnotherDeviceChangedIsToldInTheGamesWordsAndReadAgainWithoutAReboot)
{
    startBoth();
    // Juniors can be recruited only by a club with a Tactics Room, as the table's last row shows
    // by taking it away. Without it the recruiting rows would be refused for that reason instead
    // of their own.
    setBuildingLevel(DataBuildings::STRATEGY, 1);
    // Carries an id from a row's first lambda to its check. It holds a player's, a junior's or a
    // match's id, depending on the row.
    std::string sold;
    // Chosen by the first row and used again by the row where the slot is built there. It is still
    // free by then because the first shop was refused.
    int slot = 0;
    std::shared_ptr<Auction> lot;
    // Taken before any row runs. A junior who leaves is replaced by a newcomer, so after recruits
    // and dismissals the count must be back at this number.
    const std::size_t juniors = juniorTeam().team->players.size();
    // Loads the club anew at each call, so the comparison is with the balance that the server has
    // at that moment and not with one kept from the start of the row.
    const auto serverPoints = [&] { return other->call("POST /load")["city"]["recruiterPoints"].toNumber(); };
    const auto serverPremium = [&] { return other->call("POST /load")["premium"].toNumber(); };
    // Reads `slot` when it is called, not when it is defined, so both rows that use it build on
    // the slot chosen last.
    const auto shop = [&] { ccity().cbuildings->add(*Data::current().buildings.getType("shop"), slot); };
    // Filled by one lambda of the challenge row and used by the next, so that the challenge is
    // played from a ladder read before the attempts ran out.
    Ladder ladder;
    // Read once, so that positions 0 and 1 name the same two guilds in the rows that follow,
    // whatever happens to the list meanwhile.
    const Value guilds = other->call("GET /guilds/find")["list"];
    const auto serverMoney = [&] { return other->call("POST /load")["city"]["money"].toNumber(); };
    // Tests for a guild first, since a member without one has a null pointer here.
    const auto inGuild = [&](int listed) {
        return me().guild && me().guild->guildId == guilds.at(listed)["guildId"].text();
    };
    // The lambdas capture the locals above by reference, and nothing in them runs until the loop
    // below. What a row reads is therefore what the rows before it have left.
    const Case cases[] = {
        {"the builder taken by an upgrade there",
         [&] {
             other->call("POST /buildings", {{"buildingId", idOf("main")}});
         },
         [&] {
             // The slot is picked before the refusal, and the check wants no shop at all
             // afterwards: the building that was put up here at once has to disappear again.
             slot = ccity().cbuildings->getFreePosition();
             shop();
         },
         "No builder is available.", [&] { return building("main")->isUpgrading() && !building("shop"); }},
        {"the work finished there with gems, then cancelled here",
         [&] {
             // The gems are put on the server alone, to pay for the acceleration there. That also
             // frees the builder, whom the row with the occupied slot needs.
             server.editMember(me().memberId, [](server::World&, server::Member& member) { member.premium = 1000; });
             other->call("POST /buildings/accelerate", {{"buildingId", idOf("main")}});
         },
         [&] { ccity().cbuildings->cancel(building("main")); }, nullptr,
         [&] { return building("main")->level == 2 && !building("main")->isUpgrading(); }},
        {"a player sold there, then here",
         [&] {
             // Noted before the sale. This device has not heard of it when it sells in turn, so
             // `substitute()` still gives the same player there.
             sold = substitute()->playerId;
             other->call("POST /players/sell", {{"playerId", sold}});
         },
         [&] { firstTeam().sell(substitute()); }, "This player isn't in your team.",
         [&] { return !firstTeam().team->getPlayer(sold) && firstTeam().team->players.size() == 13; }},
        {"the slot built there",
         [&] {
             // Finished at once, so that the refusal here is about the occupied slot and not about
             // a busy builder.
             const Value built = other->call("PUT /buildings", {{"type", "shop"}, {"position", slot}});
             other->call("POST /buildings/accelerate", {{"buildingId", built["buildingId"]}});
         },
         shop, "Something has already been built here.",
         [&] { return city().getNbInstances("shop") == 1 && building("shop")->level == 1; }},
        {"a junior recruited there, then here",
         [&] {
             sold = juniorTeam().team->players.front()->playerId;
             other->call("POST /juniors/recruit", {{"playerId", sold}});
         },
         [&] { firstTeam().recruitJunior(juniorTeam().team->players.front()); }, "This player isn't in your team.",
         [&] {
             // The wait that shows here comes from the recruit made there. The refused one must
             // neither add a player nor take a second junior away.
             return !juniorTeam().team->getPlayer(sold) && firstTeam().team->players.size() == 14 &&
                    firstTeam().team->juniorRecruitDelay() > 0;
         }},
        {"the recruit wait started there",
         [&] {
             // A time just past ends the wait that the row before has started. The reading that
             // follows makes this device believe that it may recruit.
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).recruitTime = world.now - 1;
             });
             await(ccity().csync->resync());
             ASSERT_EQ(firstTeam().team->juniorRecruitDelay(), 0);
             // The two devices take different juniors, the first there and the second here. With
             // the same one the refusal would be about a player who has left and not about the
             // wait.
             other->call("POST /juniors/recruit", {{"playerId", juniorTeam().team->players.at(0)->playerId}});
         },
         [&] { firstTeam().recruitJunior(juniorTeam().team->players.at(1)); }, "You can recruit another junior in",
         [&] { return firstTeam().team->players.size() == 15 && firstTeam().team->juniorRecruitDelay() > 0; }},
        {"a junior dismissed there, then here",
         [&] {
             sold = juniorTeam().team->players.front()->playerId;
             other->call("DELETE /juniors", {{"playerId", sold}});
         },
         [&] { juniorTeam().dismiss(juniorTeam().team->players.front()); }, "This player isn't in your team.",
         [&] { return !juniorTeam().team->getPlayer(sold) && juniorTeam().team->players.size() == juniors; }},
        {"a player sold there, then put up for auction here",
         [&] {
             sold = substitute()->playerId;
             other->call("POST /players/sell", {{"playerId", sold}});
         },
         [&] { firstTeam().cauctions->sell(substitute()); }, "This player isn't in your team.",
         [&] {
             // The points are compared as well as the squad, since putting a player up for auction
             // spends recruiter points: what was taken here for the refused sale must have come
             // back.
             return !firstTeam().team->getPlayer(sold) && firstTeam().team->players.size() == 14 &&
                    city().recruiterPoints() == serverPoints();
         }},
        {"recruiter points spent there on a bid, then a bid here",
         [&] {
             // Kept in the outer variable for the bid made here. Its value must be above 5, the
             // points that are left after the bid there.
             lot = await(firstTeam().cauctions->get()).value().back();
             ASSERT_GT(lot->value, 5);
             // From here on the name means the server's record of a lot and hides the outer one,
             // which the bid here still uses.
             const Value lot = other->call("GET /auctions")["list"].at(0);
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::RECRUITER, 100);
             });
             await(ccity().csync->resync());
             // Leaves 5 of the 100 points. A lot worth 6 would be bid at 7 here, more than is
             // left, while this device still counts 100 and lets the bid go.
             other->call("POST /auctions", {{"auctionId", lot["auctionId"]}, {"value", 95}});
             ASSERT_EQ(city().recruiterPoints(), 100);
         },
         [&] { firstTeam().cauctions->bid(lot, lot->value + 1); }, "Your club can't afford this yet.",
         [&] { return city().recruiterPoints() == serverPoints(); }},
        {"a league fixture played there",
         [&] {
             // The junior team's fixture is looked up here before it is played there, and this
             // device goes on showing it as the next one.
             const auto match = juniorTeam().team->league->getNextMatch(juniorTeam().team.get());
             sold = match->matchId;
             // The score follows the side, so the club wins 3-0 at home and 0-3 away.
             const bool home = match->domTeamId == juniorTeam().team->teamId;
             other->call("POST /league/matchs/start", {{"matchId", sold}, {"junior", true}});
             const Value::List score{Record{{"matchId", sold}, {"scoreDom", home ? 3 : 0}, {"scoreExt", home ? 0 : 3}}};
             other->call("POST /league/matchs", {{"matchs", Json::stringify(score)}, {"junior", true}});
         },
         [&] { juniorTeam().cleague->play(juniorTeam().team->league->getNextMatch(juniorTeam().team.get())); },
         "This match can no longer be played.",
         [&] {
             // The league here must have moved on to another fixture. Null would mean that none is
             // left, which also counts as a failure.
             const auto next = juniorTeam().team->league->getNextMatch(juniorTeam().team.get());
             return next && next->matchId != sold;
         }},
        {"the last heals spent there",
         [&] {
             sold = firstTeam().team->players.front()->playerId;
             // The first edit sets up what this device may know: a player injured for two hours
             // and heals in stock. It is read here before the second edit takes the heals away.
             server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).player(std::stoll(sold))->injuryTime =
                     world.now + 2 * TimeUtils::HOUR;
                 member.city.setBalance(Currency::HEALS, 5);
             });
             await(ccity().csync->resync());
             ASSERT_TRUE(firstTeam().team->getPlayer(sold)->injured());
             // Not followed by a resync, so this device still counts five heals and sends the
             // treatment.
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::HEALS, 0);
             });
         },
         [&] { firstTeam().cinfirmary->heal(firstTeam().team->getPlayer(sold)); }, "Your club can't afford this yet.",
         [&] { return firstTeam().team->getPlayer(sold)->injured() && city().balance(Currency::HEALS) == 0; }},
        {"gems spent there, then an acceleration here",
         [&] {
             // The club has 1000 gems here after this call. The edit that follows takes them on
             // the server alone, so this device believes that it can pay.
             upgradeStadiumForGems();
             server.editMember(me().memberId, [](server::World&, server::Member& member) { member.premium = 0; });
         },
         [&] { ccity().cbuildings->accelerate(building("main")); }, "You don't have enough gems.",
         [&] { return me().premium() == 0 && building("main")->isUpgrading(); }},
        {"the helicopter emptied there",
         [&] {
             cmain().tutorial->complete("help");
             cmain().vcui->showStadium();
             // The gift is created on the server and fetched by the poll below. The seven seconds
             // after that poll let the helicopter arrive before the other device empties it.
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 server::Offers::sendHelicopter(world, member, false);
             });
             await(game().polling->get());
             advance(7000);
             other->call("POST /offer");
         },
         [&] { get<VHelicopter>().clickFn(); }, "This gift has already been collected.",
         [&] {
             // Once it has had the time to fly off.
             advance(7000);
             return !find<VHelicopter>() && me().premium() == serverPremium();
         }},
        {"an upgrade begun there and ending now, then begun here",
         [&] {
             // The stadium's work from the row about the gems is still running and holds the
             // builder. It is ended so that the shop's upgrade can begin there.
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 for (const auto& built : member.city.buildings)
                     if (built->type == "main")
                         server::Economy::finishWork(member, *built, world.now);
             });
             await(ccity().csync->resync());
             other->call("POST /buildings", {{"buildingId", idOf("shop")}});
             // Within the moment that the server forgives a device whose clock runs ahead.
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 // The two seconds have not passed when the upgrade is asked for here, yet they
                 // have by the time the row is checked, five seconds later: the shop must then
                 // stand at level 2 with no work running.
                 for (const auto& built : member.city.buildings)
                     if (built->type == "shop")
                         built->buildingTime = world.now + 2000;
             });
         },
         [&] { ccity().cbuildings->upgrade(building("shop")); }, "This building has changed meanwhile.",
         [&] {
             const Value club = other->call("POST /load");
             return building("shop")->level == 2 && !building("shop")->isUpgrading();
         }},
        {"a work ended there and the next begun, then the first cancelled here",
         [&] {
             // The shop goes from level 2 to 3 by the work begun here and ended there, and a
             // second work towards 4 begins there. The cancel made here is meant for the first and
             // must leave the second running, which the check reads as level 3 and upgrading.
             ccity().cbuildings->upgrade(building("shop"));
             advance(1000);
             server.editMember(me().memberId, [](server::World&, server::Member& member) { member.premium = 1000; });
             other->call("POST /buildings/accelerate", {{"buildingId", idOf("shop")}});
             other->call("POST /buildings", {{"buildingId", idOf("shop")}, {"level", 3}});
         },
         [&] { ccity().cbuildings->cancel(building("shop")); }, nullptr,
         [&] { return building("shop")->level == 3 && building("shop")->isUpgrading(); }},
        {"the hour's challenges used there, then one played here from the ladder shown",
         [&] {
             ladder = await(firstTeam().cmatches->getChallenges()).value();
             ASSERT_GT(firstTeam().team->testMatchCount, 0);
             // The count is copied into `left` once, so the loop runs as often as attempts were
             // left when it began. The ladder is asked for again at each turn, and the matches are
             // lost, 0 to 1, so the club climbs no rung.
             for (int left = firstTeam().team->testMatchCount; left > 0; --left) {
                 const Value rung = other->call("GET /matchs/challenges")["opponents"].at(0);
                 other->call("POST /matchs/challenges/end", {{"teamId", rung["teamId"]},
                                                             {"position", rung["testMatchRanking"]},
                                                             {"match", R"({"scoreDom": 0, "scoreExt": 1})"}});
             }
         },
         [&] { firstTeam().cmatches->playChallenge(ladder.opponents.front()); },
         "No challenges left. Come back a little later!", [&] { return firstTeam().team->testMatchCount == 0; }},
        {"a guild joined there, then one founded here",
         [&] {
             // Enough to found a guild, so that the refusal can only be about the guild joined
             // there. The check then compares the money, since the price taken here has to come
             // back.
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::MONEY, Data::current().guildCreationPrice + 1000.0);
             });
             await(ccity().csync->resync());
             other->call("POST /guilds/join", {{"guildId", guilds.at(0)["guildId"]}});
         },
         [&] { cmain().cguilds->create({.name = "Eagles", .country = "FR"}); },
         "Only a player without a guild can join one.", [&] { return inGuild(0) && city().money() == serverMoney(); }},
        {"the guild left there, then money asked of it here", [&] { other->call("POST /guilds/leave"); },
         [&] { cmain().cguilds->chatAskMoney(); }, "You are not in a guild.", [&] { return !me().guild; }},
        {"a guild joined there, then another joined here",
         [&] {
             other->call("POST /guilds/join", {{"guildId", guilds.at(0)["guildId"]}});
         },
         [&] { cmain().cguilds->join(guilds.at(1)["guildId"].text()); }, "Only a player without a guild can join one.",
         [&] { return inGuild(0); }},
        {"a guild joined there, then entry asked of another here",
         [&] {
             // The row before has left the club in a guild. It leaves, this device reads that, and
             // then it joins again unheard, so the request here starts from a club that seems to
             // be free.
             other->call("POST /guilds/leave");
             await(ccity().csync->resync());
             ASSERT_FALSE(me().guild);
             other->call("POST /guilds/join", {{"guildId", guilds.at(0)["guildId"]}});
         },
         [&] { cmain().cguilds->request(guilds.at(1)["guildId"].text()); },
         "Only a player without a guild can join one.", [&] { return inGuild(0); }},
        {"a tactics room begun there and given up, then a junior recruited here",
         [&] {
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).recruitTime = world.now - 1;
                 for (const auto& built : member.city.buildings)
                     if (built->type == DataBuildings::STRATEGY) {
                         // Level 0 with an end in the future is a building still under its first
                         // construction. Cancelling that removes the building altogether, unlike a
                         // cancelled upgrade, which leaves the level reached.
                         built->level = 0;
                         built->buildingTime = world.now + TimeUtils::HOUR;
                     }
             });
             await(ccity().csync->resync());
             ASSERT_TRUE(building(DataBuildings::STRATEGY)->isUpgrading());
             sold = juniorTeam().team->players.front()->playerId;
             other->call("POST /buildings/cancel", {{"buildingId", idOf(DataBuildings::STRATEGY)}});
         },
         [&] { firstTeam().recruitJunior(juniorTeam().team->players.front()); },
         "You need a Tactics Room before you can recruit juniors.",
         [&] {
             // The junior is back in his team and no wait has begun: a refused recruit must not
             // cost the club its next one.
             return !building(DataBuildings::STRATEGY) && juniorTeam().team->getPlayer(sold) &&
                    firstTeam().team->juniorRecruitDelay() == 0;
         }},
    };
    for (const Case& row : cases)
        play(row);
    // Two taps on what the other device has sold are told once.
    const auto subs = std::vector{firstTeam().team->players.at(12), firstTeam().team->players.at(11)};
    // Both players are taken from the squad before the first sale, so that the second pointer does
    // not depend on how the squad closes up after it.
    for (const auto& player : subs)
        other->call("POST /players/sell", {{"playerId", player->playerId}});
    for (const auto& player : subs)
        firstTeam().sell(player);
    advance(3000);
    // Closes one dialog for two refusals. If the second had queued its own, the title would still
    // be on screen a second later.
    tapNamed("accept");
    advance(1000);
    EXPECT_FALSE(shows("Your club has changed"));
    EXPECT_EQ(firstTeam().team->players.size(), 12U);

    // Only what the server has stored survives a restart, so equal money before and after shows
    // that nothing here was left over from the refused actions.
    const double money = city().money();
    restart();
    EXPECT_EQ(city().money(), money);
    EXPECT_EQ(city().getNbInstances("shop"), 1);
}

TEST_F(TwoDevicesJourney, WhatIsDoneToABuildingThereAndThenHereEndsAsTheServerHasIt)
{
    startBoth();
    // The step that presents the advice over the town would take the touches of a move.
    cmain().tutorial->complete("help");
    setBuildingLevel("shop", 1);
    setBuildingLevel(DataBuildings::TRAINING, 1);
    const auto serverPremium = [&] { return other->call("POST /load")["premium"].toNumber(); };
    const auto serverMoney = [&] { return other->call("POST /load")["city"]["money"].toNumber(); };
    // Gives the slot of the first building of that type in a fresh load, or -1 when there is none,
    // which no slot's index equals.
    const auto serverPosition = [&](std::string_view type) {
        const Value club = other->call("POST /load");
        for (const Value& built : club["city"]["buildings"].list())
            if (built["type"].text() == type)
                return built["position"].toInt();
        return -1;
    };
    // In the club and on the city's map.
    const auto shownAt = [&](std::string_view type) {
        // Three things have to agree: the slot in the club here, the slot on the server and the
        // point where the building is drawn. A mended club whose map was not redrawn would pass
        // the first comparison and fail the second.
        const auto built = building(type);
        const Point shown = cmain().vccity->getVBuilding(built)->position();
        return built->position == serverPosition(type) && CityLook::slotPoint(built->position) == shown;
    };
    // Once the news of the move there has come, which no refusal hastens.
    const auto sameSlots = [&] {
        advance(Data::pollingDefault * 1000);
        return shownAt("shop") && shownAt(DataBuildings::TRAINING);
    };
    // Saved at the start of a row and compared in its check, so each row that uses it must set it
    // itself.
    int level = 0;
    int slot = 0;
    // There, to the first free slot, and heard of here.
    const auto movedThere = [&](std::string_view type) {
        // Changes `slot` as a side effect, to the slot that the building gets. Unlike most changes
        // made there, this one is waited for: it returns once a poll has passed, and tells whether
        // this device has followed.
        slot = ccity().cbuildings->getFreePosition();
        other->call("POST /buildings/move", {{"buildingId", idOf(type)}, {"position", slot}});
        advance(Data::pollingDefault * 1000 + 2000);
        return building(type)->position == slot;
    };
    const Case cases[] = {
        {"the stadium's upgrade begun there, then begun here",
         [&] {
             level = building("main")->level;
             other->call("POST /buildings", {{"buildingId", idOf("main")}});
         },
         [&] { ccity().cbuildings->upgrade(building("main")); }, "No builder is available.",
         [&] {
             return building("main")->isUpgrading() && building("main")->level == level &&
                    city().money() == serverMoney();
         }},
        {"the work finished with gems there, then here",
         [&] {
             upgradeStadiumForGems();
             level = building("main")->level;
             other->call("POST /buildings/accelerate", {{"buildingId", idOf("main")}, {"level", level}});
         },
         [&] { ccity().cbuildings->accelerate(building("main")); }, nullptr,
         [&] {
             // One level and not two, and the gems as the server has them: the acceleration made
             // here as well must be neither counted nor charged a second time.
             return building("main")->level == level + 1 && !building("main")->isUpgrading() &&
                    me().premium() == serverPremium();
         }},
        {"the work given up there, then finished with gems here",
         [&] {
             upgradeStadiumForGems();
             level = building("main")->level;
             other->call("POST /buildings/cancel", {{"buildingId", idOf("main")}, {"level", level}});
         },
         [&] { ccity().cbuildings->accelerate(building("main")); }, nullptr,
         [&] {
             // Both balances are compared. The gems spent here on a work that no longer exists
             // come back, and so does whatever the cancelling there returned of the price.
             return building("main")->level == level && !building("main")->isUpgrading() &&
                    me().premium() == serverPremium() && city().money() == serverMoney();
         }},
        {"the money spent there, then an upgrade here",
         [&] {
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::MONEY, 0);
             });
         },
         [&] { ccity().cbuildings->upgrade(building("main")); }, "Your club can't afford this yet.",
         [&] { return !building("main")->isUpgrading() && city().money() == serverMoney(); }},
        {"a building moved there, then moved elsewhere here",
         [&] {
             cmain().vcui->showStadium();
             advance(1000);
             // The other device takes the first free slot and this one asks for the next, so that
             // the two moves disagree. The check leaves open which of them wins and asks that both
             // sides show the same.
             slot = ccity().cbuildings->getFreePosition();
             other->call("POST /buildings/move", {{"buildingId", idOf("shop")}, {"position", slot}});
         },
         [&] { ccity().cbuildings->move(building("shop"), slot + 1); }, nullptr, sameSlots},
        {"a building moved there onto the slot that another is moved to here",
         [&] {
             // The slot is free for both devices when the row begins. In the end the two buildings
             // must stand on different slots, whichever of them got this one.
             slot = ccity().cbuildings->getFreePosition();
             other->call("POST /buildings/move", {{"buildingId", idOf(DataBuildings::TRAINING)}, {"position", slot}});
         },
         [&] { ccity().cbuildings->move(building("shop"), slot); }, nullptr,
         [&] { return sameSlots() && building("shop")->position != building(DataBuildings::TRAINING)->position; }},
        // The move of a building begins with a tap on the ring's Move here, and ends with a tap on the town.
        {"a move begun here and left as it is while the building is moved there",
         [&] {
             // Starts the move without placing the building, so the news of the move there arrives
             // while the building is in the player's hand. Letting go must leave it on the slot
             // given there.
             cmain().vccity->move(building("shop"));
             advance(500);
             ASSERT_TRUE(movedThere("shop"));
         },
         [&] { cmain().vccity->unselect(); }, nullptr, [&] { return sameSlots() && serverPosition("shop") == slot; }},
        {"a building moved there while its ring is open here",
         [&] {
             cmain().vccity->select(building("shop"));
             advance(1000);
             ASSERT_TRUE(movedThere("shop"));
         },
         [] {}, nullptr,
         [&] {
             // The ring and the building's name stand over it, and not over the slot that it has left.
             const VCity& town = *cmain().vccity->vcity;
             // Read before the selection is dropped, because that puts away the ring and the name
             // that are being compared.
             const bool followed = cmain().vccity->selectedBuilding() == building("shop") &&
                                   town.actions->position() == DataBuildings::positions[slot] &&
                                   town.title->position() == DataBuildings::positions[slot];
             cmain().vccity->unselect();
             return sameSlots() && followed;
         }},
        {"a building moved there from the slot that another is dragged onto here",
         [&] {
             // The training ground's slot is taken while it is still occupied. The shop is dragged
             // onto it, and it becomes free only when the training ground moves away on the other
             // device.
             const int trainingSlot = building(DataBuildings::TRAINING)->position;
             cmain().vccity->move(building("shop"));
             cmain().vccity->centerOn(building("main"));
             advance(500);
             const VCity& town = *cmain().vccity->vcity;
             drag(cmain().vccity->getVBuilding(building("shop"))->localToGlobal({}),
                  town.localToGlobal(DataBuildings::positions[trainingSlot]));
             ASSERT_TRUE(movedThere(DataBuildings::TRAINING));
             // `movedThere` has set `slot` to the training ground's new place. The check is about
             // the shop, which must end on the slot left behind.
             slot = trainingSlot;
         },
         [&] { cmain().vccity->unselect(); }, nullptr, [&] { return sameSlots() && serverPosition("shop") == slot; }},
        {"a building begun there and given up, then upgraded here",
         [&] {
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::MONEY, 100000);
             });
             // A second shop, so the one to cancel is found by its slot: asking for a building by
             // type could give the shop that stood there from the start.
             slot = ccity().cbuildings->getFreePosition();
             const Value built = other->call("PUT /buildings", {{"type", "shop"}, {"position", slot}});
             await(ccity().csync->resync());
             ASSERT_EQ(city().getNbInstances("shop"), 2);
             other->call("POST /buildings/cancel", {{"buildingId", built["buildingId"]}, {"level", 0}});
         },
         [&] { ccity().cbuildings->cancel(ccity().cbuildings->getBuildingPerPosition(slot)); }, nullptr,
         [&] { return city().getNbInstances("shop") == 1 && city().money() == serverMoney(); }},
    };
    for (const Case& row : cases)
        play(row);
}

TEST_F(TwoDevicesJourney, WhatIsDoneToAJuniorThereAndThenHereEndsAsTheServerHasIt)
{
    startBoth();
    setBuildingLevel(DataBuildings::STRATEGY, 1);
    grant({.trainingPoints = 500});
    std::string junior;
    // Gives the server's record of the junior, or an empty value once he has left that team.
    const auto juniorThere = [&](const std::string& id) {
        const Value club = other->call("POST /load");
        for (const Value& player : club["juniorTeam"]["players"].list())
            if (player["playerId"].text() == id)
                return player;
        return Value();
    };
    // With equal sizes, finding each of the server's ids here is enough to show that both sides
    // hold the same juniors. The order is not compared.
    const auto sameJuniors = [&] {
        const Value there = other->call("POST /load")["juniorTeam"]["players"];
        if (there.list().size() != juniorTeam().team->players.size())
            return false;
        for (const Value& player : there.list())
            if (!juniorTeam().team->getPlayer(player["playerId"].text()))
                return false;
        return true;
    };
    // Ends the wait between two recruits and makes this device know it. Each row in which a
    // recruit is made or tried calls it first, as a recruit made in an earlier row may have
    // started the wait again.
    const auto freeRecruit = [&] {
        server.editMember(me().memberId, [](server::World& world, server::Member& member) {
            world.get<server::Squad>(member.id).recruitTime = world.now - 1;
        });
        await(ccity().csync->resync());
    };
    const Case cases[] = {
        {"a junior trained to the cap there, then trained here",
         [&] {
             junior = juniorTeam().team->players.front()->playerId;
             const int cap = static_cast<int>(juniorTeam().team->caracMax);
             server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
                 // The junior squad is stored under its own id, `juniorId`, while the first team's
                 // is found under the member's. The rating is set to the cap on the server only,
                 // so the training here looks possible.
                 world.get<server::Squad>(member.juniorId).player(std::stoll(junior))->attack = cap;
             });
         },
         [&] { juniorTeam().ctraining->train(juniorTeam().team->getPlayer(junior), Player::Attribute::attack); },
         "This rating is at your team's limit.",
         [&] {
             // The rating and the points are both compared: the training shown here at once has to
             // be taken back together with its price.
             return juniorTeam().team->getPlayer(junior)->attack == juniorThere(junior)["attack"].toInt() &&
                    city().trainingPoints() == other->call("POST /load")["city"]["trainingPoints"].toNumber();
         }},
        {"a junior taken into the first team there, then trained here",
         [&] {
             freeRecruit();
             junior = juniorTeam().team->players.front()->playerId;
             other->call("POST /juniors/recruit", {{"playerId", junior}});
         },
         [&] { juniorTeam().ctraining->train(juniorTeam().team->getPlayer(junior), Player::Attribute::defense); },
         "This player isn't in your team.", [&] { return !juniorTeam().team->getPlayer(junior) && sameJuniors(); }},
        {"a junior dismissed there, then taken into the first team here",
         [&] {
             freeRecruit();
             junior = juniorTeam().team->players.front()->playerId;
             other->call("DELETE /juniors", {{"playerId", junior}});
         },
         [&] { firstTeam().recruitJunior(juniorTeam().team->getPlayer(junior)); }, "This player isn't in your team.",
         [&] {
             // The refused recruit must not start the wait either, which is why the row ended it
             // first.
             return !juniorTeam().team->getPlayer(junior) && sameJuniors() &&
                    firstTeam().team->players.size() == other->call("POST /load")["team"]["players"].list().size() &&
                    firstTeam().team->juniorRecruitDelay() == 0;
         }},
        {"a junior taken into the first team there, then dismissed here",
         [&] {
             freeRecruit();
             junior = juniorTeam().team->players.front()->playerId;
             other->call("POST /juniors/recruit", {{"playerId", junior}});
         },
         [&] { juniorTeam().dismiss(juniorTeam().team->getPlayer(junior)); }, "This player isn't in your team.",
         [&] {
             return sameJuniors() &&
                    firstTeam().team->players.size() == other->call("POST /load")["team"]["players"].list().size();
         }},
        {"the junior who replaced a dismissed one dismissed there too, then trained here",
         [&] {
             // The newcomer comes in as the last of the list, so the same expression gives a
             // different junior once the first dismissal has been answered. That one is then
             // dismissed there, before this device trains him.
             junior = juniorTeam().team->players.back()->playerId;
             await(juniorTeam().dismiss(juniorTeam().team->getPlayer(junior)));
             advance(1000);
             junior = juniorTeam().team->players.back()->playerId;
             other->call("DELETE /juniors", {{"playerId", junior}});
         },
         [&] { juniorTeam().ctraining->train(juniorTeam().team->getPlayer(junior), Player::Attribute::defense); },
         "This player isn't in your team.", sameJuniors},
    };
    for (const Case& row : cases)
        play(row);
}

TEST_F(TwoDevicesJourney, APackBoughtThereBringsItsPlayerHereOnce)
{
    startBoth();
    // The squad is reached through a function, so each use gets the team as the club holds it at
    // that moment. The key is the name of the same team in the server's answer.
    struct Pack {
        const char* kind;
        std::function<CTeam&()> team;
        const char* key;
    };
    const Pack packs[] = {{"player", [&]() -> CTeam& { return firstTeam(); }, "team"},
                          {"junior", [&]() -> CTeam& { return juniorTeam(); }, "juniorTeam"}};
    for (const Pack& row : packs) {
        SCOPED_TRACE(row.kind);
        const minigames::MiniGame* before = &game();
        // The offer is made on the server and fetched by an extra poll, which spares the wait for
        // the next regular one.
        server.editMember(me().memberId,
                          [&](auto& world, auto& member) { server::Offers::offerPack(world, member, row.kind); });
        await(game().polling->get());
        advance(500);
        ASSERT_FALSE(me().packs.empty());
        const auto pack = me().packs.front();
        // The payment sends back the order that the server has just signed, completed with the
        // buyer's key. It goes through the other device, so the game here learns of the purchase
        // by its poll.
        Record order = Json::parse(other->post("/store/sign", {{"productId", pack->productId}})).record();
        order.set("key", "local-" + other->id());
        other->post("/rest/action/payment?option=" + pack->name, order);
        advance(Data::pollingDefault * 1000 + 2000);
        ASSERT_TRUE(shows("Thank you!"));
        // The newcomer's squad is read as the thanks close, while the news of another change there waits to be
        // heard: it comes with the squad.
        const auto& players = row.team().team->players;
        // Made while the thanks are still on screen, so the reading that follows meets two changes
        // at once: the new player and a new order of the first two.
        other->call("POST /players/swap", {{"playerId1", players.at(0)->playerId},
                                           {"playerId2", players.at(1)->playerId},
                                           {"junior", row.team().team->junior}});
        tapNamed("accept");
        advance(5000);
        const Value there = other->call("POST /load")[row.key]["players"];
        const auto& shown = row.team().team->players;
        // Equal sizes and exactly one occurrence of each id exclude both a newcomer who is missing
        // and one who was added twice, by the purchase's news and by the reading of the squad.
        EXPECT_EQ(shown.size(), there.list().size());
        for (const Value& player : there.list())
            EXPECT_EQ(std::ranges::count(shown, player["playerId"].text(), &Player::playerId), 1)
                << player["playerId"].text();
        EXPECT_FALSE(shows("Error"));
        EXPECT_TRUE(notRebooted(before));
    }
}

TEST_F(TwoDevicesJourney, AChallengePlayedThereShowsHereAsTheServerCountsIt)
{
    startBoth();
    VCTeam::first(cmain()).showExhibition();
    advance(1000);
    // Kept from before the other device plays: the opponents in it still have their old places,
    // which is what the refusal at the end depends on.
    const Ladder ladder = await(firstTeam().cmatches->getChallenges()).value();
    const int count = firstTeam().team->testMatchCount;
    ASSERT_TRUE(shows(std::to_string(count) + "/5"));
    const Value rungs = other->call("GET /matchs/challenges");
    const Value rung = rungs["opponents"].at(0);
    // Won there: this club takes that rung, and the opponents shown here above it no longer are.
    other->call("POST /matchs/challenges/end", {{"teamId", rung["teamId"]},
                                                {"position", rung["testMatchRanking"]},
                                                {"match", R"({"scoreDom": 1, "scoreExt": 0})"}});
    const Value after = other->call("GET /matchs/challenges");
    advance(Data::pollingDefault * 1000 + 2000);
    // Checked before anything is played here, so the count can only have come with the poll. If
    // the page said "5/5" at first, it now says "4/5".
    EXPECT_EQ(firstTeam().team->testMatchCount, after["testMatchCount"].toInt());
    EXPECT_TRUE(shows(std::to_string(count - 1) + "/5"));
    // The opponent just beaten there now stands below this club.
    const minigames::MiniGame* before = &game();
    std::shared_ptr<Team> beaten;
    // Looks for the beaten club among the opponents that this device was given, by id, since the
    // challenge must be played against the object that the screen offered.
    for (const auto& shown : ladder.opponents)
        if (shown->teamId == rung["teamId"].text())
            beaten = shown;
    ASSERT_TRUE(beaten);
    firstTeam().cmatches->playChallenge(beaten);
    EXPECT_TRUE(advanceUntil([&] { return shows("The ranking has changed. Pick another opponent!"); }, 5000));
    EXPECT_FALSE(shows("Error"));
    EXPECT_TRUE(notRebooted(before));
    // Compared with what the server said right after the match there: the refused challenge has
    // changed neither the rank nor the number of attempts left.
    EXPECT_EQ(firstTeam().team->testMatchRanking, after["testMatchRanking"].toInt());
    EXPECT_EQ(firstTeam().team->testMatchCount, after["testMatchCount"].toInt());
}

TEST_F(TwoDevicesJourney, WhatAnotherDeviceDidInTheGuildIsToldInTheGamesWordsAndReadAgain)
{
    startBoth();
    // Pays for the guild and leaves something over, so that the founding below cannot fail for
    // lack of money.
    grant({.money = Data::current().guildCreationPrice + 1000.0});
    ASSERT_TRUE(await(cmain().cguilds->create({.name = "Eagles", .country = "FR"})).resolved());
    test::TestClient bob(server.url());
    // A second member is needed for two of the rows: his ask is what both devices give to, and he
    // is the one who gets kicked.
    bob.call("POST /guilds/join", {{"guildId", me().guild->guildId}});
    await(ccity().csync->resync());
    ASSERT_TRUE(me().guild->getMember(bob.id()));
    const Record askMoney{{"id", 0}, {"type", Data::guildDonationType}, {"m", "money"}};
    const auto bobsAsk = [&] { return askOf(bob.id()); };
    // Uses the fixture's row type, yet `told` holds the key of a text here and not the text
    // itself. That is why these rows have a loop of their own instead of going through `play`.
    const Case cases[] = {
        {"money asked of the guild there, then here", [&] { other->call("POST /chats", askMoney); },
         [&] { cmain().cguilds->chatAskMoney(); }, "lib.error.guild.askTooSoon",
         [&] { return me().guildAskTime > TimeUtils::now(); }},
        {"a member's request given to there, then here",
         [&] {
             bob.call("POST /chats", askMoney);
             // The chat is read here before the other device gives, so that this one still shows
             // the request as open when it gives in turn.
             await(cmain().cguilds->guildChat->load());
             ASSERT_TRUE(bobsAsk());
             other->call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", bobsAsk()->id}});
         },
         [&] { cmain().cguilds->chatGive(*bobsAsk()); }, "lib.error.guild.giveTooSoon",
         [&] { return bobsAsk()->m["waitTime"].numberOr(0) > TimeUtils::now(); }},
        {"a member kicked there, then given a title here",
         [&] {
             other->call("POST /guilds/rights", {{"memberId", bob.id()}, {"rights", -1}});
         },
         [&] { cmain().cguilds->memberSetRights(bob.id(), 1); }, "lib.error.guild.unknownPlayer",
         [&] { return !me().guild->getMember(bob.id()); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const minigames::MiniGame* before = &game();
        row.there();
        row.here();
        advance(3000);
        // Translated here because the rows name the texts by key.
        EXPECT_TRUE(shows(cmain().gxlang->t(row.told)));
        EXPECT_TRUE(shows("Your club has changed"));
        EXPECT_FALSE(shows("Error"));
        screenshot("two-devices-guild-refusal");
        EXPECT_TRUE(row.mended());
        EXPECT_TRUE(notRebooted(before));
        tapNamed("accept");
        advance(10000);
    }
}

/// Whether the club is read again here while its name is asked for.
struct NamedThereJourney : TwoDevicesJourney, testing::WithParamInterface<bool> {};

// "Start the season" asks a new club for its free first name, which the other device gives meanwhile: before the club
// is read again here, or after. The club keeps the name given there, no gems are asked for, and the league opens.
TEST_P(NamedThereJourney, AClubNamedThereWhileItsNameIsAskedForHereKeepsThatNameAndStartsTheSeason)
{
    startBoth();
    const minigames::MiniGame* before = &game();
    cmain().vcmenu->showHome();
    advance(1000);
    // The club has no name of its own yet, so this button asks for one before it opens the league.
    // The field found below belongs to that question.
    tapNamed("playMatch");
    ASSERT_TRUE(advanceUntil([&] { return find("pseudo"); }, 3000));
    other->call("POST /member", {{"pseudo", "Northern Lights"}, {"country", "NO"}});
    // The two cases differ in what the dialog knows when it is answered: after the resync this
    // device has already learned that the free name is gone, without it the server's answer is the
    // first to say so.
    if (GetParam())
        await(ccity().csync->resync());
    get<ui::Input>("pseudo").setText("Harbour Town");
    tapNamed("ok");
    advance(1000);
    // A further name costs gems, so asking for the price here would mean that the player's answer
    // was taken for a second renaming.
    EXPECT_FALSE(find<VSpendConfirm>());
    EXPECT_TRUE(advanceUntil([&] { return find("leaguePage"); }, 5000));
    screenshot(GetParam() ? "two-devices-named-there-read" : "two-devices-named-there");
    EXPECT_EQ(me().pseudo, "Northern Lights");
    EXPECT_EQ(me().team->name, "Northern Lights");
    // A price above zero shows that this device now counts the free name as used, although it was
    // not the one to use it.
    EXPECT_GT(me().premiumChangePseudo, 0U);
    EXPECT_EQ(me().premium(), other->call("POST /load")["premium"].toNumber());
    EXPECT_TRUE(notRebooted(before));
}

INSTANTIATE_TEST_SUITE_P(, NamedThereJourney, testing::Bool());

// The rows go on from one another through `defense`, the value expected so far. Starting at 10,
// the first row would end at 13, the second would stay at 13 because the server refuses the whole
// batch, and the third would end at the team's cap.
TEST_F(TwoDevicesJourney, ABatchKeepsWhatTheServerTookAndUndoesOnlyWhatItRefused)
{
    startBoth();
    const std::string trained = firstTeam().team->players.front()->playerId;
    const std::string sold = substitute()->playerId;
    int defense = firstTeam().team->getPlayer(trained)->defense;
    struct Case {
        const char* what;
        std::function<void()> there;
        const char* told;
        /// The first player's defence that the device shows after his three trainings, from the one before them.
        std::function<int(int)> after;
    };
    // The highest rating that the team may train to. The third row puts the player there on the
    // server while this device is still three trainings behind.
    const int cap = static_cast<int>(firstTeam().team->caracMax);
    const Case cases[] = {
        {"one of the batch sold there",
         [&] {
             other->call("POST /players/sell", {{"playerId", sold}});
         },
         "This player isn't in your team.", [](int before) { return before + 3; }},
        {"the points spent there",
         [&] {
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::TRAINING, 0);
             });
         },
         "Your club can't afford this yet.", [](int before) { return before; }},
        {"the rating trained to the cap there",
         [&] {
             server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).player(std::stoll(trained))->defense = cap;
             });
         },
         "This rating is at your team's limit.", [&](int) { return cap; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        grant({.trainingPoints = 500});
        const minigames::MiniGame* before = &game();
        // Four trainings go into one batch: three for the first player and one for the last of the
        // squad. In the first row that last one is sold there, so the server refuses a part of the
        // batch and takes the rest.
        for (int i = 0; i < 3; ++i)
            await(firstTeam().ctraining->train(firstTeam().team->getPlayer(trained), Player::Attribute::defense));
        await(firstTeam().ctraining->train(substitute(), Player::Attribute::attack));
        // The trainings show here before the batch has left. Without this the check after the
        // refusal could not tell an undone training from one that was not made.
        ASSERT_EQ(firstTeam().team->getPlayer(trained)->defense, defense + 3);
        // Before the batch leaves.
        row.there();
        advance(5000);
        EXPECT_TRUE(shows(row.told));
        EXPECT_FALSE(shows("Error"));
        EXPECT_TRUE(notRebooted(before));
        defense = row.after(defense);
        EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense);
        advance(10000);
        // The new game reads the club from the server, so the same value after it shows that the
        // server holds what the screen showed.
        restart();
        EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense);
    }
    EXPECT_FALSE(firstTeam().team->getPlayer(sold));
}

TEST_F(TwoDevicesJourney, AChangeMadeOnAnotherDeviceShowsHereWithinAPoll)
{
    startBoth();
    const std::string guildId = other->call("GET /guilds/find")["list"].at(0)["guildId"].text();
    const std::string first = firstTeam().team->players.at(0)->playerId;
    const std::string second = firstTeam().team->players.at(1)->playerId;
    // Another club, needed to overbid the one that both devices play.
    test::TestClient rival(server.url());
    const Value lot = other->call("GET /auctions")["list"].at(0);
    const auto points = [&] { return other->call("POST /load")["city"]["recruiterPoints"].toNumber(); };
    // Captures with an initialiser are evaluated while the table is built: the upgrade's row
    // remembers the stadium object as it was before anything happened, and asks that the same
    // object be updated and not replaced.
    const Followed cases[] = {
        {"a guild joined",
         [&] {
             other->call("POST /guilds/join", {{"guildId", guildId}});
         },
         [&] { return me().guild && me().guild->guildId == guildId; }},
        {"the guild left", [&] { other->call("POST /guilds/leave"); }, [&] { return !me().guild; }},
        // Of the stadium that the city shows, and that a selection or a step of the tutorial may hold.
        {"an upgrade",
         [&] {
             other->call("POST /buildings", {{"buildingId", idOf("main")}});
         },
         [&, stadium = building("main")] { return building("main") == stadium && stadium->isUpgrading(); }},
        {"a swap",
         [&] {
             other->call("POST /players/swap", {{"playerId1", first}, {"playerId2", second}});
         },
         [&] { return firstTeam().team->players.at(0)->playerId == second; }},
        {"a formation",
         [&] {
             other->call("POST /strategies",
                         {{"name", firstTeam().team->strategy->name},
                          {"strategy", R"({"formation": "5-4-1", "passSpeed": 0.5, "dribbleRate": 0.5,
                                           "kickDistance": 0.5, "markingRange": 0.5})"}});
         },
         [&] { return firstTeam().team->strategy->formation == "5-4-1"; }},
        {"a bid there",
         [&] {
             // The bid holds the club's points back, which puts the balance below the 100 it
             // started with. The server's number is read in the check as well, so both sides must
             // have moved.
             other->call("POST /auctions", {{"auctionId", lot["auctionId"]}, {"value", lot["value"].toInt() + 5}});
         },
         [&] { return city().recruiterPoints() == points() && points() < 100; }},
        {"the one training ground built there, which the shop no longer offers",
         [&] {
             other->call("PUT /buildings",
                         {{"type", DataBuildings::TRAINING}, {"position", ccity().cbuildings->getFreePosition()}});
         },
         [&] {
             // The club may have one training ground, so building it there shortens the list that
             // the shop offers. The badge is compared with a fresh count of that list, which fails
             // if the building came but the badge was not counted again.
             const auto& badge = *cmain().vcui->vui->shopNotif;
             const auto offered = ccity().cbuildings->getAvailableBuildingTypes().size();
             return building(DataBuildings::TRAINING) && badge.label->text() == std::to_string(offered);
         }},
        {"that bid overbid by another club",
         [&] {
             // Bids 15 more than the other device did. The points held for the lower bid return to
             // the club, so the balance must be back at 100 here without any action of this club.
             rival.call("POST /auctions", {{"auctionId", lot["auctionId"]}, {"value", lot["value"].toInt() + 20}});
         },
         [&] { return city().recruiterPoints() == points() && points() == 100; }},
        // The free name taken there: the next one here costs what the server asks.
        {"the club named there",
         [&] {
             other->call("POST /member", {{"pseudo", "Alpha FC"}, {"country", "DE"}});
         },
         [&] {
             const Value club = other->call("POST /load");
             return me().pseudo == "Alpha FC" && me().country == "DE" && me().premiumChangePseudo > 0 &&
                    me().premiumChangePseudo == club["premiumChangePseudo"].toNumber();
         }},
    };
    for (const Followed& row : cases) {
        SCOPED_TRACE(row.what);
        row.there();
        // Makes sure that the row changes something: a condition that already held before the poll
        // would pass without showing that any news was followed.
        EXPECT_FALSE(row.shown());
        advance(Data::pollingDefault * 1000 + 2000);
        EXPECT_TRUE(row.shown());
    }
}

TEST_F(TwoDevicesJourney, WhatEndedThereEndsHereWhenTheClubIsReadAgain)
{
    startBoth();
    using Edit = std::function<void(server::World&, server::Member&, server::Squad&)>;
    // What the rows share is a value that the server leaves out of its answer once it is back to
    // none. Reading the club must then clear it here, as a missing field would otherwise keep the
    // old value alive.
    struct Case {
        const char* what;
        Edit begin;
        /// Brings the server's value back to none, which the club that it sends leaves out.
        Edit end;
        /// Whether this device still shows what has ended.
        std::function<bool()> shown;
    };
    const double later = TimeUtils::HOUR;
    const Case cases[] = {
        {"the junior recruit wait",
         [&](server::World& world, server::Member&, server::Squad& squad) { squad.recruitTime = world.now + later; },
         [](server::World&, server::Member&, server::Squad& squad) { squad.recruitTime = 0; },
         [&] { return firstTeam().team->juniorRecruitDelay() > 0; }},
        {"the wait for the next attempt at a live match",
         [&](server::World& world, server::Member&, server::Squad& squad) {
             // The wait counts only for a team that has used up its attempts, so both are set.
             // Filling the attempts up again is what ends it, with the time left as it was.
             squad.attempts = 0;
             squad.nextAttemptTime = world.now + later;
         },
         [](server::World&, server::Member&, server::Squad& squad) { squad.attempts = server::Squad::maxAttempts; },
         [&] { return firstTeam().team->juniorNextMatchDelay() > 0; }},
        {"the guild's wait before the next donation asked",
         [&](server::World& world, server::Member& member, server::Squad&) {
             server::Fellow::of(world, member.id).askTime = world.now + later;
         },
         [](server::World& world, server::Member& member, server::Squad&) {
             server::Fellow::of(world, member.id).askTime = 0;
         },
         [&] { return me().guildAskTime > TimeUtils::now2(); }},
        {"the cup",
         [](server::World& world, server::Member&, server::Squad& squad) { server::Cups::enter(world, squad, 2); },
         [](server::World&, server::Member&, server::Squad& squad) { squad.cupId = 0; },
         [&] { return firstTeam().team->hcup != nullptr; }},
    };
    // As another device's change does, the server tells this one to read the club again.
    const auto there = [&](const Edit& edit) {
        // The edit and its announcement go into the same call. Without the push the server's
        // member would change and this device would have no reason to read the club again.
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            edit(world, member, world.get<server::Squad>(member.id));
            server::push(world, member.id, "club");
        });
        advance(Data::pollingDefault * 1000 + 2000);
    };
    std::shared_ptr<Tournament> left;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const minigames::MiniGame* before = &game();
        there(row.begin);
        // Fatal, since the check after the end would hold for any row that had not begun to show
        // in the first place.
        ASSERT_TRUE(row.shown());
        // Overwritten by each row, so after the loop it holds what the last one found, the cup.
        // That row has to stay last for the checks below.
        left = firstTeam().team->hcup;
        there(row.end);
        EXPECT_FALSE(row.shown());
        EXPECT_TRUE(notRebooted(before));
    }
    // The cup that has gone, the last row's, plays none of its fixtures here.
    ASSERT_TRUE(left);
    ASSERT_FALSE(left->matches.empty());
    // Long enough for fixtures of a cup that was still followed to be played. The pointer kept in
    // `left` holds the tournament in memory, so its matches can be examined after the club has
    // dropped it.
    advance(2 * TimeUtils::HOUR);
    EXPECT_FALSE(firstTeam().team->hcup);
    EXPECT_TRUE(std::ranges::none_of(left->matches, &Match::completed));
    EXPECT_FALSE(shows("Error"));
}

TEST_F(TwoDevicesJourney, ARungTakenMeanwhileByAnotherClubIsToldAsTheRankingThatHasChanged)
{
    // The ladder is every club's: another one may take the rung of the opponent shown here, and this club has not
    // changed.
    startBoth();
    const Ladder ladder = await(firstTeam().cmatches->getChallenges()).value();
    test::TestClient rival(server.url());
    const Value rungs = rival.call("GET /matchs/challenges");
    std::shared_ptr<Team> opponent;
    // Finds the first opponent shown here who stands above the rival, which means a smaller
    // ranking number. A rival at rung 120 who beats the club at 118 takes that place, while a win
    // over one below him would change nothing. The test on `opponent` keeps the loops from playing
    // a second match once one is found.
    for (const auto& shown : ladder.opponents)
        for (const Value& rung : rungs["opponents"].list())
            if (!opponent && rung["teamId"].text() == shown->teamId &&
                rung["testMatchRanking"].toNumber() < rungs["testMatchRanking"].toNumber()) {
                opponent = shown;
                rival.call("POST /matchs/challenges/end", {{"teamId", rung["teamId"]},
                                                           {"position", rung["testMatchRanking"]},
                                                           {"match", R"({"scoreDom": 1, "scoreExt": 0})"}});
            }
    ASSERT_TRUE(opponent);
    const int count = firstTeam().team->testMatchCount;
    const minigames::MiniGame* before = &game();
    firstTeam().cmatches->playChallenge(opponent);
    EXPECT_TRUE(advanceUntil([&] { return shows("The ranking has changed. Pick another opponent!"); }, 5000));
    // The club itself has not changed, so the general title of the two-device refusals would
    // mislead the player here.
    EXPECT_FALSE(shows("Your club has changed"));
    EXPECT_FALSE(shows("Error"));
    // A challenge refused because of someone else's move must not use up an attempt.
    EXPECT_EQ(firstTeam().team->testMatchCount, count);
    EXPECT_TRUE(notRebooted(before));
}

TEST_F(TwoDevicesJourney, TheBankIsNoLongerSaidFullOnceAnotherDeviceHasSpentFromIt)
{
    startBoth();
    cmain().tutorial->complete("help");
    cmain().vcui->showStadium();
    // Filled exactly to the bank's capacity, on the server, and read here afterwards. The two
    // seconds below give the town time to show its notice.
    server.editMember(me().memberId, [](server::World&, server::Member& member) {
        member.city.setBalance(Currency::MONEY, member.city.moneyMax());
    });
    await(ccity().csync->resync());
    advance(2000);
    const auto saidFull = [&] {
        return std::ranges::any_of(shown(),
                                   [](const scene::DisplayObject* object) { return object->name == "bankFull"; });
    };
    ASSERT_TRUE(saidFull());
    other->call("POST /buildings", {{"buildingId", idOf("main")}});
    advance(Data::pollingDefault * 1000 + 2000);
    // Shows that the price paid there has arrived here. Otherwise the missing notice could not be
    // put down to the money spent.
    ASSERT_LT(city().money(), city().moneyMax());
    EXPECT_FALSE(saidFull());
}

// The home shows the next match, or the start of the season, while the other device starts the season, plays the
// fixture or renames the club: within a poll it shows what the club has now, and its button leads to it.
TEST_F(TwoDevicesJourney, TheHomeFollowsWhatAnotherDeviceDidToTheSeasonAndTheClub)
{
    startBoth();
    // Gives the club its name before the test begins, as a nameless one would be asked for it when
    // the season starts. It is also the name that the last row expects to vanish.
    other->call("POST /member", {{"pseudo", "Harbour Town"}, {"country", "NO"}});
    await(ccity().csync->resync());
    cmain().vcmenu->showHome();
    advance(1000);
    const auto label = [&] { return get<ui::Button>("playMatch").textLabel(); };
    const std::string start = cmain().gxlang->t("leagues.actions.start");
    ASSERT_EQ(label(), start);
    // Null while the club has no league, and again when the league has no fixture left. It reads
    // the club at each call, so it follows a league that was read anew.
    const auto next = [&] {
        return me().team->league ? me().team->league->getNextMatch(me().team.get()) : std::shared_ptr<Match>();
    };
    std::string played;
    const Followed rows[] = {
        {"the season started there", [&] { other->call("GET /league"); },
         [&] {
             // The match on the page is compared by identity with the club's own. A page that kept
             // the object from before the reading would fail even if it showed the same two clubs.
             const auto home = cmain().cui->findView<VHome>();
             return me().team->league && label() != start && home && home->match() == next();
         }},
        {"the next fixture played there",
         [&] {
             const auto match = next();
             ASSERT_TRUE(match);
             played = match->matchId;
             const bool home = match->domTeamId == me().team->teamId;
             other->call("POST /league/matchs/start", {{"matchId", played}});
             const Value::List score{
                 Record{{"matchId", played}, {"scoreDom", home ? 3 : 0}, {"scoreExt", home ? 0 : 3}}};
             other->call("POST /league/matchs", {{"matchs", Json::stringify(score)}});
         },
         [&] {
             const auto home = cmain().cui->findView<VHome>();
             return next() && next()->matchId != played && home && home->match() == next();
         }},
        {"the club renamed there",
         [&] {
             // The free name was used at the start of the test, so this one has to be paid for.
             server.editMember(me().memberId, [](server::World&, server::Member& member) { member.premium = 1000; });
             other->call("POST /member", {{"pseudo", "Northern Lights"}, {"country", "NO"}});
         },
         [&] { return shows("Northern Lights") && !shows("Harbour Town"); }},
    };
    for (const Followed& row : rows)
        expectFollowed(row, "two-devices-home");
    // Its button leads to the league, whose own plays the fixture that is next.
    ASSERT_TRUE(next());
    // Built before the match begins, since the next fixture may be another one afterwards. It is
    // the part of the request's body that names the fixture, and is searched for in the log below.
    const std::string kickOff = R"("matchId":")" + next()->matchId + R"(","force":false)";
    tapNamed("playMatch");
    ASSERT_TRUE(advanceUntil([&] { return find("leaguePage"); }, 5000));
    advance(1000);
    // The same button name on another page: the first tap was on the home's button, which opens
    // the league, and this one is on the league's own, which starts the match.
    tapNamed("playMatch");
    ASSERT_TRUE(advanceUntil([&] { return find("canvas"); }, 10000));
    EXPECT_TRUE(logged(kickOff));
    EXPECT_FALSE(shows("This match can no longer be played."));
}

/// In each language, as the page's texts carry the members' number.
struct GuildPageOnTwoDevices : TwoDevicesJourney, testing::WithParamInterface<const char*> {};

TEST_P(GuildPageOnTwoDevices, FollowsTheGuildJoinedOrLeftThere)
{
    startBoth({.language = GetParam()});
    const std::string guildId = other->call("GET /guilds/find")["list"].at(0)["guildId"].text();
    await(cmain().vcguild->showGuild(await(cmain().cguilds->load(guildId)).value()));
    advance(500);
    // Goes through the objects that are visible and compares names, so a button that is on the
    // page but hidden does not count as offered.
    const auto offers = [&](std::string_view button) {
        return std::ranges::any_of(shown(), [&](const scene::DisplayObject* object) { return object->name == button; });
    };
    struct Case {
        const char* what;
        const char* path;
        bool member;
    };
    for (const Case& row :
         {Case{"joined there", "POST /guilds/join", true}, Case{"left there", "POST /guilds/leave", false}}) {
        SCOPED_TRACE(row.what);
        // Before the change the page must offer the opposite. The second row relies on the first
        // for this, as the club can only leave the guild that it has just joined.
        ASSERT_NE(offers("leaveGuild"), row.member);
        other->call(row.path, {{"guildId", guildId}});
        advance(Data::pollingDefault * 1000 + 2000);
        ASSERT_EQ(me().guild != nullptr, row.member);
        EXPECT_EQ(offers("leaveGuild"), row.member);
        EXPECT_EQ(offers("joinGuild"), !row.member);
        // The page counts and lists the members as the guild now has them.
        const Value guild = other->call("GET /guilds", {{"guildId", guildId}});
        // Looks for the number between the colon and the slash, as in ": 12/", which holds
        // whatever words the language puts around it.
        EXPECT_TRUE(shows(": " + guild["membersTotal"].toText() + "/")) << "the members as counted before";
        EXPECT_EQ(shows(me().pseudo), row.member) << "the player listed as he was";
        screenshot(std::string(row.member ? "guild-joined-there-" : "guild-left-there-") + GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(, GuildPageOnTwoDevices, testing::Values("en", "de", "fa"));

TEST_F(TwoDevicesJourney, TheGuildsPageOffersNoEntryOnceAnotherGuildIsFoundedThere)
{
    startBoth();
    const std::string guildId = other->call("GET /guilds/find")["list"].at(0)["guildId"].text();
    await(cmain().vcguild->showGuild(await(cmain().cguilds->load(guildId)).value()));
    advance(500);
    ASSERT_TRUE(find("joinGuild"));
    // The money for the founding is given on the server alone. The other device pays with it, so
    // this one need not know.
    server.editMember(me().memberId, [](server::World&, server::Member& member) {
        member.city.setBalance(Currency::MONEY, Data::current().guildCreationPrice + 1000.0);
    });
    other->call("PUT /guilds", {{"name", "Falcons"}, {"description", "Founded on the phone."}, {"country", "NO"}});
    advance(Data::pollingDefault * 1000 + 2000);
    ASSERT_TRUE(me().guild);
    EXPECT_EQ(me().guild->name, "Falcons");
    // The page still shows the guild that it was opened for. A member of another guild can neither
    // join it, nor ask to, nor leave it, so none of the three buttons may stay.
    EXPECT_FALSE(find("joinGuild"));
    EXPECT_FALSE(find("requestGuild"));
    EXPECT_FALSE(find("leaveGuild"));
    EXPECT_FALSE(shows("Error"));
}

// The page of the founder's own guild is open here while the other device kicks a member, gives to another's ask,
// writes in the chat or describes the guild anew: within a poll the page and the chat show what the guild has now.
TEST_F(TwoDevicesJourney, TheGuildsPageAndChatFollowWhatAnotherDeviceDidInTheGuild)
{
    startBoth();
    grant({.money = Data::current().guildCreationPrice + 1000.0});
    ASSERT_TRUE(await(cmain().cguilds->create({.name = "Eagles", .country = "FR"})).resolved());
    // Three members with different parts: one asks and is given to there, one is kicked, and one
    // asks and is given to here.
    test::TestClient bob(server.url()), carl(server.url()), dave(server.url());
    for (test::TestClient* member : {&bob, &carl, &dave})
        member->call("POST /guilds/join", {{"guildId", me().guild->guildId}});
    for (test::TestClient* member : {&bob, &dave})
        member->call("POST /chats", {{"id", 0}, {"type", Data::guildDonationType}, {"m", "money"}});
    // Reads the guild with its new members before the page is opened, so that the page starts from
    // the state that the first row changes.
    await(ccity().csync->resync());
    await(cmain().vcguild->showGuild(me().guild));
    tapNamed("chatHandle");
    advance(3000);
    ASSERT_TRUE(askOf(bob.id()) && askOf(dave.id()));
    // What the page lists, away from the chat, which tells of the members too.
    const auto listed = [&](const std::string& text) {
        // Asks for a text of exactly this wording inside the page, so that a chat line which
        // mentions the member is not taken for his entry in the list.
        return std::ranges::any_of(shownTexts(&get("guild")), [&](const std::string& shown) { return shown == text; });
    };
    // The number of gifts that the page shows for this member, or -1 when the page, its guild or
    // the member is missing, which matches none of the expected counts.
    const auto sentByMe = [&] {
        const auto page = cmain().cui->findView<VGuild>();
        const auto member = page && page->guild() ? page->guild()->getMember(me().memberId) : nullptr;
        return member ? member->sent : -1;
    };
    const auto membersThere = [&] {
        return other->call("GET /guilds", {{"guildId", me().guild->guildId}})["membersTotal"].toText();
    };
    // Makes sure that the member is listed before he is kicked, or his absence later would mean
    // nothing.
    ASSERT_TRUE(listed("guest_" + carl.id()));
    // The gifts add up over the rows: one after the gift made there, two after the one made here.
    // Swapping these two rows would break both counts.
    const Followed rows[] = {
        {"a member kicked there",
         [&] {
             other->call("POST /guilds/rights", {{"memberId", carl.id()}, {"rights", -1}});
         },
         [&] { return !listed("guest_" + carl.id()) && shows(": " + membersThere() + "/"); }},
        // The members' gifts, which the page counts, are told by the chat alone.
        {"a gift given there",
         [&] {
             other->call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", askOf(bob.id())->id}});
         },
         [&] { return askOf(bob.id())->m["nb"] == 1 && sentByMe() == 1; }},
        {"a gift given here, as the page shows", [&] { await(cmain().cguilds->chatGive(*askOf(dave.id()))); },
         [&] {
             // After both gifts no ask is left to give to, so no enabled button of that name may
             // remain anywhere on screen.
             return askOf(dave.id())->m["nb"] == 1 && sentByMe() == 2 &&
                    std::ranges::none_of(shown(), [](const scene::DisplayObject* object) {
                        const auto* give = dynamic_cast<const ui::Button*>(object);
                        return give && give->name == "give" && give->enabled();
                    });
         }},
        {"a message written there",
         [&] {
             other->call("POST /chats", {{"id", 0}, {"m", "Written on the phone"}});
         },
         [&] { return shows("Written on the phone"); }},
        {"the guild described anew there",
         [&] {
             other->call("POST /guilds", {{"name", "Eagles"}, {"description", "We fly high."}, {"country", "FR"}});
         },
         [&] { return shows("We fly high."); }},
    };
    for (const Followed& row : rows) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the row's index, and each row gets a picture of its own.
        expectFollowed(row, "two-devices-guild-page-" + std::to_string(&row - rows));
        EXPECT_TRUE(find("guild"));
    }
}

TEST_F(TwoDevicesJourney, TheRemindersFollowTheWorksAndAttemptsThatAnotherDeviceChanged)
{
    startBoth();
    // Rounds to the nearest minute, as a reminder is planned in whole minutes: 90 seconds count as
    // 2. An empty value counts as 0.
    const auto minutes = [](std::optional<double> left) { return std::lround(left.value_or(0) / TimeUtils::MINUTE); };
    // Hides the fixture's row type. The order is the reverse of that one: the part played here
    // comes first and the other device follows.
    struct Case {
        const char* what;
        std::function<void()> here;
        std::function<void()> there;
        const char* reminder;
        /// The minutes until it, when it is planned.
        std::function<std::optional<long>()> expected;
    };
    const Case cases[] = {
        {"an upgrade begun here, given up there",
         [&] {
             // Waits until the reminder is planned, since the row is about taking it back once the
             // work has been given up there.
             await(ccity().cbuildings->upgrade(building("main")));
             advance(5000);
             ASSERT_TRUE(reminders().contains("building"));
         },
         [&] {
             other->call("POST /buildings/cancel", {{"buildingId", idOf("main")}});
         },
         "building", [] { return std::nullopt; }},
        {"an upgrade begun there", [] {},
         [&] {
             other->call("POST /buildings", {{"buildingId", idOf("main")}});
         },
         "building", [&] { return minutes(building("main")->remainingTime()); }},
        {"a junior fixture started there",
         [&] {
             // Juniors of a level whose attempts are worth a reminder.
             server.editMember(me().memberId, [](server::World& world, server::Member& member) {
                 // The edit goes to the junior squad. The reading that follows makes the level
                 // known here, and the assertion after it shows that no reminder is planned before
                 // the fixture starts.
                 world.get<server::Squad>(member.juniorId).team->leagueLevel = 3;
             });
             await(ccity().csync->resync());
             ASSERT_FALSE(reminders().contains("juniorMatchsFull"));
         },
         [&] {
             other->call("POST /league/matchs/start",
                         {{"matchId", juniorTeam().team->league->getNextMatch(juniorTeam().team.get())->matchId},
                          {"junior", true}});
         },
         "juniorMatchsFull", [&] { return minutes(juniorTeam().team->juniorNextMatchDelay()); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.here();
        row.there();
        advance(Data::pollingDefault * 1000 + 2000);
        const auto planned = reminders();
        // An absent reminder becomes an empty value, so one comparison covers both a reminder that
        // must have gone and one due at a given minute. Both sides are taken without the clock
        // moving in between.
        EXPECT_EQ(planned.contains(row.reminder) ? std::optional(planned.at(row.reminder)) : std::nullopt,
                  row.expected());
    }
}

TEST_F(TwoDevicesJourney, ASliderMovedHereKeepsTheFormationChosenThere)
{
    startBoth();
    const auto strategyThere = [&] { return other->call("POST /load")["team"]["strategy"]; };
    // Sends the sliders too, all at 0.5. A pass speed of 0.5 at the end would therefore mean that
    // the whole strategy from there had replaced the value set here.
    const auto formationThere = [&](const char* formation) {
        other->call("POST /strategies", {{"name", firstTeam().team->strategy->name},
                                         {"strategy", fmt::format(R"({{"formation": "{}", "passSpeed": 0.5,
                                             "dribbleRate": 0.5, "kickDistance": 0.5, "markingRange": 0.5}})",
                                                                  formation)}});
    };
    struct Case {
        const char* what;
        const char* formation;
        double passSpeed;
        /// Milliseconds between the slider and the formation chosen there: within the save's wait, the club is read
        /// again while the slider's value waits to leave.
        int before;
    };
    // The two rows use different formations and speeds, 5-4-1 with 0.8 and then 3-4-3 with 0.2, so
    // what the first has stored cannot satisfy the second.
    const Case cases[] = {{"before this device hears of the formation", "5-4-1", 0.8, 0},
                          {"while the club is read again", "3-4-3", 0.2, 1000}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, row.passSpeed);
        advance(row.before);
        formationThere(row.formation);
        // The reading brings a club with the other formation and the old speed while the slider's
        // value is still waiting. The value must outlast it.
        if (row.before > 0)
            await(ccity().csync->resync());
        advance(5000);
        // Both halves must be on the server: the formation chosen there and the speed set here.
        // Saving the strategy whole from here would have put the old formation back.
        EXPECT_EQ(strategyThere()["formation"].text(), row.formation);
        EXPECT_DOUBLE_EQ(strategyThere()["passSpeed"].toNumber(), row.passSpeed);
        advance(Data::pollingDefault * 1000 + 2000);
        EXPECT_EQ(firstTeam().team->strategy->formation, row.formation);
        EXPECT_DOUBLE_EQ(firstTeam().team->strategy->passSpeed, row.passSpeed);
    }
}

TEST_F(TwoDevicesJourney, WhatIsDoneWhileTheClubIsReadAgainStays)
{
    // Has to exist before the game starts, because the game is given its address as host. The
    // other client goes to the server directly and is not slowed down.
    test::SlowLink link{*this};
    startBoth({.host = link.url()});
    grant({.trainingPoints = 500});
    // Taken before the first reading, which may bring new player objects. The rows therefore look
    // the player up again by his id when they check him.
    const auto player = firstTeam().team->players.front();
    const std::string sold = substitute()->playerId;
    const int defense = player->defense;
    const auto serverTeam = [&] { return other->call("POST /load")["team"]["players"]; };
    const std::string second = firstTeam().team->players.at(1)->playerId;
    struct Case {
        const char* what;
        std::function<void()> here;
        std::function<bool()> shown;
        std::function<bool()> taken;
    };
    // The order counts: the training's check takes the trained player to be first on the server,
    // and the swap in the next row moves him away from there.
    const Case cases[] = {
        {"a training, which waits for its batch",
         [&] { firstTeam().ctraining->train(player, Player::Attribute::defense); },
         [&] { return firstTeam().team->getPlayer(player->playerId)->defense == defense + 1; },
         [&] { return serverTeam().at(0)["defense"].toInt() == defense + 1; }},
        {"a swap, which leaves at once",
         [&] { firstTeam().swap(firstTeam().team->players.at(0), firstTeam().team->players.at(1)); },
         [&] { return firstTeam().team->players.at(0)->playerId == second; },
         [&] { return serverTeam().at(0)["playerId"].text() == second; }},
        {"a formation, which waits for its save", [&] { firstTeam().cstrategy->formation("5-4-1"); },
         [&] { return firstTeam().team->strategy->formation == "5-4-1"; },
         [&] { return other->call("POST /load")["team"]["strategy"]["formation"].text() == "5-4-1"; }},
        {"an upgrade, which leaves at once", [&] { ccity().cbuildings->upgrade(building("main")); },
         [&] { return building("main")->isUpgrading(); },
         [&] {
             const Value club = other->call("POST /load");
             return std::ranges::any_of(club["city"]["buildings"].list(), [](const Value& built) {
                 // The server sends this time as a number while a work is running, which is what
                 // tells an upgrade in progress from a stadium at rest.
                 return built["type"].text() == "main" && built["buildingTime"].isNumber();
             });
         }},
        {"a sale, which leaves at once", [&] { firstTeam().sell(substitute()); },
         [&] { return !firstTeam().team->getPlayer(sold); },
         [&] {
             return std::ranges::none_of(serverTeam().list(),
                                         [&](const Value& player) { return player["playerId"].text() == sold; });
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // From here the answers are held back, so the reading that starts next carries the club as
        // it was before the row's action.
        link.slowDown();
        const Promise<> reading = ccity().csync->resync();
        // Applied at once, while the club that the server had before it is on its way.
        row.here();
        advance(1000);
        ASSERT_TRUE(row.shown());
        // Confirms that the old club has not arrived yet. If it had, the row would check an action
        // made after the reading instead of during it.
        ASSERT_FALSE(reading.completed());
        link.catchUp();
        // Checked as soon as the held answer is in, before any further request could repair the
        // screen: the old club must not hide the action even briefly.
        EXPECT_TRUE(row.shown());
        advance(5000);
        EXPECT_TRUE(row.taken());
        EXPECT_TRUE(row.shown());
    }
}

TEST_F(TwoDevicesJourney, ABatchThatReachesTheServerAfterTheGameStartedAgainShowsThere)
{
    // Switched off right away, so it passes everything on until the test names a path to spoil.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    // Starts this device alone, so there is no second client in this test. The server is read
    // through `editMember` instead.
    start({.host = network.url()});
    grant({.trainingPoints = 500});
    expectError("timeout");
    const auto player = firstTeam().team->players.front();
    const std::string trained = player->playerId;
    const int defense = player->defense;
    await(firstTeam().ctraining->train(player, Player::Attribute::defense));
    // The batch leaves as the game goes, and is still on its way when the next game has read the club.
    network.spoilPath("/rest/players/train", test::FaultyNetwork::Fault::held);
    // The training's answer is held on purpose. With the waiting left on, the clock would stand
    // still for it and the reboot would not get any further.
    waitsForAnswers = false;
    game().booter->reboot();
    advance(6000);
    waitsForAnswers = true;
    ASSERT_TRUE(awaitReady());
    // The new game has read the club without the training, as the batch has not reached the
    // server. What shows up later can only have come by the news.
    ASSERT_EQ(firstTeam().team->getPlayer(trained)->defense, defense);
    network.release();
    // Until the held batch has reached the server, which it does on the proxy's own thread.
    const auto takenThere = [&] {
        int there = 0;
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            there = world.get<server::Squad>(member.id).team->getPlayer(trained)->defense;
        });
        return there == defense + 1;
    };
    // Waits in real time, up to 500 times 10 milliseconds or five seconds, because the proxy's
    // thread does not follow the game's clock.
    for (int wait = 0; wait < 500 && !takenThere(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(takenThere());
    advance(Data::pollingDefault * 1000 + 2000);
    EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense + 1);
}

TEST_F(TwoDevicesJourney, WhatIsBoughtWithGemsWhileTheClubIsReadAgainPaysForWhatTheClubShows)
{
    // The offer to buy what is missing stands on the screen when the other device's change is heard of, and the club
    // read again brings the squad anew: what the purchase pays for is done to the player that the team shows.
    startBoth();
    const std::string first = firstTeam().team->players.front()->playerId;
    const std::string last = substitute()->playerId;
    // Looks the player up by id at each use, since the reading in the middle of a row replaces the
    // object that was tapped.
    const auto shownPlayer = [&](const std::string& id) { return firstTeam().team->getPlayer(id); };
    const auto playerThere = [&](const std::string& id) {
        const Value club = other->call("POST /load");
        for (const Value& player : club["team"]["players"].list())
            if (player["playerId"].text() == id)
                return player;
        return Value();
    };
    const int defense = shownPlayer(first)->defense;
    struct Case {
        const char* what;
        Currency::Kind kind;
        std::function<Promise<>()> tapped;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"a training", Currency::TRAINING,
         [&] { return firstTeam().ctraining->train(shownPlayer(first), Player::Attribute::defense); },
         [&] { return shownPlayer(first)->defense == defense + 1 && playerThere(first)["defense"] == defense + 1; }},
        {"a heal", Currency::HEALS, [&] { return firstTeam().cinfirmary->heal(shownPlayer(first)); },
         [&] { return !shownPlayer(first)->injured() && !playerThere(first)["injuryTime"].isNumber(); }},
        {"a sale at auction", Currency::RECRUITER, [&] { return firstTeam().cauctions->sell(shownPlayer(last)); },
         [&] { return !shownPlayer(last) && playerThere(last).isNothing(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            member.premium = 1000;
            // With nothing left of the currency, the action has to offer a purchase with gems
            // first. The injury set below serves the heal's row and is renewed in all of them.
            member.city.setBalance(row.kind, 0);
            world.get<server::Squad>(member.id).player(std::stoll(first))->injuryTime = world.now + TimeUtils::HOUR;
        });
        await(ccity().csync->resync());
        // Stays open while the offer is on screen, and must resolve once the purchase is
        // confirmed, although the squad was replaced in between.
        const Promise<> paid = row.tapped();
        advance(500);
        ASSERT_TRUE(find("confirm"));
        // The change that makes the club be read anew under the open question. It switches between
        // two formations, so it is a real change in each of the rows.
        ASSERT_TRUE(changeFormationThere());
        tapNamed("confirm");
        advance(5000);
        EXPECT_TRUE(paid.resolved());
        EXPECT_TRUE(row.done());
        const Value there = other->call("POST /load");
        // Both currencies are compared with the server: what was bought and what the action spent
        // must come to the same on both sides.
        EXPECT_EQ(city().balance(row.kind), there["city"][Currency::name(row.kind)].toNumber());
        EXPECT_EQ(me().premium(), there["premium"].toNumber());
        EXPECT_FALSE(shows("Error"));
    }
}

TEST_F(TwoDevicesJourney, WhatIsConfirmedOnAPlayersProfileWhileTheClubIsReadAgainIsDoneToThatPlayer)
{
    // The question stands on the player's profile when the other device's change is heard of, and the club read again
    // brings the squads anew: the answer is for the player that the profile shows, who is still in the team.
    startBoth();
    // Needed by the last row, which takes a junior into the first team.
    setBuildingLevel(DataBuildings::STRATEGY, 1);
    const auto playerThere = [&](const char* team, const std::string& id) {
        const Value club = other->call("POST /load");
        for (const Value& player : club[team]["players"].list())
            if (player["playerId"].text() == id)
                return true;
        return false;
    };
    struct Case {
        const char* action;
        bool junior;
        /// The team that he leaves, as the server names it.
        const char* from;
    };
    const Case cases[] = {
        {"sell", false, "team"},
        {"dismiss", true, "juniorTeam"},
        {"recruit", true, "juniorTeam"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.action);
        // The team that the player leaves, which for a recruit is the junior team and not the one
        // that gains him.
        CTeam& owner = row.junior ? juniorTeam() : firstTeam();
        const std::string id = owner.team->players.back()->playerId;
        (row.junior ? VCTeam::junior(cmain()) : VCTeam::first(cmain())).showPlayer(owner.team->players.back());
        advance(1000);
        tapNamed(row.action);
        advance(500);
        // The question must be open before the club is read again, or the row would not test an
        // answer given to an older squad.
        ASSERT_TRUE(find("accept"));
        ASSERT_TRUE(changeFormationThere());
        tapNamed("accept");
        advance(3000);
        EXPECT_FALSE(shows("This player isn't in your team."));
        // The player is looked up by the id noted before the reading, so the check cannot be met
        // by the loss of someone else.
        EXPECT_FALSE(owner.team->getPlayer(id));
        EXPECT_FALSE(playerThere(row.from, id));
        EXPECT_FALSE(shows("Error"));
    }
    // A card dragged onto another while the club is read again.
    const auto starter = firstTeam().team->players.front(), substitute = firstTeam().team->players.back();
    // Both pointers now belong to the squad of before. The assertion below makes sure of it, and
    // the swap then has to find the two players again in the new squad.
    await(ccity().csync->resync());
    ASSERT_NE(firstTeam().team->players.front(), starter) << "the squad was not brought anew";
    await(firstTeam().swap(substitute, starter));
    EXPECT_EQ(firstTeam().team->players.front()->playerId, substitute->playerId);
    EXPECT_EQ(other->call("POST /load")["team"]["players"].at(0)["playerId"].text(), substitute->playerId);
}

TEST_F(TwoDevicesJourney, ARebootSendsWhatWaitsAndStartsAgainThoughTheServerRefusesPartOfItForAnotherDevicesChange)
{
    // The error box of a fault that the game cannot mend reboots it with trainings and tactics waiting, which the
    // other device's change has overtaken: the server takes what it can, and the part that it refuses is no news for a
    // game that is going.
    startBoth();
    const std::string trained = firstTeam().team->players.front()->playerId;
    const std::string sold = substitute()->playerId;
    struct Case {
        const char* what;
        std::function<void()> there;
        /// The trainings of the first player that the server takes.
        int taken;
    };
    const Case cases[] = {
        {"one of the batch sold there",
         [&] {
             other->call("POST /players/sell", {{"playerId", sold}});
         },
         3},
        {"the points spent there",
         [&] {
             server.editMember(me().memberId, [](server::World&, server::Member& member) {
                 member.city.setBalance(Currency::TRAINING, 0);
             });
         },
         0},
    };
    // Lowered by 0.2 before each use, so the rows send about 0.7 and 0.5. As they differ, the
    // second row cannot pass on the value that the first one stored.
    double passSpeed = 0.9;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        grant({.trainingPoints = 500});
        const int defense = firstTeam().team->getPlayer(trained)->defense;
        for (int i = 0; i < 3; ++i)
            await(firstTeam().ctraining->train(firstTeam().team->getPlayer(trained), Player::Attribute::defense));
        await(firstTeam().ctraining->train(substitute(), Player::Attribute::attack));
        passSpeed -= 0.2;
        firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, passSpeed);
        row.there();
        // Counted before the error, so that the test can wait for the next start and then make
        // sure that there was exactly one.
        const int boots = bootCount();
        // An error that the game does not know, which brings up the error box. Closing it below is
        // what sets off the reboot, with the batch and the tactics still waiting to leave.
        game().errors->handleError(Err("unknownError"), {}, true);
        advance(500);
        tapNamed("close");
        bool warned = false;
        ASSERT_TRUE(advanceUntil(
            [&] {
                // Gathered at each step of the wait: a warning that came up and vanished with the
                // old game would not be seen by a look at the end.
                warned |= shows("Your club has changed");
                return bootCount() > boots;
            },
            10000))
            << "the reboot hangs";
        EXPECT_FALSE(warned) << "a warning was shown over the reboot";
        ASSERT_TRUE(awaitReady());
        advance(5000);
        EXPECT_FALSE(shows("Your club has changed"));
        EXPECT_FALSE(shows("Error"));
        EXPECT_EQ(bootCount(), boots + 1);
        const Value there = other->call("POST /load")["team"];
        // Three trainings are taken when just the sold player's was refused, and none when the
        // points were gone. The tactics must have been stored in both cases, as they depend on
        // neither.
        EXPECT_EQ(there["players"].at(0)["defense"].toInt(), defense + row.taken);
        EXPECT_DOUBLE_EQ(there["strategy"]["passSpeed"].toNumber(), passSpeed);
        EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense + row.taken);
        EXPECT_DOUBLE_EQ(firstTeam().team->strategy->passSpeed, passSpeed);
    }
    EXPECT_FALSE(firstTeam().team->getPlayer(sold));
}

/// This device's replies come over a slow link: the other device changes the club after the server has answered a
/// request of this one, and before the answer arrives here.
struct TwoDevicesOnASlowLink : TwoDevicesJourney {
    // Built before the game starts, so that its address can be given as the host.
    test::SlowLink link{*this};

    /// The ids of a team's players as the server has them, and as this device shows them.
    std::set<std::string> idsThere(const char* key)
    {
        // A set, so that two squads compare equal whatever order their players are in.
        const Value club = other->call("POST /load");
        std::set<std::string> ids;
        for (const Value& player : club[key]["players"].list())
            ids.insert(player["playerId"].text());
        return ids;
    }
    static std::set<std::string> idsShown(const Team& team)
    {
        std::set<std::string> ids;
        for (const auto& player : team.players)
            ids.insert(player->playerId);
        return ids;
    }
};

TEST_F(TwoDevicesOnASlowLink, WhatIsDoneThereWhileAReplyIsOnItsWayHereEndsAsTheServerHasIt)
{
    startBoth({.host = link.url()});
    setBuildingLevel(DataBuildings::STRATEGY, 1);
    struct Case {
        const char* what;
        std::function<void()> here;
        /// Whether the server has acted on it, which it does on the link's own thread.
        std::function<bool()> taken;
        // Runs while the answer to the action here is still held, so that the answer describes a
        // club which has changed since.
        std::function<void()> there;
        std::function<bool()> mended;
    };
    int level = 0;
    std::string junior;
    // Read by the first of the ladder's rows for the second.
    Promise<Ladder> ladder;
    int ladderCount = 0;
    const auto countThere = [&] { return other->call("GET /matchs/challenges")["testMatchCount"].toInt(); };
    // Lost, so that the rungs shown here stay as they are.
    const auto playThere = [&] {
        const Value rung = other->call("GET /matchs/challenges")["opponents"].at(0);
        other->call("POST /matchs/challenges/end", {{"teamId", rung["teamId"]},
                                                    {"position", rung["testMatchRanking"]},
                                                    {"match", R"({"scoreDom": 0, "scoreExt": 1})"}});
    };
    // The stadium's level on the server and whether a work is running on it. The pair of 0 and
    // false stands for a city without a stadium.
    const auto levelThere = [&] {
        const Value club = other->call("POST /load");
        for (const Value& built : club["city"]["buildings"].list())
            if (built["type"] == "main")
                return std::pair(built["level"].toInt(), built["buildingTime"].isNumber());
        return std::pair(0, false);
    };
    // Each newcomer whom the server has given the juniors and this device does not know yet.
    const auto dismissNewcomersThere = [&] {
        // Compares the server's juniors with those shown here. The newcomer's id came in the
        // answer that is still held, so this device cannot know him yet, and he is already gone
        // when it does.
        for (const std::string& id : idsThere("juniorTeam"))
            if (!juniorTeam().team->getPlayer(id))
                other->call("DELETE /juniors", {{"playerId", id}});
    };
    const Case cases[] = {
        {"a stadium upgrade here, finished with gems there",
         [&] {
             level = building("main")->level;
             ccity().cbuildings->upgrade(building("main"));
         },
         [&] { return levelThere().second; },
         [&] {
             server.editMember(me().memberId, [](server::World&, server::Member& member) { member.premium = 1000; });
             other->call("POST /buildings/accelerate", {{"buildingId", idOf("main")}, {"level", level}});
         },
         [&] {
             // The held answer speaks of a work in progress, while the work has ended there
             // meanwhile. The level must have gone up by one and the old answer must not bring the
             // work back.
             return building("main")->level == level + 1 && !building("main")->isUpgrading() &&
                    me().premium() == other->call("POST /load")["premium"].toNumber();
         }},
        {"a junior taken into the first team here, the newcomer who replaced him dismissed there",
         [&] {
             junior = juniorTeam().team->players.front()->playerId;
             firstTeam().recruitJunior(juniorTeam().team->players.front());
         },
         [&] { return !idsThere("juniorTeam").contains(junior); }, dismissNewcomersThere,
         [&] {
             return idsShown(*juniorTeam().team) == idsThere("juniorTeam") &&
                    idsShown(*firstTeam().team) == idsThere("team");
         }},
        {"a junior dismissed here, the newcomer who replaced him dismissed there",
         [&] {
             junior = juniorTeam().team->players.back()->playerId;
             juniorTeam().dismiss(juniorTeam().team->players.back());
         },
         [&] { return !idsThere("juniorTeam").contains(junior); }, dismissNewcomersThere,
         [&] { return idsShown(*juniorTeam().team) == idsThere("juniorTeam"); }},
        {"the squad read here, as for a pack's player, and a player sold there",
         [&] { firstTeam().cserver->get(firstTeam().team->teamId); }, [] { return true; },
         [&] {
             other->call("POST /players/sell", {{"playerId", substitute()->playerId}});
         },
         [&] { return idsShown(*firstTeam().team) == idsThere("team"); }},
        {"the ladder read here, and a challenge played there", [&] { ladder = firstTeam().cmatches->getChallenges(); },
         [] { return true; }, [&] { playThere(); }, [&] { return firstTeam().team->testMatchCount == countThere(); }},
        {"a challenge played here, and another there",
         [&] {
             ladderCount = countThere();
             ASSERT_TRUE(ladder.resolved());
             firstTeam().cmatches->playChallenge(ladder.value().opponents.front());
             // Its match is simulated first.
             advance(2500);
         },
         [&] { return countThere() < ladderCount; }, [&] { playThere(); },
         [&] { return firstTeam().team->testMatchCount == countThere(); }},
    };
    // Ends the recruit wait and is read here while the link is still fast, so that the row with
    // the recruited junior can go ahead.
    server.editMember(me().memberId, [](server::World& world, server::Member& member) {
        world.get<server::Squad>(member.id).recruitTime = world.now - 1;
    });
    await(ccity().csync->resync());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const minigames::MiniGame* before = &game();
        link.slowDown();
        row.here();
        advance(500);
        // The server has acted on it, and its answer waits on the link.
        ASSERT_TRUE(waitUntil(row.taken));
        row.there();
        link.catchUp();
        advance(Data::pollingDefault * 1000 + 2000);
        EXPECT_TRUE(row.mended());
        EXPECT_FALSE(shows("Error"));
        EXPECT_TRUE(notRebooted(before));
        // A row may or may not end in a refusal, and both are accepted here. An open dialog would
        // lie over the next row, so it is closed when there is one.
        if (shows("Your club has changed"))
            tapNamed("accept");
        advance(1000);
    }
}

/// The member's other device changes the club, and this one's reading of it fails on the way.
struct TwoDevicesOnAFaultyHost : TwoDevicesJourney, testing::WithParamInterface<test::FaultyNetwork::Fault> {
    test::FaultyNetwork network{server.url(), 1, 1, clock, 6000};

    /// Both devices, this one through the network, which spoils only what a test asks.
    void startOnTheNetwork()
    {
        // Nothing is spoilt while the game starts. The tests name the path that fails once the
        // club is ready.
        network.enable(false);
        startBoth({.host = network.url()});
        expectError("timeout");
        expectError("IOErrorEvent");
        expectError("request.failed");
    }
};

TEST_P(TwoDevicesOnAFaultyHost, AReadingOfTheClubThatFailsOnTheWayRebootsNothingAndTheClubIsStillFollowed)
{
    using Fault = test::FaultyNetwork::Fault;
    startOnTheNetwork();
    const minigames::MiniGame* before = &game();
    // Every try of the reading fails: the club is read again when the other device's news comes with the next poll.
    network.spoilPath("/rest/load", GetParam(), 4);
    other->call("POST /buildings", {{"buildingId", idOf("main")}});
    // A stalled request gets no answer until it is released, so waiting for one would hold the
    // clock for good. The other faults come to an end by themselves.
    waitsForAnswers = GetParam() != Fault::stall;
    ccity().csync->resync();
    // On a loaded machine the proxy's thread may come to the first try only after the client's time-out.
    if (GetParam() == Fault::stall) {
        ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
    }
    // One turn for each request that may stall: the clock passes the time-out, and the release
    // lets the proxy go on to the next try.
    for (int i = 0; i < 4 && GetParam() == Fault::stall; ++i) {
        advance(6000);
        network.release();
    }
    waitsForAnswers = true;
    advance(20000);
    // Without a spoilt request the test would pass on a network that worked, and show nothing
    // about failures.
    ASSERT_FALSE(network.spoilt().empty());
    EXPECT_TRUE(notRebooted(before));
    EXPECT_FALSE(shows("Something went wrong"));
    advance(Data::pollingDefault * 1000 + 2000);
    // The club is followed by the next poll after all: the failed reading must not have marked the
    // news as dealt with.
    EXPECT_TRUE(building("main")->isUpgrading());
}

TEST_P(TwoDevicesOnAFaultyHost, AGuildsPageThatCannotBeReadAgainRebootsNothing)
{
    using Fault = test::FaultyNetwork::Fault;
    startOnTheNetwork();
    const std::string guildId = other->call("GET /guilds/find")["list"].at(0)["guildId"].text();
    await(cmain().vcguild->showGuild(await(cmain().cguilds->load(guildId)).value()));
    const minigames::MiniGame* before = &game();
    // Every try of the page's reading fails, once the other device has joined its guild.
    network.spoilPath("/rest/guilds", GetParam(), 4);
    other->call("POST /guilds/join", {{"guildId", guildId}});
    if (GetParam() == Fault::stall) {
        // The clock must stand still until the poll has its answer: moved on meanwhile, it would pass the poll's
        // deadline before the answer comes, the news of the join would be lost, and the page would never be read.
        waitsForAnswers = false;
        // Asked for by hand, as the clock stands still and the regular poll would not come.
        game().polling->get();
        for (std::size_t tries = 1; tries <= 2; ++tries) {
            ASSERT_TRUE(waitUntil([&] { return network.spoilt().size() >= tries; })) << "try " << tries;
            advance(6000);
            network.release();
        }
    } else {
        advance(Data::pollingDefault * 1000 + 2000);
    }
    waitsForAnswers = true;
    advance(20000);
    ASSERT_FALSE(network.spoilt().empty());
    EXPECT_TRUE(notRebooted(before));
    EXPECT_FALSE(shows("Something went wrong"));
    // The page could not be read, yet the club could: the membership won there is known here all
    // the same.
    EXPECT_NE(me().guild, nullptr);
}

TEST_P(TwoDevicesOnAFaultyHost, ABatchWhoseAnswerIsLostKeepsWhatTheServerTookAndUndoesWhatItRefused)
{
    using Fault = test::FaultyNetwork::Fault;
    startOnTheNetwork();
    grant({.trainingPoints = 500});
    const minigames::MiniGame* before = &game();
    const std::string trained = firstTeam().team->players.front()->playerId;
    const std::string sold = substitute()->playerId;
    const int defense = firstTeam().team->getPlayer(trained)->defense;
    for (int i = 0; i < 3; ++i)
        await(firstTeam().ctraining->train(firstTeam().team->getPlayer(trained), Player::Attribute::defense));
    await(firstTeam().ctraining->train(substitute(), Player::Attribute::attack));
    // Makes the last of the four trainings one that the server refuses, so the lost answer carries
    // both a success and a refusal.
    other->call("POST /players/sell", {{"playerId", sold}});
    // Named without a count, unlike the readings above, where four tries are spoilt. A later try
    // of the batch has to get its answer for the refusal to be told here.
    network.spoilPath("/rest/players/train", GetParam());
    waitsForAnswers = GetParam() != Fault::stall;
    advance(4000);
    if (GetParam() == Fault::stall) {
        ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
        advance(6000);
        network.release();
    }
    waitsForAnswers = true;
    advance(5000);
    ASSERT_FALSE(network.spoilt().empty());
    EXPECT_TRUE(shows("This player isn't in your team."));
    EXPECT_FALSE(shows("Error"));
    EXPECT_TRUE(notRebooted(before));
    // Exactly three more. Six would mean that the batch, sent again because its answer was lost,
    // had been applied twice, and none that the refused part had taken the rest with it.
    EXPECT_EQ(firstTeam().team->getPlayer(trained)->defense, defense + 3);
    EXPECT_EQ(other->call("POST /load")["team"]["players"].at(0)["defense"].toInt(), defense + 3);
    EXPECT_FALSE(firstTeam().team->getPlayer(sold));
}

// The tests branch for `stall` alone, which needs the clock and the release handled by hand. A new
// fault that holds its request back would need the same treatment in each of them.
INSTANTIATE_TEST_SUITE_P(, TwoDevicesOnAFaultyHost,
                         testing::Values(test::FaultyNetwork::Fault::gateway, test::FaultyNetwork::Fault::refuse,
                                         test::FaultyNetwork::Fault::drop, test::FaultyNetwork::Fault::cut,
                                         test::FaultyNetwork::Fault::truncate, test::FaultyNetwork::Fault::reshape,
                                         test::FaultyNetwork::Fault::late, test::FaultyNetwork::Fault::stall));

/// The refusal of an upgrade whose builder the other device has taken, as the player reads it.
struct TwoDevicesLanguage : TwoDevicesJourney, testing::WithParamInterface<const char*> {};

TEST_P(TwoDevicesLanguage, TheRefusalReadsInTheGamesLanguage)
{
    startBoth({.language = GetParam()});
    // Takes the builder while this device still counts on him, so the shop begun below is refused.
    other->call("POST /buildings", {{"buildingId", idOf("main")}});
    ccity().cbuildings->add(*Data::current().buildings.getType("shop"), ccity().cbuildings->getFreePosition());
    advance(3000);
    // Both texts are looked up by key in the language that the game was started in, so the check
    // needs no wording of its own per language.
    EXPECT_TRUE(shows(cmain().gxlang->t("refusals.behind.title")));
    EXPECT_TRUE(shows(cmain().gxlang->t("error.building.noBuilder")));
    screenshot(std::string("two-devices-refusal-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TwoDevicesLanguage, testing::Values("de", "fa"));

} // namespace
} // namespace fc::game
