// One whole match of 6,000 steps between equal sides, from a different seed each time.

#include "game/controller/match/CMatchRunner.h"
#include "support/rules/TestMatch.h"

#include <benchmark/benchmark.h>

namespace fc {
namespace {

void wholeMatch(benchmark::State& state)
{
    test::TestMatch match({.duration = 90});
    for (auto _ : state) {
        ++match.seed;
        match.init(match.dom(), match.ext());
        game::CMatchRunner(match).runTo();
        benchmark::DoNotOptimize(match.scores);
    }
}

BENCHMARK(wholeMatch)->Name("Match/90s")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fc
