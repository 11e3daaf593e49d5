// One frame of a live match at 1280 by 720 and the camera's closest zoom, to be held against Frame/floor.
// Frame/match/own is the same frame without GL: the rules, the sprites and the painting of the tree.
// Frame/match/compare is what the renderer spends to find what changed since the frame before, and to keep the frame
// for the next, on a screen where everything changes.

#include "game/viewcontroller/match/VCMatch.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/render/ChangedArea.h"
#include "platform/scene/render/DrawList.h"
#include "support/game/MatchDay.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

namespace fc {
namespace {

constexpr double closestZoom = 2.5 / 1.2;

template <class Draw>
void playFrames(benchmark::State& state, test::MatchDay& day, Draw draw)
{
    day.arrange(1000);
    day.steer();
    day.kickOff();
    // Listening after the screen, this has the last word on the zoom.
    auto& stadium = day.get("stadium");
    stadium.signalEnterFrame.add(&day, [&stadium] { stadium.setScale(closestZoom); });
    day.frames(60);

    for ([[maybe_unused]] auto _ : state) {
        day.frames();
        draw();
    }
    std::size_t drawCalls = 0;
    for (int frame = 0; frame < 100; ++frame) {
        day.frames();
        drawCalls = std::max(drawCalls, day.stage.paintFrame().commands.size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}

void frameMatch(benchmark::State& state)
{
    desktop::GlSurface surface({.width = 1280, .height = 720, .offscreen = true});
    desktop::GlRenderer renderer(surface);
    test::MatchDay day;
    day.stage.setRenderer(&renderer);
    playFrames(state, day, [] { glFinish(); });
}

void frameMatchOwn(benchmark::State& state)
{
    test::MatchDay day;
    playFrames(state, day, [&] { day.stage.paintFrame(); });
}

void frameMatchCompare(benchmark::State& state)
{
    test::MatchDay day;
    scene::DrawList last;
    playFrames(state, day, [&] {
        const scene::DrawList& frame = day.stage.paintFrame();
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene::changedArea(last, frame));
        last = frame;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    });
}

// A fixed count, since each run boots the game.
BENCHMARK(frameMatch)->Name("Frame/match")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(frameMatchOwn)->Name("Frame/match/own")->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(frameMatchCompare)
    ->Name("Frame/match/compare")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3000);

} // namespace
} // namespace fc
