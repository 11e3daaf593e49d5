/*
 * Drives the real game through its menus and league fixtures, and edits the same club on the
 * server in between. Edits that the game must notice go through change(), which restarts it, so
 * anything fetched from the game earlier has to be fetched again. Squads are reduced to text by
 * lineUp(), so that the device's squad, the server's current one and the one kept for a replay can
 * be compared as strings. The changes for another device are returned as callbacks, which a test
 * runs at the moment it wants the two devices to differ.
 */
#include "support/game/ManagerJourney.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "platform/runtime/Input.h"
#include "server/model/Competition.h"
#include "server/model/Member.h"
#include "support/server/TestClient.h"

#include <algorithm>
#include <fmt/format.h>

namespace fc::test {

void ManagerJourney::startManager(const Start& options,
                                  const std::function<void(server::World&, server::Squad&)>& prepare)
{
    // The member exists on the server once the game has booted, so this has to come before the
    // edit.
    start(options);
    change([&](server::World& world, server::Member& member) {
        auto& squad = world.get<server::Squad>(member.id);
        member.pseudo = squad.team->name = "Red Star";
        member.renames = 1;
        // Runs after the naming, so `prepare` may still replace the name or anything else set
        // here.
        prepare(world, squad);
    });
    // Completed after change(), because its restart opens the game anew and game() then gives the
    // reopened one.
    for (const char* step : {game::VCMatchTutorial::step, game::VCMatchTutorial::controlsStep})
        if (!game().tutorial->isComplete(step))
            game().tutorial->complete(step);
}

void ManagerJourney::openPage(Entry entry, std::string_view page)
{
    // Throws where playNextFixture() gives false: a test cannot sensibly go on from the wrong
    // page.
    cmain().vcmenu->open(entry);
    if (!reaches(page))
        throw std::runtime_error("The menu did not lead to " + std::string(page));
}

bool ManagerJourney::playNextFixture()
{
    // Expects the league page to be open with its button in view. False means either that no match
    // showed or that the page did not return after the three closing taps.
    tapNamed("playMatch");
    if (!reaches("canvas"))
        return false;
    tapNamed("finish");
    tapNamed("accept");
    tapNamed("continue");
    return reaches("leaguePage");
}

bool ManagerJourney::reaches(std::string_view name)
{
    // Waits at most 5000 ms. The result is taken before the 600 ms of rest, which pass even when
    // nothing was found.
    const bool reached = advanceUntil([&] { return find(name); }, 5000);
    advance(600);
    return reached;
}

void ManagerJourney::addRecords(int count)
{
    change([count](server::World& world, server::Member& member) {
        // The first record is a "league" with the values 1 and 4, dated now; the second an "hcup"
        // with 2 and 5, dated 1000 hours earlier.
        for (int i = 0; i < count; ++i)
            member.addRecord(i % 2 ? "hcup" : "league", i + 1, 4 + i, world.now - i * 1000 * TimeUtils::HOUR);
    });
}

void ManagerJourney::goBack()
{
    pressKey(Key::escape);
    advance(600);
}

void ManagerJourney::rate(server::Squad& squad, int rating)
{
    for (const auto& player : squad.team->players)
        player->attack = player->defense = rating;
}

void ManagerJourney::rateApart(server::Squad& squad)
{
    // Below the cap of the professional leagues, so that they can still be trained.
    for (int i = 0; i < std::ssize(squad.team->players); ++i) {
        // The first player gets 10 and 40, the eleventh 30 and 20: the sum stays 50, while the
        // balance moves from defense to attack.
        squad.team->players[i]->attack = 10 + 2 * i;
        squad.team->players[i]->defense = 40 - 2 * i;
    }
}

std::string ManagerJourney::lineUp(const game::Team& team)
{
    std::vector<std::string> players;
    for (const auto& player : team.players)
        players.push_back(player->playerId + "@" + std::to_string(player->position) + ":" +
                          std::to_string(player->attack) + "/" + std::to_string(player->defense));
    // Sorting makes the text independent of the order in the list. A swap still shows, as each
    // entry carries the position, as in "p1@3:10/40".
    std::ranges::sort(players);
    const game::Strategy& tactics = *team.strategy;
    std::string text = tactics.formation + " " + std::to_string(tactics.passSpeed) + " " +
                       std::to_string(tactics.dribbleRate) + " " + std::to_string(tactics.kickDistance) + " " +
                       std::to_string(tactics.markingRange);
    for (const std::string& player : players)
        text += " " + player;
    return text;
}

std::string ManagerJourney::storedLineUp()
{
    std::string stored;
    // Called directly and not through change(), whose restart would disturb the game under test.
    server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
        stored = lineUp(*world.get<server::Squad>(member.id).team);
    });
    return stored;
}

std::string ManagerJourney::storedLineUp(const game::Match& match)
{
    Value replay;
    server.editMember(me().memberId, [&](server::World& world, server::Member&) {
        replay = server::replayOf(world, std::stoll(match.matchId));
    });
    // The replay keeps both teams. Any match in which the club is not the home team is read as one
    // where it is the visitor, so pass the club's own fixtures only.
    const bool home = match.domTeamId == me().team->teamId;
    return lineUp(*JSONUtils::read<std::shared_ptr<game::Team>>(replay[home ? "domCache" : "extCache"]));
}

std::vector<ManagerJourney::Change> ManagerJourney::changesOnOtherDevice(TestClient& other, std::string_view rating)
{
    // The ids are copied now, so a training or swap made later still means these two players,
    // whatever the order is by then. `other` is held by reference and must outlive the changes.
    const std::string first = me().team->players.front()->playerId;
    const std::string last = me().team->players.back()->playerId;
    return {
        {"a training",
         [&other, last, rating = std::string(rating)] {
             // Four trainings in one request: player 12 and rating "a" give "12:a,12:a,12:a,12:a".
             other.call("POST /players/train",
                        {{"trainings", fmt::format("{0}:{1},{0}:{1},{0}:{1},{0}:{1}", last, rating)}});
         }},
        {"a swap",
         [&other, first, last] {
             other.call("POST /players/swap", {{"playerId1", first}, {"playerId2", last}});
         }},
        {"the tactics",
         [this, &other] {
             // Read when the change is made, not when the list is built, so the new tactics differ
             // from those the device has at that moment. The formation always differs; a marking
             // range of 0 becomes 1.
             const game::Strategy& tactics = *me().team->strategy;
             other.call("POST /strategies", {{"name", tactics.name},
                                             {"strategy", fmt::format(R"({{"formation": "{}", "markingRange": {}}})",
                                                                      tactics.formation == "5-4-1" ? "3-4-3" : "5-4-1",
                                                                      1 - tactics.markingRange)}});
         }},
    };
}

ManagerJourney::Change ManagerJourney::starterSoldOnOtherDevice(TestClient& other)
{
    return {"a starter sold there", [this, &other] {
                const auto& players = me().team->players;
                // Positions count from zero, so 1 is the second place. Without such a player the
                // assertion leaves the callback before any sale.
                const auto starter = std::ranges::find(players, 1, &game::Player::position);
                ASSERT_NE(starter, players.end());
                other.call("POST /players/sell", {{"playerId", (*starter)->playerId}});
            }};
}

} // namespace fc::test
