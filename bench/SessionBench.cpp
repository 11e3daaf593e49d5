// Memory over a long session: the real game and server on software GL, round after round of the league page scrolled,
// a friendly played for a while and given up, and the city. Run it in a process of its own, since the peak is the
// process's: peak_MB is the most that was ever resident, growth_MB what the last rounds hold beyond the second, and
// heap_KB_per_round what the heap keeps from round to round after the sixth, when the text engine's caches are full.
// The harness's own copy of the log is emptied after every round, since the program has none; the log's trace text,
// which the program keeps, stays in.

#include "game/controller/city/CCity.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CTeam.h"
#include "game/view/league/VLeague.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/System.h"
#include "server/features/Leagues.h"
#include "support/game/ManagerJourney.h"
#include "support/rules/TestRules.h"
#include "ui/lists/InfiniteList.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>

namespace fc {
namespace {

/// A line of /proc/self/status, in megabytes.
double megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error("no " + std::string(field) + " in /proc/self/status");
}

/// The heap in use, blocks of their own included.
double heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void round(test::ManagerJourney& journey)
{
    journey.openPage(test::ManagerJourney::Entry::league, "leaguePage");
    auto& list = journey.get<ui::InfiniteList<game::LeagueEntry>>("leagueList");
    const Point middle = list.localToGlobal({list.w() / 2, list.h() / 2});
    for (int frame = 0; frame < 60; ++frame) {
        journey.send(WheelInput{middle, frame < 30 ? -1.0 : 1.0});
        journey.frames();
    }
    journey.goBack();

    journey.ccity().cteam->cmatches->playFriendly(test::makeTeam("-901"));
    if (!journey.reaches("canvas"))
        throw std::runtime_error("the friendly did not start");
    journey.advance(5000);
    journey.tapNamed("finish");
    journey.tapNamed("accept");
    journey.tapNamed("continue");
    journey.advance(5000);
}

void session(benchmark::State& state)
{
    // As the program does first thing.
    System::returnLargeBlocks();
    desktop::GlSurface surface({.width = 1280, .height = 720, .offscreen = true});
    desktop::GlRenderer renderer(surface);
    test::ManagerJourney journey;
    journey.startManager({}, [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = 1;
        server::Leagues::join(world, squad);
    });
    journey.stage.setRenderer(&renderer);

    const int rounds = static_cast<int>(state.range(0));
    double residentAfterSecond = 0;
    constexpr int warmUp = 6;
    double heapAfterWarmUp = 0;
    for ([[maybe_unused]] auto _ : state)
        for (int i = 0; i < rounds; ++i) {
            round(journey);
            std::string().swap(journey.log);
            if (i == 1)
                residentAfterSecond = megabytes("VmRSS:");
            if (i + 1 == warmUp)
                heapAfterWarmUp = heapBytes();
        }
    state.counters["peak_MB"] = megabytes("VmHWM:");
    state.counters["growth_MB"] = megabytes("VmRSS:") - residentAfterSecond;
    state.counters["heap_KB_per_round"] = (heapBytes() - heapAfterWarmUp) / 1024 / (rounds - warmUp);
    state.counters["rounds"] = rounds;
    journey.stage.setRenderer(nullptr);
}

BENCHMARK(session)->Name("Memory/session")->Arg(12)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace fc
