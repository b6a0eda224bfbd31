// Simulator speed on a busy, stable 256-line diagram that uses every contact and coil kind:
// one ScanPass, one Tick, and fast-forwarding a simulated hour (36 000 ticks) with inputs changing.
// Targets: a ScanPass within 5 µs, an hour within 0.5 s.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/sim/BusyDiagram.h"
#include "model/Project.h"
#include "sim/PanelView.h"
#include "sim/SimulationEngine.h"

namespace {

using namespace kt7;

kt7::CalendarDateTime FixedClock() {
    return {2024, 1, 1, 12, 0, 0};
}

struct BusyRun {
    Project project;
    std::unique_ptr<SimulationImage> image = std::make_unique<SimulationImage>();

    BusyRun() {
        test::BuildBusyDiagram(project.Blocks());
        image->wallClock = &FixedClock;
        StartSimulation(*image, project.Blocks());
        // Half a minute of activity, so timers, counters and machines are mid-flight.
        for (int64_t tick = 0; tick < 300; ++tick) {
            test::DriveBusyInputs(*image, project.Blocks(), tick);
            Tick(*image, project.Blocks());
        }
    }
};

void BM_ScanPass(benchmark::State& state) {
    BusyRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanPass(*run.image, run.project.Blocks()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScanPass);

void BM_Scan(benchmark::State& state) {
    BusyRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Scan(*run.image, run.project.Blocks()));
    }
    state.counters["passes"] = run.image->lastScanPasses;
}
BENCHMARK(BM_Scan);

// One simulated hour: 36 000 ticks with the panel actions of DriveBusyInputs between them.
void BM_SimulatedHour(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BusyRun run;
        const uint32_t scansBefore = run.image->scanCount;
        state.ResumeTiming();
        for (int64_t tick = 0; tick < 36000; ++tick) {
            test::DriveBusyInputs(*run.image, run.project.Blocks(), tick);
            Tick(*run.image, run.project.Blocks());
        }
        state.counters["scans"] = run.image->scanCount - scansBefore;
    }
    state.SetItemsProcessed(state.iterations() * 36000);
}
BENCHMARK(BM_SimulatedHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the GUI does after a scan: build the panel's plain data.
void BM_BuildPanelView(benchmark::State& state) {
    BusyRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildPanelView(*run.image, run.project.Blocks(), Language::English));
    }
}
BENCHMARK(BM_BuildPanelView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
