#include "foundation/utils/TimeUtils.h"
#include "support/server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <map>
#include <thread>

namespace fc::test {
namespace {

using server::Squad;
using server::World;

// The server keeps the documents of its last requests between them; these show that it keeps only what was committed.
struct WorldTest : ServerTest {
    const server::Id id = std::stoi(ann.id());

    std::string name()
    {
        std::string name;
        server.edit([&](World& world) { name = world.get<Squad>(id).team->name; });
        return name;
    }
    void rename(const std::string& name, bool refused = false)
    {
        server.edit([&](World& world) {
            world.get<Squad>(id).team->name = name;
            if (refused)
                throw Err(Err::INVALID_DATA);
        });
    }

    /// Every document as the file holds it.
    std::map<std::pair<std::string, int>, std::string> documents() const
    {
        SQLite::Database file(server.databaseFile().string(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(file, "SELECT kind, id, body FROM documents");
        std::map<std::pair<std::string, int>, std::string> all;
        while (rows.executeStep())
            all[{rows.getColumn(0).getString(), rows.getColumn(1).getInt()}] = rows.getColumn(2).getString();
        return all;
    }
};

TEST_F(WorldTest, ARefusedChangeLeavesNoTraceAndACommittedOneOutlivesTheServer)
{
    rename("Harbour FC");
    EXPECT_THROW(rename("Refused FC", true), Err);
    EXPECT_EQ(name(), "Harbour FC");
    EXPECT_EQ(ann.call("GET /teams", {{"teamIds", ann.id()}})[ann.id()]["name"], "Harbour FC");

    rename("Lighthouse FC");
    server.stop();
    server.start();
    EXPECT_EQ(name(), "Lighthouse FC");
}

// A request saves only the documents that it asked for to change, so each way of asking must count as one.
TEST_F(WorldTest, AChangeMadeThroughEveryKindOfAccessIsSavedAndOutlivesTheServer)
{
    const std::pair<const char*, std::function<Squad&(World&)>> accesses[] = {
        {"find", [&](World& world) -> Squad& { return *world.find<Squad>(id); }},
        {"get", [&](World& world) -> Squad& { return world.get<Squad>(id); }},
        {"select",
         [&](World& world) -> Squad& {
             world.get<Squad>(id).ranked = true;
             for (Squad* squad : world.select<Squad>({.group = Squad::rankedGroup}))
                 if (squad->id == id)
                     return *squad;
             throw std::logic_error("not selected");
         }},
        {"get after a read",
         [&](World& world) -> Squad& {
             EXPECT_FALSE(world.get<const Squad>(id).team->name.empty());
             return world.get<Squad>(id);
         }},
        // A save of its kind, as a select makes, comes before the change: the one at the end still writes it.
        {"held over a save",
         [&](World& world) -> Squad& {
             Squad& squad = world.get<Squad>(id);
             world.select<const Squad>({.group = Squad::rankedGroup});
             return squad;
         }},
        {"create", [&](World& world) -> Squad& { return world.create<Squad>(); }},
    };
    for (const auto& [access, squadOf] : accesses) {
        const std::string name = std::string("Changed by ") + access;
        server::Id changed = 0;
        server.edit([&](World& world) {
            Squad& squad = squadOf(world);
            squad.team->name = name;
            changed = squad.id;
        });
        const auto nameOf = [&] {
            std::string saved;
            server.edit([&](World& world) { saved = world.get<const Squad>(changed).team->name; });
            return saved;
        };
        EXPECT_EQ(nameOf(), name) << access;
        server.stop();
        server.start();
        EXPECT_EQ(nameOf(), name) << access << ", read from the file";
    }
}

// Const guards only the document's own fields, not the players or buildings that it points to: a change through them
// would not be saved. Tests are served with the check on, so such a change fails here rather than being lost.
TEST_F(WorldTest, AChangeToADocumentAskedForOnlyToReadFailsTheRequestRatherThanBeingLost)
{
    rename("Harbour FC");
    EXPECT_THROW(server.edit([&](World& world) { world.get<const Squad>(id).team->name = "Lost FC"; }),
                 std::logic_error);
    EXPECT_THROW(server.edit([&](World& world) { ++world.find<const Squad>(id)->team->players.front()->attack; }),
                 std::logic_error);
    EXPECT_EQ(name(), "Harbour FC");
}

// Reading puts a squad's players in the order of their places, whatever order they were stored in: that is no change
// of a request that only reads them.
TEST_F(WorldTest, ADocumentThatReadingPutsInOrderIsStillOnlyRead)
{
    server.edit([&](World& world) {
        auto& players = world.get<Squad>(id).team->players;
        std::ranges::reverse(players);
    });
    EXPECT_NO_THROW(ann.call("GET /teams/ranking"));
    EXPECT_NO_THROW(ann.call("GET /teams", {{"teamIds", ann.id()}}));
}

TEST_F(WorldTest, RoutesThatOnlyReadWriteNoDocument)
{
    const Value juniors = ann.record["juniorTeam"];
    const std::string teams = ann.id() + "," + juniors["teamId"].text();
    const auto read = [&] {
        const Value read = ann.call("GET /teams", {{"teamIds", teams}});
        ann.call("GET /league");
        ann.call("GET /league", {{"junior", true}});
        ann.call("GET /auctions");
        ann.call("GET /teams/ranking");
        ann.poll();
        return read;
    };
    // The first reads find what they show and keep it: a season, lots on sale, the ladder.
    read();
    const Record match{{"junior", true}, {"matchId", juniors["league"]["matchs"].at(0)["matchId"]}};
    ann.call("POST /league/matchs/start", match);
    ann.call("POST /league/matchs/loss", match);
    // An attempt has come back, which a read tells without storing it; the next request catches up with the rest.
    pass(6 * TimeUtils::MINUTE);
    ann.poll();
    const auto before = documents();

    EXPECT_EQ(read()[juniors["teamId"].text()]["juniorMatchCount"], 3);
    std::vector<std::string> written;
    for (const auto& [key, body] : documents())
        if (const auto was = before.find(key); was == before.end() || was->second != body)
            written.push_back(key.first + " " + std::to_string(key.second));
    EXPECT_EQ(written, std::vector<std::string>());
}

TEST_F(WorldTest, ADocumentErasedUnreadStaysErasedUnlessTheRequestIsRefused)
{
    ASSERT_FALSE(name().empty()); // Now it is kept from one request to the next.
    EXPECT_THROW(server.edit([&](World& world) {
        world.erase<Squad>(id);
        throw Err(Err::INVALID_DATA);
    }),
                 Err);
    server.edit([&](World& world) { EXPECT_NE(world.find<Squad>(id), nullptr); });

    server.edit([&](World& world) {
        world.erase<Squad>(id);
        EXPECT_EQ(world.find<Squad>(id), nullptr);
    });
    server.edit([&](World& world) { EXPECT_EQ(world.find<Squad>(id), nullptr); });
    server.stop();
    server.start();
    server.edit([&](World& world) { EXPECT_EQ(world.find<Squad>(id), nullptr); });
}

TEST_F(WorldTest, WhileAnotherProgramHoldsTheWorldARequestIsRefusedForTheClientToTryAgain)
{
    const Record training{{"trainings", ann.record["team"]["players"].at(1)["playerId"].text() + ":a"}};
    const Value before = ann.call("POST /load");
    {
        SQLite::Database other(server.databaseFile().string(), SQLite::OPEN_READWRITE);
        const SQLite::Transaction held(other, SQLite::TransactionBehavior::IMMEDIATE);
        EXPECT_EQ(ann.refusal("POST /players/train", training), "serverIsLoading");
    }
    // Nothing of it was kept, so the client's next try, with the same number, is applied.
    --ann.qid;
    ann.call("POST /players/train", training);
    EXPECT_NE(ann.call("POST /load"), before);
}

TEST_F(WorldTest, AHoldOfTheWorldThatEndsInAMomentIsWaitedOutWithinTheClientsPatience)
{
    const Record training{{"trainings", ann.record["team"]["players"].at(1)["playerId"].text() + ":a"}};
    const Value before = ann.call("POST /load");
    SQLite::Database other(server.databaseFile().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction held(other, SQLite::TransactionBehavior::IMMEDIATE);
    // The other program lets go while the request is under way: the client, which tries again only once and at
    // once, would otherwise be told that the server is starting.
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.commit();
    });
    ann.call("POST /players/train", training);
    EXPECT_NE(ann.call("POST /load"), before);
}

} // namespace
} // namespace fc::test
