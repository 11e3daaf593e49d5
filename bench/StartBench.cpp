// How long a player waits. Start/home runs from launch to the first drawn frame of an existing club's home page, with
// the built-in server and a real GL context; Start/stadium from a friendly's kick-off request in the city to the
// stadium's first drawn frame. Both run on the real clock and the real loop, as the program does. Idle/home is the
// share of one core that the whole program takes while the home page stands still; Idle/welcome while a new player's
// first screen waits, the tutorial's welcome over the match before its kick-off, whose button pulses
// (Idle/welcome/1080p in a window of 1920 by 1080); Idle/lesson while the coach's lesson waits over the still home, its
// button pulsing too; Idle/dialog while a question waits over the city; Idle/paused while a friendly stands paused.

#include "game/CMain.h"
#include "game/controller/city/CCity.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CTeam.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/MiniGameUI.h"
#include "minigames/Version.h"
#include "minigames/boot/MiniGameLauncher.h"
#include "platform/desktop/Desktop.h"
#include "platform/runtime/Loop.h"
#include "server/LocalServer.h"
#include "support/rules/TestRules.h"
#include "support/runtime/TestFolders.h"
#include "ui/controls/Button.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace fc {
namespace {

using Seconds = std::chrono::duration<double>;

struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// One launch of the game, as Main makes it, drawing into memory.
class Launch {
public:
    explicit Launch(const Files::Path& world, bool tutorial = false, WindowSize size = {})
        : desktop_({.width = size.width, .height = size.height, .offscreen = true}),
          server_(server::LocalServer::Options{world, Files::bundleFolder()}, clock_),
          launcher_(desktop_.stage(), {.hostUrl = server_.url(), .build = minigames::Version::version}, query(tutorial),
                    [](scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external) {
                        return minigames::MiniGame::make<game::CMain>(stage, std::move(external), false);
                    })
    {
        launcher_.start();
    }

    game::CMain& cmain() { return static_cast<game::CMain&>(launcher_.game()); }

    /// Turns the loop until the condition holds and a frame has been drawn after that.
    void runUntil(const std::function<bool()>& condition)
    {
        constexpr Seconds patience{60};
        const auto begin = std::chrono::steady_clock::now();
        while (!condition()) {
            loop_.turn();
            if (std::chrono::steady_clock::now() - begin > patience)
                throw std::runtime_error("the game did not get there");
        }
        const long long drawn = desktop_.stage().frameCount();
        while (desktop_.stage().frameCount() == drawn)
            loop_.turn();
    }

    /// Sleeps between turns, as the program does.
    void runFor(Seconds duration)
    {
        const Subscription stop = loop_.after(Owner::forever(), duration.count() * 1000, [this] { loop_.quit(); });
        loop_.run();
    }

    bool ready() const { return launcher_.booted().resolved(); }
    bool shows(std::string_view name) { return find(desktop_.stage(), name) != nullptr; }

    /// Does what a click on the named button does.
    void click(std::string_view name)
    {
        auto* button = dynamic_cast<ui::Button*>(find(desktop_.stage(), name));
        if (!button)
            throw std::runtime_error("no button " + std::string(name));
        button->click();
    }

private:
    static scene::DisplayObject* find(scene::DisplayObject& object, std::string_view name)
    {
        if (object.name == name)
            return &object;
        if (const auto* container = dynamic_cast<const scene::DisplayContainer*>(&object))
            for (const auto& child : container->children())
                if (auto* found = find(*child, name))
                    return found;
        return nullptr;
    }

    static Record query(bool tutorial)
    {
        Record values;
        values.set("skipTuto", !tutorial);
        return values;
    }

    SystemClock clock_;
    Loop loop_{clock_};
    desktop::Desktop desktop_;
    server::LocalServer server_;
    minigames::MiniGameLauncher launcher_;
};

/// A temporary data folder with a club in it.
struct ExistingClub {
    test::TestFolders folders{Files::bundleFolder()};
    Files::Path world = folders.root() / "world.db";

    ExistingClub()
    {
        Launch first(world);
        first.runUntil([&] { return first.ready(); });
    }
};

void startHome(benchmark::State& state)
{
    ExistingClub club;
    for ([[maybe_unused]] auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        Launch launch(club.world);
        launch.runUntil([&] { return launch.ready(); });
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - begin).count());
    }
}

void startStadium(benchmark::State& state)
{
    ExistingClub club;
    for ([[maybe_unused]] auto _ : state) {
        Launch launch(club.world);
        launch.runUntil([&] { return launch.ready(); });
        const auto begin = std::chrono::steady_clock::now();
        launch.cmain().ccity->cteam->cmatches->playFriendly(test::makeTeam("-901"));
        launch.runUntil([&] { return launch.shows("canvas"); });
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - begin).count());
    }
}

/// The processor time of every thread of the process.
Seconds processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return Seconds(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9);
}

/// The share of one core that the program takes over ten seconds once what it shows has come to rest.
void watchIdle(benchmark::State& state, Launch& launch)
{
    launch.runFor(Seconds(3));
    for ([[maybe_unused]] auto _ : state) {
        const Seconds begin = processorTime();
        const Seconds watched{10};
        launch.runFor(watched);
        state.counters["core_percent"] = 100 * (processorTime() - begin) / watched;
    }
}

void idleHome(benchmark::State& state)
{
    ExistingClub club;
    Launch launch(club.world);
    launch.runUntil([&] { return launch.ready(); });
    watchIdle(state, launch);
}

void idleWelcome(benchmark::State& state, WindowSize size)
{
    test::TestFolders folders{Files::bundleFolder()};
    Launch launch(folders.root() / "world.db", true, size);
    launch.runUntil([&] { return launch.ready() && launch.shows("tutorial") && launch.shows("canvas"); });
    watchIdle(state, launch);
}

void idleLesson(benchmark::State& state)
{
    ExistingClub club;
    Launch launch(club.world);
    launch.runUntil([&] { return launch.ready(); });
    launch.cmain().tutorial->show("help");
    launch.runUntil([&] { return launch.shows("tutorial"); });
    watchIdle(state, launch);
}

void idleDialog(benchmark::State& state)
{
    ExistingClub club;
    Launch launch(club.world);
    launch.runUntil([&] { return launch.ready(); });
    launch.cmain().ui->showConfirm("?");
    watchIdle(state, launch);
}

void idlePaused(benchmark::State& state)
{
    ExistingClub club;
    Launch launch(club.world);
    launch.runUntil([&] { return launch.ready(); });
    // A club that has played before: a first match waits for a tap on its lesson, whose pulsing line would be all that
    // is measured, and the match would not be under way at all.
    launch.cmain().tutorial->complete(game::VCMatchTutorial::step);
    launch.cmain().ccity->cteam->cmatches->playFriendly(test::makeTeam("-901"));
    launch.runUntil([&] { return launch.shows("canvas") && launch.shows("pause"); });
    // Under way first, so that the players stand where the play left them.
    launch.runFor(Seconds(2));
    launch.click("pause");
    watchIdle(state, launch);
}

BENCHMARK(startHome)->Name("Start/home")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(startStadium)->Name("Start/stadium")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(idleHome)->Name("Idle/home")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(idleWelcome, 720p, WindowSize{})
    ->Name("Idle/welcome")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(idleWelcome, 1080p, WindowSize{1920, 1080})
    ->Name("Idle/welcome/1080p")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(idleLesson)->Name("Idle/lesson")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(idleDialog)->Name("Idle/dialog")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(idlePaused)->Name("Idle/paused")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace fc
