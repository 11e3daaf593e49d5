#pragma once

#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "support/http/TestHttpServer.h"
#include "support/minigames/TestGame.h"

namespace fc::test {

/// The bare framework against a server that the test scripts: `struct SaveTest : testing::Test, ScriptedGame {};`.
/// The game requires the network and offers English and French. The games service is off.
class ScriptedGame : public TestGame {
public:
    using Request = TestHttpServer::Request;

    static constexpr const char* loginCode = "the-code-of-member-7";

    ScriptedGame();

    TestHttpServer server;
    /// What "/connect" answers, besides a new session id each time.
    Value account = Record{{"memberId", "7"}, {"c", loginCode}, {"pseudo", "guest_7"}, {"connect", true}};
    /// Sets up each new game before it boots.
    std::function<void(minigames::MiniGame&)> prepareGame;
    /// Runs in each game's loading after the login, when the login's reply has been read.
    std::function<void(minigames::MiniGame&)> whenConnected;

    minigames::Member& me() { return *game().member->me; }

    /// Gives the replies in turn to requests for this REST path, and the last one ever after.
    void answer(const std::string& path, std::vector<Value> replies);
    static Value ok(Value data = Record()) { return Record{{"data", std::move(data)}}; }
    static Value refusal(const std::string& type, Value params = {});
    /// Brings back the login that answers with `account`.
    void acceptLogins();
    /// The fields of each request for this REST path.
    std::vector<Record> sent(const std::string& path) const;

    /// Replaces the bundle's config.json.
    void setConfig(const Value& config);

private:
    int sessions_ = 0;
};

} // namespace fc::test
