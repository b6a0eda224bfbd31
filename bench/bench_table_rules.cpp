// Applying one table value rule as a window or `kt7 set` does: a tA.Min. entry that raises tA
// (read the masked text, check the limits, move tA, compose the notice), directly and through the
// field registry by name. Target: within 10 µs.

#include <benchmark/benchmark.h>

#include "model/Project.h"
#include "tables/TableFields.h"
#include "tables/TimerRules.h"

namespace {

using namespace kt7;

void BM_TimerMinimumRaisesPreset(benchmark::State& state) {
    Project project;
    TimerParams& timer = project.Blocks().timers[2];
    for (auto _ : state) {
        timer.tA = 10;
        benchmark::DoNotOptimize(SetTimerPreset(timer, TimerPreset::TAMin, "12.5"));
    }
}
BENCHMARK(BM_TimerMinimumRaisesPreset);

void BM_RegistrySetByName(benchmark::State& state) {
    Project project;
    for (auto _ : state) {
        project.Blocks().timers[2].tA = 10;
        const auto element = FindTableElement("Tmr3");
        benchmark::DoNotOptimize(
            FindTableField(*element, "tAMin")->set(project.Blocks(), element->number, "12.5"));
    }
}
BENCHMARK(BM_RegistrySetByName);

}  // namespace

BENCHMARK_MAIN();
