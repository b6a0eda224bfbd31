#pragma once
// The main menu as one table: every entry with its captions in both languages (ampersands mark
// the access keys), shortcut, place and enabled rule. TMainForm builds the menu bar from it and
// re-captions it on every language switch.

#include <span>

#include "gui/editor/TableWindows.h"
#include "lang/Language.h"

namespace kt7 {

enum class MenuId {
    None,
    // Top level
    File,
    Settings,
    Diagram,
    View,
    Language,
    DataTransfer,
    Miscellaneous,
    // File
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FilePrint,
    SearchContact,
    SearchCoil,
    SaveAs22,
    FileExit,
    // Settings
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
    // Diagram
    LadderSymbols,
    ElectricalSymbols,
    // Language
    Turkish,
    English,
    // Data Transfer
    CommPort,
    Com1,
    Com2,
    Com3,
    Com4,
    Com20,
    Com21,
    CommSpeed,
    CommFast,
    CommNormal,
    Download,
    EraseDevice,
    CheckDevice,
    ResetDevice,
    Calibration,
    // Miscellaneous
    About,
    Calculator,
    Count
};

enum class EntryKind { Menu, Item, Separator };

enum class EnabledRule {
    Always,
    EditorMode,      // disabled while the simulator runs
    SimulationMode,  // enabled only while the simulator runs
    TableWindow,     // enabled when the entry's window is part of the build
    DeviceLink,      // enabled when the device conversations are available
    Hidden,          // never shown, never enabled
};

struct MenuEntry {
    MenuId id;
    MenuId parent;  // None for the menu bar
    EntryKind kind;
    const char* english;
    const char* turkish;
    const char* shortcut;  // QKeySequence text, "" for none
    EnabledRule rule;
    WindowId window;  // for TableWindow entries
    bool hiddenSeparator = false;
};

// All entries in menu order (a separator belongs to the menu given as its parent).
std::span<const MenuEntry> MainMenuEntries();
const MenuEntry* FindMenuEntry(MenuId id);
const char* MenuCaption(const MenuEntry& entry, Language language);

// Port numbers of the Select Communication Port entries.
int ComPortOf(MenuId id);

}  // namespace kt7
