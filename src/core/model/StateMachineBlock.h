#pragma once
// The two state machines A and B: 48 states each, plus the comments of their input and output
// operands. One block of the project file, held and written whole.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"
#include "model/TimerRecords.h"

namespace kt7 {

constexpr int kSmMachineCount = 2;
constexpr int kSmMachineA = 0;
constexpr int kSmMachineB = 1;
constexpr int kSmStateCount = 48;
constexpr int kSmConditionCount = 2;  // C1 (higher priority) and C2
constexpr int kSmOutputCount = 16;    // Q1 … Q16
constexpr int kSmInputCount = 16;     // In1 … In16
constexpr int kSmInputRowCount = 20;  // Rst, Jmp, Int, En, In1 … In16
constexpr int kSmResetState = 1;      // Rst jumps here; its outputs are always OFF
constexpr int kSmJumpState = 2;       // Jmp jumps here
constexpr int kSmFirstMovableState = 3;

// Condition input: 0 none, 1 the machine's own timer, 2 … 17 In1 … In16.
constexpr int32_t kSmConditionNone = 0;
constexpr int32_t kSmConditionTimer = 1;
constexpr int32_t kSmConditionFirstInput = 2;
constexpr int32_t kSmConditionLastInput = kSmConditionFirstInput + kSmInputCount - 1;

// Condition status; only used when the condition watches an input In1 … In16.
constexpr int32_t kSmStatusOn = 0;
constexpr int32_t kSmStatusOff = 1;
constexpr int32_t kSmStatusRisingEdge = 2;
constexpr int32_t kSmStatusFallingEdge = 3;

// Output value of a state.
constexpr int32_t kSmOutputOff = 0;
constexpr int32_t kSmOutputOn = 1;
constexpr int32_t kSmOutputPulse = 2;  // PLS

// Rows of the inputs page (0-based element index of the column arrays).
constexpr int kSmRowRst = 0;
constexpr int kSmRowJmp = 1;
constexpr int kSmRowInt = 2;
constexpr int kSmRowEn = 3;
constexpr int kSmRowIn1 = 4;

// A new state's timer: 1.0 s in tenths of a second, limits 0 … 9999.
constexpr int32_t kSmDefaultTimeUnit = kUnitTenths;
constexpr int32_t kSmDefaultTimerSet = 10;

#pragma pack(push, 1)
struct SmCondition {
    int32_t input;      // kSmCondition…
    int32_t status;     // kSmStatus…
    int32_t nextState;  // 1 … 48
};

struct SmState {
    SmCondition conditions[kSmConditionCount];  // [0] = C1, [1] = C2
    int32_t outputs[kSmOutputCount];            // Q1 first; kSmOutput…
    int32_t timerSet;                           // t.SET, in the state's time unit
    int32_t timeUnit;                           // TimeUnit, the timers' units
    int32_t timerMin;                           // t.Min
    int32_t timerMax;                           // t.Max
    PackedText<45> comment;
    uint8_t reserved[2];
};

// One page of operand rows, stored column by column: row k is element k - 1 of each array.
template <int Rows>
struct SmInOutPage {
    static constexpr int kRowCount = Rows;
    int32_t showLadderComment[Rows];  // LC flag: 1 draws the ladder comment beside the operand
    PackedText<20> ladderComment[Rows];
    PackedText<45> comment[Rows];
};
using SmInputPage = SmInOutPage<kSmInputRowCount>;
using SmOutputPage = SmInOutPage<kSmOutputCount>;

struct SmInOutPages {
    SmInputPage inputs;
    SmOutputPage outputs;
};

struct StateMachineBlock {
    int32_t retentive[kSmMachineCount];  // 0 No, 1 Yes
    SmState states[kSmMachineCount][kSmStateCount];
    SmInOutPages pages[kSmMachineCount];

    // 1-based state numbers; the caller range-checks machine and number.
    SmState& State(int machine, int number) { return states[machine][number - 1]; }
    const SmState& State(int machine, int number) const { return states[machine][number - 1]; }
};
#pragma pack(pop)

static_assert(sizeof(SmCondition) == 12);
static_assert(sizeof(SmState) == 152);
static_assert(offsetof(SmState, conditions) == 0);
static_assert(offsetof(SmState, conditions) + offsetof(SmCondition, status) == 4);
static_assert(offsetof(SmState, conditions) + offsetof(SmCondition, nextState) == 8);
static_assert(offsetof(SmState, conditions) + sizeof(SmCondition) == 12);
static_assert(offsetof(SmState, outputs) == 24);
static_assert(offsetof(SmState, timerSet) == 88);
static_assert(offsetof(SmState, timeUnit) == 92);
static_assert(offsetof(SmState, timerMin) == 96);
static_assert(offsetof(SmState, timerMax) == 100);
static_assert(offsetof(SmState, comment) == 104);
static_assert(offsetof(SmState, reserved) == 150);

static_assert(sizeof(SmInputPage) == 1420);
static_assert(offsetof(SmInputPage, ladderComment) == 80);
static_assert(offsetof(SmInputPage, comment) == 500);
static_assert(sizeof(SmOutputPage) == 1136);
static_assert(offsetof(SmOutputPage, ladderComment) == 64);
static_assert(offsetof(SmOutputPage, comment) == 400);
static_assert(offsetof(SmInOutPages, outputs) == 1420);

static_assert(sizeof(StateMachineBlock) == 19712);
static_assert(offsetof(StateMachineBlock, retentive) == 0);
static_assert(offsetof(StateMachineBlock, states) == 8);
static_assert(offsetof(StateMachineBlock, states) + kSmStateCount * sizeof(SmState) == 7304);
static_assert(offsetof(StateMachineBlock, pages) == 14600);
static_assert(offsetof(StateMachineBlock, pages) + sizeof(SmInOutPages) == 17156);

// Puts one state into its new-project form: no conditions (both pointing at nextState), all
// outputs OFF, a 1.0 s timer with limits 0 … 9999, no comment. Used by the defaults and when a
// state is inserted or the last state is refilled after a deletion.
void ResetSmState(SmState& state, int32_t nextState);

}  // namespace kt7
