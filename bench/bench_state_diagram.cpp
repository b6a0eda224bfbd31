// The state diagram after an edit: describing the machine, sizing its boxes and labels, laying it
// out and painting it, for a full machine (48 states, two transitions each) and a small one; and
// the layout alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "../tests/core/statemachine/StateDiagramFixtures.h"
#include "gui/statemachine/StateDiagramPainter.h"
#include "gui/statemachine/StateDiagramView.h"
#include "statemachine/StateDiagramLayout.h"

namespace {

using namespace kt7;

// As after an edit in the window that the drawing shows: the view lays the machine out again and
// paints what it shows.
// Argument: 1 full machine, 0 small machine.
void BM_StateDiagramViewUpdate(benchmark::State& state) {
    StateMachineBlock block{};
    if (state.range(0) == 1)
        test::BuildFullMachine(block.states[kSmMachineA]);
    else
        test::BuildSmallMachine(block.states[kSmMachineA]);
    StateDiagramView view;
    view.resize(1000, 700);
    view.show();
    view.SetMachine(block, kSmMachineA);
    view.SetCurrentState(3);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    int32_t& output = block.states[kSmMachineA][4].outputs[9];  // shown in the box of state 5
    for (auto _ : state) {
        output = output == kSmOutputOn ? kSmOutputOff : kSmOutputOn;
        view.Update();
        view.render(&image);
    }
    state.SetLabel(std::to_string(view.Diagram().edges.size()) + " transitions");
}
BENCHMARK(BM_StateDiagramViewUpdate)->Arg(1)->Arg(0)->ArgName("full")->Unit(benchmark::kMillisecond);

// The layout alone, for the full machine.
void BM_StateDiagramLayOut(benchmark::State& state) {
    SmState states[kSmStateCount];
    test::BuildFullMachine(states);
    StateDiagram sized = DescribeStateDiagram(states, Language::English);
    SizeStateDiagram(sized, QApplication::font());
    for (auto _ : state) {
        StateDiagram diagram = sized;
        benchmark::DoNotOptimize(LayOutStateDiagram(diagram));
    }
}
BENCHMARK(BM_StateDiagramLayOut)->Unit(benchmark::kMillisecond);

}  // namespace
