#include "gui/editor/TableWindows.h"

#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "model/OperandKinds.h"

namespace kt7 {

namespace {

std::array<std::optional<TableWindowOpener>, static_cast<size_t>(WindowId::Count)>& Overrides() {
    static std::array<std::optional<TableWindowOpener>, static_cast<size_t>(WindowId::Count)> overrides;
    return overrides;
}

TableWindowOpener Opener(WindowId id) {
    const auto index = static_cast<size_t>(id);
    if (index >= Overrides().size()) return {};
    if (Overrides()[index]) return *Overrides()[index];
    return BuiltInTableWindow(id);
}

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

void RegisterTableWindow(WindowId id, TableWindowOpener opener) {
    const auto index = static_cast<size_t>(id);
    if (index < Overrides().size()) Overrides()[index] = std::move(opener);
}

bool HasTableWindow(WindowId id) {
    return static_cast<bool>(Opener(id));
}

bool OpenTableWindow(WindowId id, QWidget* parent, Project& project, int argument) {
    TableWindowOpener opener = Opener(id);
    if (!opener) return false;
    opener(parent, project, argument);
    return true;
}

TableTarget TableForContact(int32_t kind) {
    return WindowOf(ContactParameterTable(kind));
}

TableTarget TableForCoil(int32_t kind, int32_t number) {
    return WindowOf(CoilParameterTable(kind, number));
}

}  // namespace kt7
