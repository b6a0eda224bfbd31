// kt7 export / import of a full project: all 256 diagram lines and every table used.

#include <benchmark/benchmark.h>

#include "support/BusyProject.h"
#include "tables/ProjectJson.h"

namespace {

// The busy project is filled once, on the first call, into a function-local static. Neither
// benchmark therefore times the filling.
const kt7::Project& FullProject() {
    static const kt7::Project project = [] {
        kt7::Project busy;
        kt7::test::FillBusyProject(busy);
        return busy;
    }();
    return project;
}

void BM_ExportFullProject(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kt7::ExportProjectJson(FullProject()));
}
BENCHMARK(BM_ExportFullProject)->Unit(benchmark::kMillisecond);

void BM_ImportFullProject(benchmark::State& state) {
    // The export runs once before the timed loop, and its size is reported as json_bytes. Each
    // iteration imports into a fresh Project, so earlier imports leave nothing behind.
    const std::string text = kt7::ExportProjectJson(FullProject());
    state.counters["json_bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        kt7::Project project;
        benchmark::DoNotOptimize(kt7::ImportProjectJson(text, project));
    }
}
BENCHMARK(BM_ImportFullProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
