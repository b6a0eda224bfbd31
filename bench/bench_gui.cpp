// Editor speed, offscreen: the repaint of the visible diagram after a change (editor and simulation
// pictures, at device scales 1 and 2), the start-up to a painted main window, and one simulation
// tick with the busy diagram and every panel group visible, refresh and painting included, the
// opening of a parameter table window, the paint of the yearly alarm overview, and the LCD
// previews of the run-time screen designer and the menu designer after a keystroke.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>

#include "../tests/core/sim/BusyDiagram.h"
#include "gui/editor/LadderMain.h"
#include "gui/editor/TableWindows.h"
#include "gui/lcd/LcdPreviewWidget.h"
#include "gui/lcd/RunTimeScreenUnit.h"
#include "gui/lcd/V21MenuDesigner.h"
#include "gui/sim/SimulationPanel.h"
#include "gui/tables/YearlyAlarmOverview.h"
#include "lcd/MenuLineOperations.h"
#include "model/DiagramEditing.h"
#include "model/Project.h"

namespace {

using namespace kt7;

// The simulator's power and operand states, so the simulation pictures are drawn.
LineSimulationState PoweredLine(int line) {
    LineSimulationState state;
    for (int k = 0; k <= kContactColumns; ++k) state.linkPower[k] = (line + k) % 3 != 0;
    for (int k = 0; k < kContactColumns; ++k) state.operandOn[k] = (line + k) % 2 == 0;
    state.coilEnergised = line % 2 == 0;
    return state;
}

// Worst case: every visible line full (five contacts with names and a ladder comment, links, a
// coil with its icon, a line comment).
void FillVisibleLines(Project& project) {
    LadderDiagram& diagram = project.Diagram();
    project.Blocks().discreteInputs[0].ladderComment.Set("Start button");
    project.Blocks().discreteInputs[0].showLadderComment = 1;
    for (int line = 1; line <= 20; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            SetContact(diagram, c, line, kDIn, c == 1 ? 1 : line);
            SetContactVariant(diagram, c, line, (line + c) % 4);
            SetLink(diagram, c, line, 1 + (line + c) % 11);
        }
        SetCoil(diagram, line, kAux, line);
        SetCoilType(diagram, line, kAux, line % 6);
        SetLineComment(diagram, line, "Line comment of thirty-eight chars....");
    }
}

// Arguments: simulation pictures (0/1), device scale.
void BM_GridRepaintAfterChange(benchmark::State& state) {
    Project project;
    FillVisibleLines(project);
    LadderDrawGrid grid;
    grid.SetProject(&project);
    grid.resize(1380, 840);
    grid.show();
    grid.SetSimulationMode(state.range(0) == 1);
    grid.SetSimulationStateSource(PoweredLine);
    const int scale = static_cast<int>(state.range(1));
    QImage image(grid.viewport()->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    int round = 0;
    for (auto _ : state) {
        SetContact(project.Diagram(), 1 + round % 5, 1 + round % 10, kDIn, 1 + round % 28);
        ++round;
        QPainter painter(&image);
        grid.PaintCells(painter, grid.viewport()->rect());
    }
    state.SetLabel(std::to_string(grid.VisibleRowCount()) + " lines");
}
BENCHMARK(BM_GridRepaintAfterChange)
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->ArgNames({"simulation", "scale"})
    ->Unit(benchmark::kMillisecond);

void BM_MainWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        TMainForm form(SystemServices());
        form.resize(1400, 900);
        form.show();
        QImage first(form.size(), QImage::Format_ARGB32_Premultiplied);
        form.render(&first);
        benchmark::DoNotOptimize(first.constBits());
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// A parameter table window from its opener to the first painted picture (the largest windows:
// the 48 relays and the 32 timers with their mode description; the smallest: the timer ticks; the
// windows with a picture or settings below the grid, the date/time settings, the comparators
// with their pages, and the state machine designer with its six grids).
void BM_TableWindowOpen(benchmark::State& state) {
    const auto id = static_cast<WindowId>(state.range(0));
    Project project;
    const TableWindowOpener open = BuiltInTableWindow(id, [](QDialog& window) {
        window.show();
        QImage first(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&first);
        benchmark::DoNotOptimize(first.constBits());
        return int(QDialog::Accepted);
    });
    for (auto _ : state) open(nullptr, project, 5);
}
BENCHMARK(BM_TableWindowOpen)
    ->Arg(int(WindowId::AuxiliaryRelays))
    ->Arg(int(WindowId::Timers))
    ->Arg(int(WindowId::TimerTicks))
    ->Arg(int(WindowId::AnalogInputs))
    ->Arg(int(WindowId::Modbus))
    ->Arg(int(WindowId::DateTime))
    ->Arg(int(WindowId::CounterComparators))
    ->Arg(int(WindowId::AnalogComparators))
    ->Arg(int(WindowId::WeeklyAlarms))
    ->Arg(int(WindowId::YearlyAlarms))
    ->Arg(int(WindowId::StateMachines))
    ->Arg(int(WindowId::RunTimeScreens))
    ->Arg(int(WindowId::MenuDesigner))
    ->Unit(benchmark::kMillisecond);

// One keystroke in a line of the run-time screen designer, from the key to the repainted preview:
// the rule stores the line (a double quote becomes the degree sign), the table and preview follow.
void BM_ScreenPreviewAfterKeystroke(benchmark::State& state) {
    Project project;
    BuiltInTableWindow(WindowId::RunTimeScreens, [&state](QDialog& window) {
        window.show();
        auto& form = static_cast<TRunTimeScreenForm&>(window);
        form.TabSet->setCurrentIndex(3);
        TableGridView* grid = form.Grid();
        const QModelIndex line = grid->model()->index(0, 2);
        grid->setCurrentIndex(line);
        grid->edit(line);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QImage picture(form.Preview->size(), QImage::Format_ARGB32_Premultiplied);
        int keys = 0;
        for (auto _ : state) {
            // A degree sign typed, then taken back, so the line never fills up.
            const bool erase = keys++ % 2 == 1;
            QKeyEvent press(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_QuoteDbl, Qt::NoModifier,
                            erase ? QString() : QString("\""));
            QApplication::sendEvent(editor, &press);
            form.Preview->render(&picture);
            benchmark::DoNotOptimize(picture.constBits());
        }
        return int(QDialog::Accepted);
    })(nullptr, project, -1);
}
BENCHMARK(BM_ScreenPreviewAfterKeystroke)->Unit(benchmark::kMicrosecond);

// A typed menu line reaching the designer's table: the entry through its rule, the refreshed cells
// and the repainted LCD preview.
void BM_MenuPreviewAfterKeystroke(benchmark::State& state) {
    Project project;
    EraseLastLineMark(MenuLines(project.Blocks().menuLines[0]), 4);
    TV21MenuDesignerForm form(
        project, [](QDialog&) { return int(QDialog::Accepted); }, nullptr);
    form.show();
    TableGridModel* lines = form.Grid()->Model();
    const QModelIndex line1 = lines->index(1, 1);
    form.Grid()->setCurrentIndex(line1);
    QImage image(form.Preview->size(), QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        lines->setData(line1, QString("Fill %1\"C").arg(round++ % 1000), Qt::EditRole);
        form.Preview->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MenuPreviewAfterKeystroke)->Unit(benchmark::kMicrosecond);

// One paint of the yearly alarm overview, the year rows moving on by one each time: an alarm ON from
// the 10th through the 20th of every month, so each month of each year holds a run of marks.
void BM_YearlyAlarmOverviewPaint(benchmark::State& state) {
    Project project;
    YearlyAlarmRecord& alarm = project.Blocks().yearlyAlarms[0][0];
    alarm.onDay = 10;
    alarm.offDay = 20;
    YearlyAlarmOverview overview(project.Blocks(), nullptr);
    overview.Show(1, Language::English);
    QImage image(overview.size(), QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        overview.YearScrollBar->setValue(YearlyAlarmOverview::kFirstYear + round++ % 81);
        overview.render(&image, {}, {}, {});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_YearlyAlarmOverviewPaint)->Unit(benchmark::kMillisecond);

// The user's actions of the busy run, through the panel's own handlers.
void DriveBusyPanel(SimulationPanel& panel, int64_t tick) {
    if (tick % 7 == 0) {
        const int n = static_cast<int>(tick / 7 % kDiscreteInputCount) + 1;
        panel.HandleInputMouseDown(InputGroup::DiscreteInput, n, Qt::LeftButton);
        panel.HandleInputMouseUp(InputGroup::DiscreteInput, n);
    }
    if (tick % 11 == 0)
        panel.HandleInputMouseDown(InputGroup::NetIn, static_cast<int>(tick / 11 % kNetInputCount) + 1,
                                   Qt::LeftButton);
    if (tick % 5 == 0) panel.HandleInputMouseDown(InputGroup::DiscreteInput, 1, Qt::RightButton);
    if (tick % 50 == 0) panel.HandleSimPswdMouseDown(static_cast<int>(tick / 50 % 4) + 1);
    if (tick % 20 == 0)
        panel.AnalogTrackBar(static_cast<AnalogBar>(tick / 20 % 6))
            ->setValue(static_cast<int>(tick / 3 % 101));
}

void BM_SimulationTickBusyPanel(benchmark::State& state) {
    TMainForm form(SystemServices());
    form.resize(1600, 1000);
    form.show();
    Project& project = form.CurrentProject();
    test::BuildBusyDiagram(project.Blocks());
    form.SimulationButtonClick();
    auto* panel = form.findChild<SimulationPanel*>();
    if (!form.SimulationMode() || panel == nullptr) {
        state.SkipWithError("the busy diagram did not start the simulation");
        return;
    }
    for (QAction* action : panel->ViewActions())
        if (action->isEnabled() && !action->isChecked()) action->trigger();
    panel->Timer1().stop();  // the benchmark runs the ticks
    // Half a minute of activity first, so timers, counters and machines are mid-flight.
    int64_t tick = 0;
    for (; tick < 300; ++tick) {
        DriveBusyPanel(*panel, tick);
        panel->Timer1Timer();
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        DriveBusyPanel(*panel, tick++);
        panel->Timer1Timer();
        QCoreApplication::processEvents();  // paints what the tick changed
    }
    form.EditorButtonClick();
    project.TakeReferenceImage();  // no close question
}
BENCHMARK(BM_SimulationTickBusyPanel)->Unit(benchmark::kMillisecond);

}  // namespace
