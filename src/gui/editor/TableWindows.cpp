#include "gui/editor/TableWindows.h"

#include <iterator>
#include <utility>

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

constexpr bool WindowIdsFollowParameterTables() {
    for (const auto& [window, table] : kParameterTableWindows)
        if (static_cast<int>(window) != static_cast<int>(table)) return false;
    return true;
}
static_assert(std::size(kParameterTableWindows) == kParameterTableCount && WindowIdsFollowParameterTables());

TableTarget WindowOf(ParameterTableTarget target) {
    if (target.table == ParameterTable::None) return {};
    return {true, static_cast<WindowId>(target.table), target.argument};
}

}  // namespace

TableWindowOpener BuiltInTableWindow(WindowId id) {
    // Each window's unit adds its opener here as it joins the program.
    switch (id) {
        default:
            return {};
    }
}

TableTarget TableForContact(int32_t kind) {
    return WindowOf(ContactParameterTable(kind));
}

TableTarget TableForCoil(int32_t kind, int32_t number) {
    return WindowOf(CoilParameterTable(kind, number));
}

}  // namespace kt7
