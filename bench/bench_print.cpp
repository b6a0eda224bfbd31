// kt7 print of a full project: every printout and all 256 diagram lines into one PDF, the whole
// command as a user runs it (start, load, paint, write). The PDF's size is reported alongside.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/ProjectFile.h"
#include "support/PrintFixture.h"

namespace {

using namespace kt7;
namespace fs = std::filesystem;

void BM_PrintFullProject(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "kt7-bench-print";
    fs::create_directories(folder);
    Project project;
    test::FillForPrinting(project);
    const std::string file = (folder / "full.ldr").string(), pdf = (folder / "full.pdf").string();
    if (!SaveFile(project, file, kVersion24, nullptr)) {
        state.SkipWithError("the project could not be saved");
        return;
    }
    const std::string command = std::string("'") + KT7_BIN + "' print '" + file + "' --pdf '" + pdf + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("kt7 print failed");
            break;
        }
    }
    state.counters["pdf_bytes"] = static_cast<double>(fs::exists(pdf) ? fs::file_size(pdf) : 0);
    fs::remove_all(folder);
}
BENCHMARK(BM_PrintFullProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
