/*
 * Connects window ids to the dialogs that open them. The first window ids line up with the core's
 * parameter tables, and compile-time checks ensure that a ParameterTable can be cast straight to a
 * WindowId. BuiltInTableWindow gives each window id its opener; most use TableFormOpener and a few
 * have their own opener. TableForContact and TableForCoil turn a diagram element's kind and number
 * into the window and row to open. Each opener is built around the DialogRunner it is given.
 */
#include "gui/editor/TableWindows.h"

#include <iterator>
#include <utility>

#include "gui/about/AboutUnit.h"
#include "gui/device/CalibrationUnit.h"
#include "gui/lcd/RunTimeScreenUnit.h"
#include "gui/lcd/V21MenuDesigner.h"
#include "gui/print/PrintDocUnit.h"
#include "gui/statemachine/StateMachineUnit.h"
#include "gui/tables/AnalogComparatorUnit.h"
#include "gui/tables/AnalogInputUnit.h"
#include "gui/tables/AuxiliaryUnit.h"
#include "gui/tables/ConfigurationFlagsUnit.h"
#include "gui/tables/CounterComparatorUnit.h"
#include "gui/tables/CounterUnit.h"
#include "gui/tables/DateTimeUnit.h"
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
#include "gui/tools/ConversionOpener.h"
#include "model/OperandKinds.h"

namespace kt7 {

namespace {

// The first window ids are the parameter tables of the core, in the same order.
constexpr std::pair<WindowId, ParameterTable> kParameterTableWindows[] = {
    {WindowId::DiscreteInputs, ParameterTable::DiscreteInputs},
    {WindowId::DiscreteOutputs, ParameterTable::DiscreteOutputs},
    {WindowId::AuxiliaryRelays, ParameterTable::AuxiliaryRelays},
    {WindowId::Timers, ParameterTable::Timers},
    {WindowId::TimerTicks, ParameterTable::TimerTicks},
    {WindowId::Counters, ParameterTable::Counters},
    {WindowId::CounterComparators, ParameterTable::CounterComparators},
    {WindowId::FastCounters, ParameterTable::FastCounters},
    {WindowId::StateMachines, ParameterTable::StateMachines},
    {WindowId::Keys, ParameterTable::Keys},
    {WindowId::AnalogInputs, ParameterTable::AnalogInputs},
    {WindowId::AnalogComparators, ParameterTable::AnalogComparators},
    {WindowId::PasswordFlags, ParameterTable::PasswordFlags},
    {WindowId::ConfigurationFlags, ParameterTable::ConfigurationFlags},
    {WindowId::Modbus, ParameterTable::Modbus},
    {WindowId::SystemSettings, ParameterTable::SystemSettings},
    {WindowId::DateTime, ParameterTable::DateTime},
    {WindowId::YearlyAlarms, ParameterTable::YearlyAlarms},
    {WindowId::WeeklyAlarms, ParameterTable::WeeklyAlarms},
    {WindowId::RunTimeScreens, ParameterTable::RunTimeScreens},
    {WindowId::LcdMenuSettings, ParameterTable::LcdMenuSettings},
    {WindowId::MenuDesigner, ParameterTable::MenuDesigner},
};

// Compares the two enums value by value, pair by pair. Together with the count check below, this
// makes the cast in WindowOf valid for every table.
constexpr bool WindowIdsFollowParameterTables() {
    for (const auto& [window, table] : kParameterTableWindows)
        if (static_cast<int>(window) != static_cast<int>(table)) return false;
    return true;
}
// If either enum gains or reorders a value without a matching row here, the build fails.
static_assert(std::size(kParameterTableWindows) == kParameterTableCount && WindowIdsFollowParameterTables());

// Without an argument of its own, a table window opens on the element's row.
TableTarget WindowOf(ParameterTableTarget target, int32_t number) {
    // An element with no table gives an empty target.
    if (target.table == ParameterTable::None) return {};
    // A table's own argument wins when it is zero or more. For example, argument -1 with number 5
    // opens row 5, while argument 2 opens row 2 whatever the number is.
    return {true, static_cast<WindowId>(target.table), target.argument >= 0 ? target.argument : number};
}

}  // namespace

// An id without a case, such as LcdMenuSettings, gets an empty opener.
TableWindowOpener BuiltInTableWindow(WindowId id, DialogRunner run) {
    // Each window's unit adds its opener here as it joins the program.
    switch (id) {
        case WindowId::DiscreteInputs:
            return TableFormOpener<TDiscreteInputForm>(std::move(run));
        case WindowId::Keys:
            return TableFormOpener<TKeysForm>(std::move(run));
        case WindowId::DiscreteOutputs:
            return TableFormOpener<TDiscreteOutputForm>(std::move(run));
        case WindowId::AuxiliaryRelays:
            return TableFormOpener<TAuxiliaryForm>(std::move(run));
        case WindowId::ConfigurationFlags:
            return TableFormOpener<TConfigurationFlagsForm>(std::move(run));
        case WindowId::PasswordFlags:
            return TableFormOpener<TPasswordFlagsForm>(std::move(run));
        case WindowId::SystemSettings:
            return TableFormOpener<TSystemFlagCommentsForm>(std::move(run));
        case WindowId::Timers:
            return TableFormOpener<TTimerForm>(std::move(run));
        case WindowId::TimerTicks:
            return TableFormOpener<TTimerTickForm>(std::move(run));
        case WindowId::Counters:
            return TableFormOpener<TCounterForm>(std::move(run));
        case WindowId::FastCounters:
            return TableFormOpener<TFastInputScalerForm>(std::move(run));
        case WindowId::AnalogInputs:
            return TableFormOpener<T_0_10V_AnalogInputsForm>(std::move(run));
        case WindowId::Modbus:
            return TableFormOpener<TNetInsForm>(std::move(run));
        case WindowId::DateTime:
            // The date and time window, About, the calculator and Calibration each have their own
            // opener instead of TableFormOpener.
            return DateTimeSettingsOpener(std::move(run));
        case WindowId::CounterComparators:
            return TableFormOpener<TCounterComparatorForm>(std::move(run));
        case WindowId::AnalogComparators:
            return TableFormOpener<TAnalogComparatorForm>(std::move(run));
        case WindowId::WeeklyAlarms:
            return TableFormOpener<TRTCWeeklyAlarmsForm>(std::move(run));
        case WindowId::YearlyAlarms:
            return TableFormOpener<TRTCYearlyAlarmsForm>(std::move(run));
        case WindowId::StateMachines:
            return TableFormOpener<TStateMachineForm>(std::move(run));
        case WindowId::About:
            return AboutOpener(std::move(run));
        case WindowId::Calculator:
            return ConversionCalculatorOpener(std::move(run));
        case WindowId::RunTimeScreens:
            return TableFormOpener<TRunTimeScreenForm>(std::move(run));
        case WindowId::MenuDesigner:
            return TableFormOpener<TV21MenuDesignerForm>(std::move(run));
        case WindowId::Calibration:
            return CalibrationOpener(std::move(run));
        case WindowId::Print:
            // The runner is captured by value because the lambda outlives this call. The same
            // runner is handed to the form and then used to run it.
            return [run](QWidget* parent, Project& project, int) {
                TPrintDocForm form(project, RememberedPrintChoices(), run, parent);
                // The form is built from the remembered choices, and KeepRememberedPrintChoices is
                // called only after run returns, once the dialog is done.
                run(form);
                KeepRememberedPrintChoices();
            };
        default:
            return {};
    }
}

// A contact's kind alone picks its table. The element number is used as the row unless the table
// carries its own argument.
TableTarget TableForContact(int32_t kind, int32_t number) {
    return WindowOf(ContactParameterTable(kind), number);
}

// For a coil, both the kind and the number go to CoilParameterTable, so coils of one kind can open
// different tables depending on their number.
TableTarget TableForCoil(int32_t kind, int32_t number) {
    return WindowOf(CoilParameterTable(kind, number), number);
}

}  // namespace kt7
