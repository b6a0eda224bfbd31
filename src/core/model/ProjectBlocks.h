/*
 * Defines the whole project as one packed struct whose field order and sizes match the file body
 * byte for byte. A file body can therefore be copied straight into it, and a prefix of it can be
 * written out. The static_asserts tie every block to its file offset minus the 20-byte header. The
 * body size of each layout is the offset of the first block the next layout adds, so a layout's
 * blocks must stay a prefix of every newer one, and new blocks can only go at the end.
 */
#pragma once
// The whole project as one byte image: every block in project-file order, back to back, with no
// padding. The file body is exactly these bytes (scrambled); the older layouts are prefixes of it.
// Every field may hold any value a file carried: code that uses one as an index range-checks it.

#include <cstddef>
#include <cstdint>

#include "model/AlarmRecords.h"
#include "model/AnalogRecords.h"
#include "model/CounterComparatorRecords.h"
#include "model/CounterRecords.h"
#include "model/InputRecords.h"
#include "model/LadderDiagram.h"
#include "model/LcdMenuSettingsRecords.h"
#include "model/MenuDesignerRecords.h"
#include "model/NetworkRecords.h"
#include "model/OutputRecords.h"
#include "model/PackedText.h"
#include "model/RunTimeScreenRecords.h"
#include "model/StateMachineBlock.h"
#include "model/TimerRecords.h"

namespace kt7 {

constexpr int kTimerCount = 32;
constexpr int kCounterCount = 32;
constexpr int kFastCounterCount = 2;
constexpr int kCounterComparatorCount = 32;
constexpr int kAnalogInputCount = 4;
constexpr int kAnalogComparatorCount = 16;
constexpr int kTimerTickCount = 2;
constexpr int kRunTimeScreenCount = 33;  // screen 0 (welcome) and Scr1 … Scr32
constexpr int kSubScreenCount = 4;
constexpr int kMenuLevelCount = 3;
constexpr int kMenuLineCount = 32;
constexpr int kMenuSetItemCount = 32;
constexpr int kMenuSetRunTimeItemCount = 8;
constexpr int kAlarmCount = 8;
constexpr int kAlarmChannelCount = 4;
constexpr int kNetInputCount = 48;

// Format versions of the project file layouts.
constexpr int32_t kVersion22 = 514;
// Layout 515 can be opened, but WriteProjectImage refuses to write it; files are only written as
// 516 or 514.
constexpr int32_t kVersion23 = 515;
constexpr int32_t kVersion24 = 516;

#pragma pack(push, 1)
// Packing to 1 keeps the compiler from inserting padding. Without it, communicationSpeed would not
// stay at body offset 109969 (file offset 109989 − 20): that value is not a multiple of 4, so an
// int32_t would be moved to 109972 and every later block would shift.
struct ProjectBlocks {
    // OpenLadderBytes accepts 513 … 516 in this field, while the layout itself comes from the file
    // size. A save writes the saved layout's version here.
    int32_t formatVersion;
    // Must equal kLineCount, or the file is rejected on open; every save writes kLineCount here.
    int32_t lineCount;
    int32_t language;        // 0 English, any other value Turkish
    int32_t comPort;         // 1, 2, 3, 4, 20 or 21
    int32_t diagramSymbols;  // 0 ladder, 1 electrical
    LadderDiagram diagram;
    TimerParams timers[kTimerCount];
    CounterParams counters[kCounterCount];
    DiscreteInputRecord discreteInputs[kDiscreteInputCount];
    OutputNoteRecord discreteOutputs[kDiscreteOutputCount];
    FlagRecord auxiliaryRelays[kAuxiliaryCount];
    // Legacy LCD menu settings, carried unchanged.
    MenuSetItem menuSetItems[kMenuSetItemCount];
    MenuSetRunTimeItem menuSetRunTimeItems[kMenuSetRunTimeItemCount];
    uint8_t menuCodeFlag;
    PackedText<4> menuLevel1Password;
    PackedText<4> menuLevel2Password;
    PackedText<16> passwordPromptTurkish;
    PackedText<16> passwordPromptEnglish;
    // Indexed [screen][sub-screen]. The 33 × 4 sub-screens span 69237 − 50757 = 18480 bytes, which
    // is 140 bytes per sub-screen.
    RunTimeSubScreen runTimeScreens[kRunTimeScreenCount][kSubScreenCount];
    LcdBacklightSettings lcdBacklight;
    MenuLine menuLines[kMenuLevelCount][kMenuLineCount];
    MenuPasswordScreen menuPasswords[kMenuLevelCount];
    StateMachineBlock stateMachines;
    DiscreteInputRecord keys[kKeyCount];
    CntCmpRecord counterComparators[kCounterComparatorCount];
    FastCounterParams fastCounters[kFastCounterCount];
    OutputNoteRecord systemFlags[kSystemFlagRecordCount];
    AnalogInputParams analogInputs[kAnalogInputCount];
    TimerTickParams timerTicks[kTimerTickCount];
    AnalogComparatorRecord analogComparators[kAnalogComparatorCount];
    // Layout 514 ends here.
    FlagRecord configurationFlags[kConfigurationFlagCount];
    PasswordFlagRecord passwordFlags[kPasswordFlagCount];
    int32_t communicationSpeed;  // 1 fast, 2 normal
    WeeklyAlarmChannel weeklyAlarms[kAlarmCount][kAlarmChannelCount];
    YearlyAlarmRecord yearlyAlarms[kAlarmCount][kAlarmChannelCount];  // only the first record is used
    int32_t daylightSaving;                                           // 0 manual, 1 automatic
    int32_t timeZone;                                                 // 0 … 4: GMT+0 … GMT+4
    // Layout 515 ends here.
    NetInRecord netInputs[kNetInputCount];
    // The last field; sizeof(ProjectBlocks) ends right after it.
    ModbusSlaveSettings modbusSlave;
};
#pragma pack(pop)

// File offset of the first body byte.
constexpr size_t kFileBodyOffset = 20;
// Turns a file offset into an offset in this struct. For example, diagram's file offset 40 gives
// 20, right after the five int32_t fields (5 × 4 bytes).
constexpr size_t BodyOffset(size_t fileOffset) {
    return fileOffset - kFileBodyOffset;
}

// Changing the size of any record type moves every later block and stops the build at one of these
// checks, before a file could be misread through a shifted field.
static_assert(offsetof(ProjectBlocks, diagram) == BodyOffset(40));
static_assert(offsetof(ProjectBlocks, timers) == BodyOffset(33576));
static_assert(offsetof(ProjectBlocks, counters) == BodyOffset(37032));
static_assert(offsetof(ProjectBlocks, discreteInputs) == BodyOffset(39976));
static_assert(offsetof(ProjectBlocks, discreteOutputs) == BodyOffset(42104));
static_assert(offsetof(ProjectBlocks, auxiliaryRelays) == BodyOffset(43544));
static_assert(offsetof(ProjectBlocks, menuSetItems) == BodyOffset(47192));
static_assert(offsetof(ProjectBlocks, menuSetRunTimeItems) == BodyOffset(50008));
static_assert(offsetof(ProjectBlocks, menuCodeFlag) == BodyOffset(50712));
static_assert(offsetof(ProjectBlocks, menuLevel1Password) == BodyOffset(50713));
static_assert(offsetof(ProjectBlocks, menuLevel2Password) == BodyOffset(50718));
static_assert(offsetof(ProjectBlocks, passwordPromptTurkish) == BodyOffset(50723));
static_assert(offsetof(ProjectBlocks, passwordPromptEnglish) == BodyOffset(50740));
static_assert(offsetof(ProjectBlocks, runTimeScreens) == BodyOffset(50757));
static_assert(offsetof(ProjectBlocks, lcdBacklight) == BodyOffset(69237));
static_assert(offsetof(ProjectBlocks, menuLines) == BodyOffset(69249));
static_assert(offsetof(ProjectBlocks, menuPasswords) == BodyOffset(78849));
static_assert(offsetof(ProjectBlocks, stateMachines) == BodyOffset(79017));
static_assert(offsetof(ProjectBlocks, keys) == BodyOffset(98729));
static_assert(offsetof(ProjectBlocks, counterComparators) == BodyOffset(98957));
static_assert(offsetof(ProjectBlocks, fastCounters) == BodyOffset(103949));
static_assert(offsetof(ProjectBlocks, systemFlags) == BodyOffset(104101));
static_assert(offsetof(ProjectBlocks, analogInputs) == BodyOffset(105253));
static_assert(offsetof(ProjectBlocks, timerTicks) == BodyOffset(105509));
static_assert(offsetof(ProjectBlocks, analogComparators) == BodyOffset(105653));
static_assert(offsetof(ProjectBlocks, configurationFlags) == BodyOffset(109365));
static_assert(offsetof(ProjectBlocks, passwordFlags) == BodyOffset(109669));
static_assert(offsetof(ProjectBlocks, communicationSpeed) == BodyOffset(109989));
static_assert(offsetof(ProjectBlocks, weeklyAlarms) == BodyOffset(109993));
static_assert(offsetof(ProjectBlocks, yearlyAlarms) == BodyOffset(113961));
static_assert(offsetof(ProjectBlocks, daylightSaving) == BodyOffset(117289));
static_assert(offsetof(ProjectBlocks, timeZone) == BodyOffset(117293));
static_assert(offsetof(ProjectBlocks, netInputs) == BodyOffset(117297));
static_assert(offsetof(ProjectBlocks, modbusSlave) == BodyOffset(121713));
// 121737 − 20 = 121717 body bytes. A 516 file adds the 20-byte header and 3 trailing bytes, giving
// 121740.
static_assert(sizeof(ProjectBlocks) == BodyOffset(121737));

// Body sizes of the three layouts (everything before the three trailing zero bytes).
constexpr size_t kBodySize514 = offsetof(ProjectBlocks, configurationFlags);
// Layout 514 ends before configurationFlags (109345 bytes) and layout 515 ends before netInputs
// (117277 bytes). Older layouts are cut from the same struct, so these sizes move whenever an
// earlier block changes size.
constexpr size_t kBodySize515 = offsetof(ProjectBlocks, netInputs);
constexpr size_t kBodySize516 = sizeof(ProjectBlocks);

}  // namespace kt7
