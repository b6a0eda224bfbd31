#pragma once
// Every parameter table window (and the other secondary windows of the main menu) has an opener.
// A window that is not part of this build has none: its menu entry stays disabled and a double
// click on its element does nothing.

#include <functional>

#include "gui/lang/LadderMessage.h"

class QWidget;

namespace kt7 {

class Project;

enum class WindowId {
    DiscreteInputs,
    DiscreteOutputs,
    AuxiliaryRelays,
    Timers,
    TimerTicks,
    Counters,
    CounterComparators,
    FastCounters,
    StateMachines,
    Keys,
    AnalogInputs,
    AnalogComparators,
    PasswordFlags,
    ConfigurationFlags,
    Modbus,
    SystemSettings,
    DateTime,
    YearlyAlarms,
    WeeklyAlarms,
    RunTimeScreens,
    LcdMenuSettings,
    MenuDesigner,
    Print,
    Calibration,
    About,
    Calculator,
    Count
};

// Opens the window modally. `argument` positions it where the caller asks: the run-time screen
// number for a Scr coil, the machine (0 = A, 1 = B) for a state machine, the element's row
// (1-based) for the other tables of a contact or coil; -1 otherwise.
using TableWindowOpener = std::function<void(QWidget* parent, Project& project, int argument)>;

// The opener built into the program for `id`, or an empty function. The window and its message
// dialogs run through `run`.
TableWindowOpener BuiltInTableWindow(WindowId id, DialogRunner run);

// The table of the element in a contact or coil cell, with the opener's argument.
struct TableTarget {
    bool valid = false;
    WindowId id = WindowId::Count;
    int argument = -1;
};
TableTarget TableForContact(int32_t kind, int32_t number);
TableTarget TableForCoil(int32_t kind, int32_t number);

}  // namespace kt7
