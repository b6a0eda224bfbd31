// The cross-reference of a full project: 256 diagram lines of five contacts and a coil, every
// run-time sub-screen and menu line showing an element, every state of both machines watching
// inputs and driving outputs, every timer counting pulses, every comparator and alarm set up.
// Building the list, and building it with the window's texts in one language. Target: 20 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "check/CrossReference.h"
#include "model/Project.h"

namespace {

using namespace kt7;

// Builds a project dense enough that the cross-reference finds a use in almost every place it
// looks: each diagram cell and coil, the sub-screens of run-time screens 1 upward, each menu line
// of each level, each state of each machine, and each timer, comparator and alarm.
std::unique_ptr<Project> FullProject() {
    auto project = std::make_unique<Project>();
    ProjectBlocks& blocks = project->Blocks();
    constexpr int32_t kContactKinds[] = {kDIn, kDQ,  kAux,   kTmr,   kCnt, kCntCmp,
                                         kSmA, kKey, kAnCmp, kRTCWA, kSys, kNetIn};
    constexpr int32_t kCoilKinds[] = {kDQ, kAux, kTmr, kCnt, kScr, kSmB};
    for (int line = 1; line <= kLineCount; ++line) {
        for (int column = 1; column <= kContactColumns; ++column)
            blocks.diagram.Contact(column, line) = {kContactKinds[(line + column) % 12],
                                                    (line + column) % 8 + 1, line % 2};
        blocks.diagram.Coil(line) = {kCoilKinds[line % 6], line % 16 + 1, 0};
    }
    // Screen 0 is left untouched because the loop starts at 1. The parameter kind cycles through
    // 1..18; for example, screen 2, sub-screen 0 gives kind 3.
    for (int screen = 1; screen < kRunTimeScreenCount; ++screen)
        for (int sub = 0; sub < kSubScreenCount; ++sub) {
            RunTimeSubScreen& record = blocks.runTimeScreens[screen][sub];
            record.active = 1;
            record.parameterKind = (screen + sub) % 18 + 1;
            record.parameterNumber = 1;
        }
    // Each line is marked as inside the menu so none of them ends the level early. Its parameter
    // kind cycles from 0 up to kMenuParameterKindCount - 1.
    for (auto& level : blocks.menuLines)
        for (int line = 0; line < kMenuLineCount; ++line) {
            level[line].endMark = kMenuLineInMenu;
            level[line].parameterKind = line % kMenuParameterKindCount;
            level[line].parameterNumber = 2;
        }
    // Every state watches inputs through its first two conditions and drives every output, so each
    // state adds both input and output uses.
    for (int machine = 0; machine < kSmMachineCount; ++machine)
        for (SmState& state : blocks.stateMachines.states[machine]) {
            state.conditions[0] = {kSmConditionFirstInput, kSmStatusOn, 2};
            state.conditions[1] = {kSmConditionLastInput, kSmStatusRisingEdge, 3};
            for (int32_t& output : state.outputs) output = kSmOutputOn;
            state.timeUnit = kUnitFstCnt2;
        }
    for (TimerParams& timer : blocks.timers) timer.timeUnit = kUnitTmrTick1;
    for (CntCmpRecord& record : blocks.counterComparators) record.parameterBKind = kCntCmpPreset;
    for (AnalogComparatorRecord& record : blocks.analogComparators) record.function = kAnalogHysteresisMinus;
    // Only the first entry of each weekly and yearly alarm is set up.
    for (auto& alarm : blocks.weeklyAlarms) alarm[0].on = 1;
    for (auto& alarm : blocks.yearlyAlarms) alarm[0].onDay = 1;
    return project;
}

// The project is built once, before the timed loop, so only BuildCrossReference is measured. The
// "uses" counter reports the size of the list from the last run.
void BM_CrossReferenceOfAFullProject(benchmark::State& state) {
    const auto project = FullProject();
    size_t uses = 0;
    for (auto _ : state) {
        const std::vector<OperandUse> list = BuildCrossReference(project->Blocks());
        uses = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["uses"] = static_cast<double>(uses);
}
BENCHMARK(BM_CrossReferenceOfAFullProject)->Unit(benchmark::kMillisecond);

// Each iteration renders both texts of every use in Turkish. The summed length is passed to
// DoNotOptimize so the text calls cannot be dropped as unused.
void BM_CrossReferenceWithTexts(benchmark::State& state) {
    const auto project = FullProject();
    for (auto _ : state) {
        size_t characters = 0;
        for (const OperandUse& use : BuildCrossReference(project->Blocks()))
            characters +=
                UsePlaceText(use, Language::Turkish).size() + UseDetailsText(use, Language::Turkish).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_CrossReferenceWithTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
