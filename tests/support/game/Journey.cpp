/*
 * Drives a whole game against a server, as a player would over several sessions, and turns faults
 * in its log into test failures. start() stores the options and open() launches the game;
 * restart() closes it, lets time pass and opens it again. change() edits the member on the server
 * and restarts, and grant() and setBuildingLevel() build on it. Faults gather in faults_ while the
 * game runs and are reported by the destructor.
 */
#include "support/game/Journey.h"
#include "support/game/Overlays.h"

#include "foundation/log/Log.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/community/CPush.h"
#include "game/data/Data.h"
#include "platform/extensions/standins/StandIns.h"
#include "server/model/Economy.h"
#include "support/server/TestClient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fc::test {

Journey::Journey() : TestGame(Files::bundleFolder())
{
    // The listener set before is copied into the new one and still gets each line first.
    Log::logListener = [this, record = Log::logListener](const std::string& line) {
        record(line);
        checkLine(line);
    };
    Lang::missingListener = [this](std::string_view key) { checkLine("missing text " + std::string(key)); };
    // A screen that a journey names is one that a player sees.
    onScreenshot = [this](const std::string& name) {
        // launched() comes first, because the other calls need a game.
        if (checksOverlays && launched() && isReady())
            for (const std::string& covered : coveredByOverlays(cmain()))
                ADD_FAILURE() << name << ": " << covered;
    };
}

Journey::~Journey()
{
    // Quits while the listeners are still in place, so that faults on closing count too. They hold
    // this object, so they are removed before it goes.
    quit();
    Lang::missingListener = nullptr;
    Log::logListener = nullptr;
    for (const std::string& fault : faults_)
        ADD_FAILURE() << fault;
}

void Journey::checkLine(const std::string& line)
{
    const auto says = [&line](std::string_view text) { return line.find(text) != line.npos; };
    const bool isFault = says(" ERROR ") || says(" FATAL ") || says("missing text") || says("http: error");
    // An expected text excuses any line that contains it: "shop.title" excuses "missing text
    // shop.title".
    if (isFault && std::ranges::none_of(expected_, says))
        faults_.insert(line);
}

void Journey::start(const Start& options)
{
    window.resize(options.width, options.height);
    query.set("skipTuto", !options.tutorial);
    // Holds a copy of the options, since restart() launches the game again when the caller's are
    // long gone.
    makeGame = [options](scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external) {
        return minigames::MiniGame::make<game::CMain>(stage, std::move(external), options.local);
    };
    hostUrl = options.host.empty() ? server.url() : options.host;
    language_ = options.language;
    open();
}

void Journey::open()
{
    launch();
    // Otherwise the player's own choice holds. The offline member is French.
    if (language_ != "en" || !game().options.networkRequired)
        game().config.set("lang", language_);
    if (!awaitReady())
        throw std::runtime_error("The game did not become ready:\n" + log);
    // Runs after each opening, restarts included.
    if (onOpened)
        onOpened();
}

void Journey::restart(double absence)
{
    settle();
    quit();
    // Time moves while the game is closed, so the game meets the whole absence at its next
    // opening.
    jump(absence);
    open();
}

std::shared_ptr<game::Building> Journey::building(std::string_view type)
{
    return ccity().cbuildings->getFirstBuildingPerType(type);
}

std::map<std::string, long> Journey::reminders()
{
    settle();
    std::map<std::string, long> planned;
    // Minutes are rounded: 59.7 ahead counts as 60. If two notifications have the same type, the
    // later one in the schedule replaces the other. An unknown id throws.
    for (const auto& [id, notification] : device().mobileServices.schedule())
        planned[cmain().cpush->types.at(id)] =
            std::lround((notification.fireTime - clock.wallTime()) / TimeUtils::MINUTE);
    return planned;
}

void Journey::change(const std::function<void(server::World&, server::Member&)>& edit)
{
    settle();
    server.editMember(me().memberId, edit);
    // The edit bypasses the running game, which has to load the member again to show it.
    restart();
}

bool Journey::swapThere(TestClient& other)
{
    const auto& players = me().team->players;
    // Copied before the poll, which may change the order of the players.
    const std::string first = players.at(0)->playerId, second = players.at(1)->playerId;
    other.call("POST /players/swap", {{"playerId1", first}, {"playerId2", second}});
    // The polling interval in milliseconds and two seconds more: an interval of 30 would give
    // 32000.
    advance(game::Data::pollingDefault * 1000 + 2000);
    return me().team->players.at(0)->playerId == second;
}

void Journey::grant(const game::Reward& reward)
{
    change([&](server::World&, server::Member& member) { server::Economy::credit(member, reward, true); });
}

void Journey::setBuildingLevel(const std::string& type, int level)
{
    // The free position is read from the running game, before change() closes it.
    change([&, freePosition = ccity().cbuildings->getFreePosition()](server::World& world, server::Member& member) {
        auto& buildings = member.city.buildings;
        // Adds a building just when the member has none of the type, so the search below always
        // finds one. With several, the first gets the level.
        if (member.city.getNbInstances(type) == 0) {
            game::Building& added = *buildings.emplace_back(std::make_shared<game::Building>(type));
            added.buildingId = world.nextId();
            added.position = freePosition;
            added.productionTime = world.now;
        }
        (*std::ranges::find(buildings, type, &game::Building::type))->level = level;
    });
}

} // namespace fc::test
