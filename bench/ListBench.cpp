// A frame of the league page at 1280 by 720 while its table scrolls under the mouse wheel, through the real widgets
// and the real server. Its yardstick is Frame/floor.

#include "game/view/league/VLeague.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/render/DrawList.h"
#include "server/features/Leagues.h"
#include "support/game/ManagerJourney.h"
#include "ui/lists/InfiniteList.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace fc {
namespace {

/// The wheel turns one way for this many frames, then the other, so every frame moves the table.
constexpr int framesEachWay = 24;

void frameList(benchmark::State& state)
{
    desktop::GlSurface surface({.width = 1280, .height = 720, .offscreen = true});
    desktop::GlRenderer renderer(surface);
    test::ManagerJourney journey;
    journey.startManager({}, [](server::World& world, server::Squad& squad) {
        squad.team->leagueLevel = 1;
        server::Leagues::join(world, squad);
    });
    journey.openPage(test::ManagerJourney::Entry::league, "leaguePage");
    auto& list = journey.get<ui::InfiniteList<game::LeagueEntry>>("leagueList");
    const Point middle = list.localToGlobal({list.w() / 2, list.h() / 2});

    int frame = 0;
    const auto scrollOneFrame = [&] {
        journey.send(WheelInput{middle, frame++ / framesEachWay % 2 == 0 ? -1.0 : 1.0});
        journey.frames();
    };
    std::size_t drawCalls = 0;
    double travel = 0;
    for (int i = 0; i < 2 * framesEachWay; ++i) {
        const double before = list.content().y();
        scrollOneFrame();
        travel += std::abs(list.content().y() - before);
        drawCalls = std::max(drawCalls, journey.stage.paintFrame().commands.size());
    }
    if (travel < 2 * framesEachWay)
        throw std::runtime_error("the league's table does not scroll");
    state.counters["travel_px"] = travel;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);

    journey.stage.setRenderer(&renderer);
    // The first frame uploads the atlases.
    scrollOneFrame();
    glFinish();
    for ([[maybe_unused]] auto _ : state) {
        scrollOneFrame();
        glFinish();
    }
    journey.stage.setRenderer(nullptr);
}

BENCHMARK(frameList)->Name("Frame/list")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

} // namespace
} // namespace fc
