/*
 * Sets up a minimal game and the server it talks to: the constructor writes the bundle's
 * configuration and texts, points the launcher at the server's URL, and registers default replies
 * for the login, saving, polling and the error log. Tests then replace replies by path with
 * answer() and read back what arrived with sent(). The hooks are looked up when they are due, so a
 * test can set them after construction.
 */
#include "support/minigames/ScriptedGame.h"

#include "minigames/MiniGameDisplay.h"
#include "minigames/Version.h"
#include "minigames/assets/MiniGameAssetsAnimated.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"

namespace fc::test {
namespace {

class BareGame : public minigames::MiniGame {
public:
    using MiniGame::MiniGame;

    std::function<void()> onLoadConnected;

protected:
    Promise<> loadConnected() override
    {
        // The hook comes first, so what it changes is in place when the framework's own step
        // starts.
        if (onLoadConnected)
            onLoadConnected();
        return MiniGame::loadConnected();
    }

    std::shared_ptr<minigames::MiniGameAssets> createAssets() override
    {
        return std::make_shared<minigames::MiniGameAssetsAnimated>(*this);
    }
};

} // namespace

ScriptedGame::ScriptedGame()
{
    setConfig(Record{{"sharedVersion", 1}});
    Files::write(Files::bundle("config/versions_light.json"), R"({"config": {"config.json": 1}})");
    Files::write(Files::bundle("assets/lang/en.json"), R"({"hello": "Hello", "lib.error.title": "Error"})");
    Files::write(Files::bundle("assets/lang/fr.json"), R"({"hello": "Bonjour"})");

    hostUrl = server.url();
    prepareDevice = [](extensions::StandIns& device) { device.games.supported = false; };
    makeGame = [this](scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external) {
        auto game = minigames::MiniGame::make<BareGame>(minigames::Version::version, stage, std::move(external));
        game->options.networkRequired = true;
        game->options.languages = {"en", "fr"};
        game->display->sizes.push_back({1920, 1080});
        // Captured by reference: a shared pointer in the game's own callback would keep the game
        // alive forever.
        game->onLoadConnected = [this, &game = *game] {
            if (whenConnected)
                whenConnected(game);
        };
        // Comes after the defaults above, so a test can override them.
        if (prepareGame)
            prepareGame(*game);
        return game;
    };

    acceptLogins();
    for (const char* path : {"/save", "/polling", "/log/error"})
        answer(path, {ok()});
}

void ScriptedGame::acceptLogins()
{
    server.onRest("/rest/connect", [this](const Request&) {
        Value member = account;
        // The count belongs to the fixture, so a relaunch goes on from "session-1" to "session-2".
        member.set("sid", "session-" + std::to_string(++sessions_));
        return ok(member);
    });
}

void ScriptedGame::answer(const std::string& path, std::vector<Value> replies)
{
    // Replies A and B are given as A, B, B and so on, so the list needs at least one. The server
    // runs a copy of the handler for each request, and the shared counter keeps the place across
    // the copies.
    server.onRest("/rest" + path, [replies = std::move(replies), next = std::make_shared<std::size_t>()](
                                      const Request&) { return replies[std::min((*next)++, replies.size() - 1)]; });
}

Value ScriptedGame::refusal(const std::string& type, Value params)
{
    return Record{{"error", Record{{"message", type}, {"params", std::move(params)}}}};
}

std::vector<Record> ScriptedGame::sent(const std::string& path) const
{
    std::vector<Record> fields;
    for (const Request& request : server.requests("/rest" + path))
        fields.push_back(request.fields);
    return fields;
}

void ScriptedGame::setConfig(const Value& config)
{
    Files::write(Files::bundle("config/config.json"), Json::stringify(config));
}

} // namespace fc::test
