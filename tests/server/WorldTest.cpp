#include "support/server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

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
