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
    size_t before = history.StoredBytes();
    size_t stepBytes = 0;
    int number = 0;
    for (auto _ : state) {
        SetContact(project.Diagram(), 3, 100, kDIn, 1 + number++ % 16);
        history.Record(project.Bytes(), {"Set Contact", "Kontak Yerleştir"});
        stepBytes = history.StoredBytes() - before;
        before = history.StoredBytes();
    }
    state.counters["bytes_per_step"] = static_cast<double>(stepBytes);
}
BENCHMARK(BM_RecordOneCell);

void BM_RecordInsertLineOfFullDiagram(benchmark::State& state) {
    Project project;
    FillDiagram(project.Diagram());
    NoDialogs dialogs;
    EditHistory history(project.Bytes(), sizeof(ProjectBlocks));
    size_t stepBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Room for the next line: the last line is emptied outside the timing.
        DeleteLine(project.Diagram(), kLineCount, dialogs);
        history.Adopt(project.Bytes());
        const size_t before = history.StoredBytes();
        InsertLine(project.Diagram(), 1, dialogs);
        state.ResumeTiming();
        history.Record(project.Bytes(), {"Insert Line", "Satır Ekle"});
        stepBytes = history.StoredBytes() - before;
    }
    state.counters["bytes_per_step"] = static_cast<double>(stepBytes);
}
BENCHMARK(BM_RecordInsertLineOfFullDiagram);

}  // namespace

BENCHMARK_MAIN();
