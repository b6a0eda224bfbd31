#pragma once
// Timers (32) and timer ticks (2): presets, limits, time units and notes.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

// Timer modes A … L, stored in the record's function field.
enum TimerMode : int32_t {
    kTimerModeA = 0,   // ON delay
    kTimerModeB = 1,   // pulsed delay, OFF with RESET
    kTimerModeC = 2,   // retriggerable one shot
    kTimerModeD = 3,   // non-retriggerable one shot
    kTimerModeE = 4,   // delay after power ON
    kTimerModeF = 5,   // OFF delay
    kTimerModeG = 6,   // one shot after OFF
    kTimerModeH = 7,   // one shot after ON and OFF
    kTimerModeI = 8,   // flashing with START
    kTimerModeJ = 9,   // flashing with START/RESET
    kTimerModeK = 10,  // delayed one shot after OFF
    kTimerModeL = 11,  // independent ON delay, OFF delay
};
constexpr int kTimerModeCount = 12;

// True for the modes that use the second preset tB (I … L).
constexpr bool UsesTB(int32_t function) {
    return function >= kTimerModeI && function <= kTimerModeL;
}

// Time units shared by timers, state machine states and LCD placeholders. Min:Sec values are stored
// as total seconds and Hr:Min values as total minutes.
enum TimeUnit : int32_t {
    kUnitHundredths = 0,  // 1/100 s
    kUnitTenths = 1,      // 1/10 s
    kUnitMinSec = 2,      // 1 s, shown MM:SS
    kUnitHrMin = 3,       // 1 min, shown HH:MM
    kUnitHours = 4,       // 1 h
    kUnitFstCnt1 = 5,     // one pulse of fast counter 1
    kUnitFstCnt2 = 6,     // one pulse of fast counter 2
    kUnitTmrTick1 = 7,    // one rising edge of the TmrTick1 coil
    kUnitTmrTick2 = 8,    // one rising edge of the TmrTick2 coil
};
constexpr int kTimeUnitCount = 9;

// Largest count each unit allows (99:59 for the two-field units).
inline constexpr int32_t kUnitMaximum[kTimeUnitCount] = {9999,  9999,  5999,  5999, 9999,
                                                         65535, 65535, 65535, 65535};

// A unit read from a file may be anything; an unknown unit allows no count above 0.
constexpr int32_t UnitMaximum(int32_t timeUnit) {
    return timeUnit >= 0 && timeUnit < kTimeUnitCount ? kUnitMaximum[timeUnit] : 0;
}

#pragma pack(push, 1)
struct TimerParams {
    int32_t function;   // TimerMode
    int32_t retentive;  // 0 No, 1 Yes
    int32_t timeUnit;   // TimeUnit
    int32_t tA;         // first preset, in counts of the unit
    int32_t tB;         // second preset, modes I … L only
    int32_t tAMin;
    int32_t tAMax;
    int32_t tBMin;
    int32_t tBMax;
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};

struct TimerTickParams {
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};
#pragma pack(pop)

static_assert(sizeof(TimerParams) == 108);
static_assert(offsetof(TimerParams, function) == 0);
static_assert(offsetof(TimerParams, retentive) == 4);
static_assert(offsetof(TimerParams, timeUnit) == 8);
static_assert(offsetof(TimerParams, tA) == 12);
static_assert(offsetof(TimerParams, tB) == 16);
static_assert(offsetof(TimerParams, tAMin) == 20);
static_assert(offsetof(TimerParams, tAMax) == 24);
static_assert(offsetof(TimerParams, tBMin) == 28);
static_assert(offsetof(TimerParams, tBMax) == 32);
static_assert(offsetof(TimerParams, showLadderComment) == 36);
static_assert(offsetof(TimerParams, ladderComment) == 40);
static_assert(offsetof(TimerParams, comment) == 61);
static_assert(offsetof(TimerParams, reserved) == 107);

static_assert(sizeof(TimerTickParams) == 72);
static_assert(offsetof(TimerTickParams, showLadderComment) == 0);
static_assert(offsetof(TimerTickParams, ladderComment) == 4);
static_assert(offsetof(TimerTickParams, comment) == 25);
static_assert(offsetof(TimerTickParams, reserved) == 71);

}  // namespace kt7
