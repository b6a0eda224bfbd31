#pragma once
// One description per operand kind: what the kind is called, how many elements it has, where it
// may stand (contact cell, coil cell), which parameter table it opens, where its ladder comment
// lives, which simulation panel group shows it and how its coil is drawn. The model, the editor and
// the panel look these up instead of switching over the kind.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lang/Language.h"

namespace kt7 {

// One numbering for contact and coil cells, stored in the project file and never renumbered.
// Codes 10 and 11 are state machine outputs in a contact cell and state machine inputs in a coil
// cell.
enum ElementKind : int32_t {
    kEmpty = 0,
    kLink = 1,
    kDIn = 2,
    kDQ = 3,
    kAux = 4,
    kTmr = 5,
    kCnt = 6,
    kInverter = 7,
    kDInFlt = 8,
    kScr = 9,
    kSmA = 10,
    kSmB = 11,
    kKey = 12,
    kKeyFlt = 13,
    kCntCmp = 14,
    kFstCnt = 15,
    kSys = 16,
    kTmrTick = 17,
    kAnCmp = 18,
    kPswd = 19,
    kCfgFlg = 20,
    kRTCWA = 21,
    kRTCYA = 22,
    kNetIn = 23,
};
constexpr int kElementKindCount = 24;

// The parameter tables an element opens, in the order of the editor's window ids.
enum class ParameterTable {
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
    None,
};
constexpr int kParameterTableCount = 22;

// What the table's opener is given: nothing, the element's number (a run-time screen) or the
// machine (0 = A, 1 = B).
enum class TableArgument { None, ElementNumber, MachineA, MachineB };

// The records that hold an element's ladder comment.
enum class CommentSource {
    None,
    DiscreteInputs,
    DiscreteOutputs,
    AuxiliaryRelays,
    Timers,
    Counters,
    CounterComparators,
    FastCounters,
    MachineAOutputs,
    MachineBOutputs,
    MachineAInputs,
    MachineBInputs,
    Keys,
    AnalogComparators,
    PasswordFlags,
    ConfigurationFlags,
    WeeklyAlarms,
    YearlyAlarms,
    NetInputs,
    SystemFlags,
    RunTimeScreens,
    TimerTicks,
};

// The groups of the simulation panel.
enum class PanelGroup : int {
    DiscreteInputs,
    Keys,
    NetIns,
    Passwords,
    DiscreteOutputs,
    Auxiliaries,
    Timers,
    Counters,
    CounterComparators,
    AnalogComparators,
    MachineA,
    MachineB,
    Clock,
    AnalogInputs,
    Lcd,
};
constexpr int kPanelGroupCount = 15;

enum class CoilIcon { None, Discrete, Timer, Counter, Screen, StateMachine };

// The coil types a coil kind offers (one plain type where there is no choice).
enum class CoilTypeSet { Single, Output, Screen, Timer, Counter };

// A kind in one cell position (contact or coil).
struct KindInfo {
    ElementKind kind = kEmpty;
    const char* kindCode = "";  // five-character code of the picker item, "" for Link and Inverter
    const char* shortName = "";
    int count = 0;  // highest number offered; 0 for kinds without numbers
    BilingualText caption;
    int pickerColumnLength = 0;  // items per picker column; 0 for a single column
    ParameterTable table = ParameterTable::None;
    TableArgument argument = TableArgument::None;
    CommentSource comment = CommentSource::None;
    std::optional<PanelGroup> panel;
};

struct OperandKind {
    std::optional<KindInfo> contact;   // nullopt: the kind cannot stand in a contact cell
    std::optional<KindInfo> coil;      // nullopt: … in a coil cell
    bool refusesEdgeVariants = false;  // a contact reads the level only, never an edge
    CoilTypeSet coilTypes = CoilTypeSet::Single;
    CoilIcon icon = CoilIcon::None;
    int iconIndex = -1;  // -1: the coil type picks the icon
};

// The description of `kind`; an empty description for codes outside the numbering.
const OperandKind& OperandKindOf(int32_t kind);

// The kinds in the order of the contact picker and of the coil picker.
std::span<const KindInfo> ContactKinds();
std::span<const KindInfo> CoilKinds();

// nullptr when the code is not legal in that cell position.
const KindInfo* ContactKindInfo(int32_t kind);
const KindInfo* CoilKindInfo(int32_t kind);

// Maps a picker item's five-character code to its kind (kEmpty when unknown).
ElementKind ContactKindFromCode(std::string_view kindCode);
ElementKind CoilKindFromCode(std::string_view kindCode);

// True when (kind, number) names an existing element in a contact / coil cell.
bool IsValidContactOperand(int32_t kind, int32_t number);
bool IsValidCoilOperand(int32_t kind, int32_t number);

// Number of coil types of a coil kind (6 for DQ/Aux/Scr, 3 for Tmr/Cnt, 1 for the others).
int CoilTypeCount(int32_t kind);
// Caption of coil type `type` for a coil of `kind`; nullptr where the kind has no such type.
const char* CoilTypeCaption(int32_t kind, int32_t type, Language language);

// The table a contact or coil of `kind` opens and the opener's argument (-1 for none).
struct ParameterTableTarget {
    ParameterTable table = ParameterTable::None;
    int argument = -1;
};
ParameterTableTarget ContactParameterTable(int32_t kind);
ParameterTableTarget CoilParameterTable(int32_t kind, int32_t number);

}  // namespace kt7
