/*
 * Gives a test a manual clock, a server that runs on it and one client already logged in. The
 * members depend on their order: the server keeps a reference to the clock, and the client
 * connects while it is being constructed. The helpers change the world directly, without a
 * request.
 */
#pragma once

#include "server/model/Economy.h"
#include "server/model/Squad.h"
#include "support/runtime/TestLoop.h"
#include "support/server/TestClient.h"
#include "support/server/TestServer.h"

#include <gtest/gtest.h>

namespace fc::test {

/// The real server on a manual clock, and one new member.
struct ServerTest : testing::Test {
    ManualClock clock;
    TestServer server{clock};
    TestClient ann{server.url()};

    void pass(double milliseconds) { clock.setRunTime(clock.runTime() + milliseconds); }

    void grant(const TestClient& client, const game::Reward& reward)
    {
        server.editMember(client.id(), [&](server::World&, server::Member& member) {
            server::Economy::credit(member, reward, true);
        });
    }

    void setLeagueLevel(const TestClient& client, int level)
    {
        // The member's id also serves as the key of the squad.
        server.edit(
            [&](server::World& world) { world.get<server::Squad>(std::stoi(client.id())).team->leagueLevel = level; });
    }
};

} // namespace fc::test
