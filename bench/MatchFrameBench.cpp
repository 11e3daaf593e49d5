// One frame of a live match at 1280 by 720 and the camera's closest zoom, to be held against Frame/floor.
// Frame/match/own is the same frame without GL: the rules, the sprites and the painting of the tree.

#include "game/viewcontroller/match/VCMatch.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/render/DrawList.h"
#include "support/game/MatchDay.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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

// A fixed count, since each run boots the game.
BENCHMARK(frameMatch)->Name("Frame/match")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(frameMatchOwn)->Name("Frame/match/own")->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
} // namespace fc
