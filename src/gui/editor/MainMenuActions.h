#pragma once
// The main menu as one table: every entry with its captions in both languages (ampersands mark
// the access keys), shortcut, place, enabled rule and the command it runs. TMainForm builds the
// menu bar from it and re-captions it on every language switch.

#include <span>

#include "gui/editor/TableWindows.h"
#include "lang/Language.h"

namespace kt7 {

enum class MenuId {
    None,
    // Top level
    File,
    Edit,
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
    SearchContact,
    SearchCoil,
    SaveAs22,
    FileExit,
    RecentFiles,  // submenu, filled from the recent list whenever it opens
    // Edit
    EditUndo,
    EditRedo,
    EditCut,
    EditCopy,
    EditPaste,
    EditCrossReference,
    EditReplaceOperand,
    // The table windows of the Settings, Data Transfer and Miscellaneous menus: one id per window,
    // in WindowId order (MenuOf, WindowOf).
    FirstWindow,
    LastWindow = FirstWindow + static_cast<int>(WindowId::Count) - 1,
    // Diagram
    LadderSymbols,
    ElectricalSymbols,
    // View (after the simulation panel's group items)
    StateDiagram,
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
    Count
};

constexpr MenuId MenuOf(WindowId window) {
    return static_cast<MenuId>(static_cast<int>(MenuId::FirstWindow) + static_cast<int>(window));
}
// The window of a table-window entry; WindowId::Count for every other entry.
constexpr WindowId WindowOf(MenuId id) {
    return id >= MenuId::FirstWindow && id <= MenuId::LastWindow
               ? static_cast<WindowId>(static_cast<int>(id) - static_cast<int>(MenuId::FirstWindow))
               : WindowId::Count;
}

enum class EntryKind { Menu, Item, Separator };

enum class EnabledRule {
    Always,
    EditorMode,      // disabled while the simulator runs
    SimulationMode,  // enabled only while the simulator runs
    TableWindow,     // enabled when the entry's window is part of the build
    Hidden,          // never shown, never enabled
    UndoStep,        // enabled while the history has a step to undo
    RedoStep,        // enabled while the history has a step to redo
};

class TMainForm;
struct MenuEntry;
// What choosing an item does.
using MenuHandler = void (*)(TMainForm& form, const MenuEntry& entry);

struct MenuEntry {
    MenuId id;
    MenuId parent;  // None for the menu bar
    EntryKind kind;
    BilingualText caption;
    const char* shortcut;  // QKeySequence text, "" for none
    EnabledRule rule;
    MenuHandler handler = nullptr;  // items only
    bool hiddenSeparator = false;
};

// All entries in menu order (a separator belongs to the menu given as its parent).
std::span<const MenuEntry> MainMenuEntries();
const MenuEntry* FindMenuEntry(MenuId id);

// Port numbers of the Select Communication Port entries.
int ComPortOf(MenuId id);

}  // namespace kt7
