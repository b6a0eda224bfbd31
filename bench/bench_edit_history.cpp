// Recording one undo step over the whole block image: a one-cell edit, and an inserted line that
// moves a full diagram. Each reports the bytes the step holds; the step's cost should follow the
// bytes it changed, not the size of the project.

#include <benchmark/benchmark.h>

#include "model/DiagramEditing.h"
#include "model/EditHistory.h"
#include "model/Project.h"

namespace {

using namespace kt7;

class NoDialogs : public UserDialogs {
  public:
    int Show(const MessageText&, MessageKind, Buttons, int) override { return kResultFirst; }
};

void FillDiagram(LadderDiagram& diagram) {
    for (int line = 1; line <= kLineCount; ++line) {
        for (int column = 1; column <= 5; ++column) SetContact(diagram, column, line, kAux, 1 + line % 50);
        SetCoil(diagram, line, kDQ, 1 + line % 16);
    }
}

void BM_RecordOneCell(benchmark::State& state) {
    Project project;
    EditHistory history(project.Bytes(), sizeof(ProjectBlocks));
    int number = 0;
    for (auto _ : state) {
        SetContact(project.Diagram(), 3, 100, kDIn, 1 + number++ % 16);
        history.Record(project.Bytes(), {"Set Contact", "Kontak Yerleştir"});
    }
    state.counters["bytes_per_step"] = static_cast<double>(history.NextUndo()->StoredBytes());
}
BENCHMARK(BM_RecordOneCell);

void BM_RecordInsertLineOfFullDiagram(benchmark::State& state) {
    Project project;
    FillDiagram(project.Diagram());
    const LadderDiagram full = project.Diagram();
    NoDialogs dialogs;
    EditHistory history(project.Bytes(), sizeof(ProjectBlocks));
    for (auto _ : state) {
        state.PauseTiming();
        project.Diagram() = full;  // every line used again, outside the timing
        history.Adopt(project.Bytes());
        InsertLine(project.Diagram(), 1, dialogs);
        state.ResumeTiming();
        history.Record(project.Bytes(), {"Insert Line", "Satır Ekle"});
    }
    state.counters["bytes_per_step"] = static_cast<double>(history.NextUndo()->StoredBytes());
}
BENCHMARK(BM_RecordInsertLineOfFullDiagram);

}  // namespace

BENCHMARK_MAIN();
