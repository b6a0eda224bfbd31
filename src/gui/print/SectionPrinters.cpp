/*
 * Routes each PrintSection to the code that prints it. Most table sections build the section's
 * editor window without showing it and take the grid of one of its pages. They copy it with
 * PrintedGridOf and page it with PrintGridPages. The two alarm sections select each alarm of the
 * window in turn and print one captioned block per alarm. The ladder diagram, menu design and
 * run-time screens go to their own printers. Each window lives only for one call and is destroyed
 * when its unique_ptr leaves scope. By then its texts have already been copied into PrintedGrid
 * values.
 */
#include "gui/print/SectionPrinters.h"

#include <QTabBar>
#include <memory>

#include "gui/print/DiagramPrinter.h"
#include "gui/print/LcdDesignPrinters.h"
#include "gui/print/PrintCanvas.h"
#include "gui/print/PrintedGrids.h"
#include "gui/statemachine/StateMachineUnit.h"
#include "gui/tables/AnalogComparatorUnit.h"
#include "gui/tables/AnalogInputUnit.h"
#include "gui/tables/AuxiliaryUnit.h"
#include "gui/tables/ConfigurationFlagsUnit.h"
#include "gui/tables/CounterComparatorUnit.h"
#include "gui/tables/CounterUnit.h"
#include "gui/tables/DiscreteInputUnit.h"
#include "gui/tables/DiscreteOutputUnit.h"
#include "gui/tables/FastInputScalerUnit.h"
#include "gui/tables/KeysUnit.h"
#include "gui/tables/NetInUnit.h"
#include "gui/tables/PasswordFlagsUnit.h"
#include "gui/tables/RTCWeeklyAlarmsUnit.h"
#include "gui/tables/RTCYearlyAlarmsUnit.h"
#include "gui/tables/SystemFlagCommentsUnit.h"
#include "gui/tables/TimerTickUnit.h"
#include "gui/tables/TimerUnit.h"
#include "model/Project.h"

namespace kt7 {

namespace {

// The window is built but never shown: it asks nothing while it only fills its grids.
template <class Form>
std::unique_ptr<Form> HiddenForm(Project& project) {
    // The lambda passed second returns 0 for any QDialog handed to it and never shows that dialog.
    return std::make_unique<Form>(
        project, [](QDialog&) { return 0; }, nullptr);
}

// page picks which of the window's grids is printed. For example, the counter comparator window
// gives its table at 0 and its presets at 1. The form outlives the call to PrintedGridOf, so its
// model stays valid while the texts are copied.
template <class Form>
void PrintWindowGrid(PrintCanvas& canvas, PrintSection section, Project& project, int page = 0) {
    const auto form = HiddenForm<Form>(project);
    PrintGridPages(canvas, section, PrintedGridOf(*form->PageGrid(page)->Model()));
}

// One block per alarm: its tab caption and the grid of its channels.
template <class Form>
void PrintAlarms(PrintCanvas& canvas, PrintSection section, Project& project) {
    const auto form = HiddenForm<Form>(project);
    std::vector<PrintedBlock> blocks;
    // Alarms are numbered from 1 and tabs from 0, so alarm n takes the caption of tab n − 1.
    for (int alarm = 1; alarm <= form->TabSet->count(); ++alarm) {
        // SelectRow must come before the grid is read: the grid only holds the selected alarm's
        // channels, so without it every block would repeat one alarm.
        form->SelectRow(alarm);
        blocks.push_back({form->TabSet->tabText(alarm - 1), PrintedGridOf(*form->Grid()->Model())});
    }
    // No per-page limit is passed, so pages break only when the next block's height does not fit.
    PrintBlockPages(canvas, section, blocks);
}

}  // namespace

// rows is used only by the ladder diagram. Every other section prints the whole of its content.
void PrintSectionPages(PrintCanvas& canvas, PrintSection section, Project& project,
                       const PrintRowRange& rows) {
    using S = PrintSection;
    switch (section) {
        case S::LadderDiagram:
            return PrintLadderDiagram(canvas, project.Blocks(), rows);
        case S::DiscreteInputs:
            return PrintWindowGrid<TDiscreteInputForm>(canvas, section, project);
        case S::DiscreteOutputs:
            return PrintWindowGrid<TDiscreteOutputForm>(canvas, section, project);
        case S::Auxiliaries:
            return PrintWindowGrid<TAuxiliaryForm>(canvas, section, project);
        case S::TimerTicks:
            return PrintWindowGrid<TTimerTickForm>(canvas, section, project);
        case S::Counters:
            return PrintWindowGrid<TCounterForm>(canvas, section, project);
        case S::CounterComparatorTable:
            return PrintWindowGrid<TCounterComparatorForm>(canvas, section, project, 0);
        case S::CounterComparatorPresets:
            return PrintWindowGrid<TCounterComparatorForm>(canvas, section, project, 1);
        case S::FastInputCounters:
            return PrintWindowGrid<TFastInputScalerForm>(canvas, section, project);
        case S::SmATable:
            // The state machine window holds six grids: machine A's table, inputs and outputs at
            // pages 0–2, and machine B's at 3–5.
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 0);
        case S::SmAInputs:
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 1);
        case S::SmAOutputs:
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 2);
        case S::SmBTable:
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 3);
        case S::SmBInputs:
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 4);
        case S::SmBOutputs:
            return PrintWindowGrid<TStateMachineForm>(canvas, section, project, 5);
        case S::FKeys:
            return PrintWindowGrid<TKeysForm>(canvas, section, project);
        case S::AnalogInputs:
            return PrintWindowGrid<T_0_10V_AnalogInputsForm>(canvas, section, project);
        case S::AnalogComparatorTable:
            // The analog comparator window has three grids: the table at 0, presets at 1 and
            // hysteresis at 2.
            return PrintWindowGrid<TAnalogComparatorForm>(canvas, section, project, 0);
        case S::AnalogComparatorPresets:
            return PrintWindowGrid<TAnalogComparatorForm>(canvas, section, project, 1);
        case S::AnalogComparatorHysteresis:
            return PrintWindowGrid<TAnalogComparatorForm>(canvas, section, project, 2);
        case S::SystemFlags:
            return PrintWindowGrid<TSystemFlagCommentsForm>(canvas, section, project);
        case S::PasswordFlags:
            return PrintWindowGrid<TPasswordFlagsForm>(canvas, section, project);
        case S::ConfigurationFlags:
            return PrintWindowGrid<TConfigurationFlagsForm>(canvas, section, project);
        case S::NetIns:
            return PrintWindowGrid<TNetInsForm>(canvas, section, project);
        case S::Timers:
            return PrintWindowGrid<TTimerForm>(canvas, section, project);
        case S::WeeklyAlarms:
            return PrintAlarms<TRTCWeeklyAlarmsForm>(canvas, section, project);
        case S::YearlyAlarms:
            return PrintAlarms<TRTCYearlyAlarmsForm>(canvas, section, project);
        case S::MenuDesign:
            return PrintMenuDesign(canvas, project);
        case S::RunTimeScreens:
            return PrintRunTimeScreens(canvas, project);
        // Count only marks the number of sections and prints nothing.
        case S::Count:
            return;
    }
}

}  // namespace kt7
