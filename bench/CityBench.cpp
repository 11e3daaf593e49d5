// A frame of a full city at 1280 by 720, while the map pans. Its yardstick is Frame/floor.

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/render/DrawList.h"
#include "support/game/Town.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

namespace fc {
namespace {

void frameCity(benchmark::State& state)
{
    desktop::GlSurface surface({.width = 1280, .height = 720, .offscreen = true});
    desktop::GlRenderer renderer(surface);
    test::Town town;
    town.start();
    town.fillTown(20);
    town.showCity();

    double angle = 0;
    const auto panOneFrame = [&] {
        angle += 0.02;
        town.map().zoom.centerAt(1024 + 300 * std::cos(angle), 900 + 200 * std::sin(angle), 1.3);
        town.frames();
    };

    // Without a renderer, what remains is our own code.
    constexpr int dryFrames = 300;
    std::size_t drawCalls = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < dryFrames; ++frame) {
        panOneFrame();
        drawCalls = std::max(drawCalls, town.stage.paintFrame().commands.size());
    }
    const std::chrono::duration<double, std::milli> ownTime = std::chrono::steady_clock::now() - begin;
    state.counters["own_ms"] = ownTime.count() / dryFrames;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);

    town.stage.setRenderer(&renderer);
    // The first frame uploads the atlases.
    panOneFrame();
    glFinish();
    for ([[maybe_unused]] auto _ : state) {
        panOneFrame();
        glFinish();
    }
    town.stage.setRenderer(nullptr);
}

BENCHMARK(frameCity)->Name("Frame/city")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

} // namespace
} // namespace fc
