#pragma once
// The simulator's whole state: inputs, every element's live values, the power in the diagram and
// the simulated clock and LCD. Fixed arrays only, so a pass or a tick never allocates. Element
// arrays are 0-based (element n at index n - 1); screens are indexed 0 (welcome) … 32.

#include <cstdint>

#include "model/Calendar.h"
#include "model/ProjectBlocks.h"
#include "model/StateMachineBlock.h"

namespace kt7 {

constexpr int kSimPassLimit = 15;  // a diagram that never settles stops here in one Scan
constexpr int kPowerOnResetTicks = 5;
constexpr int kPasswordPressTicks = 2;
constexpr int kPulseSourceCount = 4;  // FstCnt1, FstCnt2, TmrTick1, TmrTick2
constexpr int kScreenStateCount = kRunTimeScreenCount;
constexpr int kLcdCellCount = 32;
constexpr int kIoStatesScreen = -1;

// A bit with its edges for the current pass.
struct BitState {
    uint8_t value;
    uint8_t previous;
    uint8_t rising;
    uint8_t falling;
};

struct FilteredInputState {
    uint8_t raw;
    uint8_t previousRaw;
    uint8_t rawRising;
    uint8_t rawFalling;
    uint8_t filtered;
    uint8_t previousFiltered;
    uint8_t filteredRising;
    uint8_t filteredFalling;
    uint8_t countdown;  // 1/100 s left before the filtered value may follow the raw one
};

// Discrete outputs, auxiliary relays and (extended) run-time screens.
struct CoilElementState {
    uint8_t value;
    uint8_t previous;
    uint8_t rising;
    uint8_t falling;
    uint8_t setInput;    // SET side: coil types 0, 1, 2, 4
    uint8_t resetInput;  // RESET side: coil types 3, 5
    uint8_t previousSet;
    uint8_t previousReset;
    uint8_t typeDriven[6];  // a coil of type t drives the element in this pass
};

struct ScreenState {
    CoilElementState coil;
    uint8_t shown;        // the screen asks to be displayed
    int32_t subScreen;    // 1 … 4
    int32_t secondsLeft;  // 0: not cycling
    int32_t loopsLeft;    // timed screens: cycles still to show
};

struct TimerState {
    int32_t count;
    int32_t prescaler;
    int32_t reload;
    int32_t step;
    int32_t savedPrescaler;
    int32_t savedCount;
    uint8_t offPending;
    uint8_t start;
    uint8_t previousStart;
    uint8_t startRising;
    uint8_t startFalling;
    uint8_t reset;
    uint8_t previousReset;
    uint8_t gate;
    uint8_t output;
    uint8_t previousOutput;
    uint8_t outputRising;
    uint8_t outputFalling;
    uint8_t running;
};

struct CounterState {
    int32_t count;
    uint8_t countIn;
    uint8_t previousCountIn;
    uint8_t directionIn;
    uint8_t resetIn;
    uint8_t output;
    uint8_t previousOutput;
    uint8_t outputRising;
    uint8_t outputFalling;
    uint8_t counted;  // counted since its last reset
};

struct AnalogComparatorState {
    uint8_t raw;
    uint8_t previousRaw;
    uint8_t output;
    uint8_t previousOutput;
    uint8_t rawRising;
    uint8_t rawFalling;
    uint8_t outputRising;
    uint8_t outputFalling;
    int32_t countdown;  // ticks of 100 ms
};

struct FastCounterState {
    BitState pulse;     // ON for one pass every `preset` edges
    int32_t remaining;  // edges left before the next pulse
};

struct StateMachineState {
    BitState outputs[kSmOutputCount];
    BitState inputs[kSmInputRowCount];  // Rst, Jmp, Int, En, In1 … In16
    int32_t state;                      // 1 … 48
    int32_t passesInState;              // 0 … 5
    int32_t timerCount;
    int32_t prescaler;
    int32_t reload;
    int32_t step;
};

struct SimulatedClock {
    int32_t day;          // 1 … length of the month
    int32_t month;        // 1 … 12
    int32_t year;         // 2009 … 2099
    int32_t minuteOfDay;  // 0 … 1439
    int32_t weekday;      // 1 = Monday … 7 = Sunday
    uint8_t clockChanged;
    uint8_t weeklyAlarms[kAlarmCount];
    uint8_t yearlyAlarms[kAlarmCount];
};

// Positions of the panel's track bars; they outlive a simulation run.
struct TrackBarPositions {
    int32_t ptc[2] = {25, 25};                           // -50 … 150 °C
    int32_t anIn[kAnalogInputCount] = {10, 10, 10, 10};  // tenths of a volt, 0 … 100
    int32_t day = 1;
    int32_t month = 1;
    int32_t year = 2009;
    int32_t minuteOfDay = 0;
};

struct DisplayState {
    int32_t displayedScreen;  // kIoStatesScreen, 0 welcome, 1 … 32
    int32_t secondDivider;    // ticks left in the current second, 10 … 1
    int32_t flashCountdown;
    uint8_t flashPhase;  // 1 during the ON half of the backlight flashing
    uint8_t backlightOn;
    char text[kLcdCellCount];  // code page 1254 characters of both lines
    uint8_t lastWritten;       // text and backlight were written at least once
    char lastText[kLcdCellCount];
    uint8_t lastBacklight;
    uint32_t changedCells;  // bit i: cell i + 1 was rewritten by the last composition
};

// The computer's own date and time, shown by the Time and Date screen parameters.
using WallClockFunction = CalendarDateTime (*)();

// A contact cell resolved once at start, so a pass evaluates it without decoding it:
// out = (image[conduct] ^ invert) & in, ContactReading = image[read]. Link and empty cells only
// pass or block the power of their line; Inverter cells and, while PowerONRst is ON, edge cells
// are corrected afterwards from per-column lists.
struct CompiledContact {
    uint16_t conduct;  // byte offsets into the SimulationImage
    uint16_t read;
    uint8_t invert;  // NormallyClosed
    uint8_t form;    // ContactForm
};

enum ContactForm : uint8_t { kFormPlain = 0, kFormEdge = 1, kFormInverter = 2 };

// A coil resolved once at start: *flag = 1; *target = (*target & keep) | power.
struct CompiledCoil {
    uint16_t line;  // 0-based
    uint16_t flag;  // byte offsets into the SimulationImage
    uint16_t target;
    uint8_t keep;  // 0xFF for inputs that any powered coil sets (timers, counters)
    uint8_t reserved;
};

struct SimulationImage {
    FilteredInputState discreteInputs[kDiscreteInputCount];
    FilteredInputState keys[kKeyCount];
    BitState netInputs[kNetInputCount];
    CoilElementState outputs[kDiscreteOutputCount];
    CoilElementState auxiliaries[kAuxiliaryCount];
    ScreenState screens[kScreenStateCount];
    TimerState timers[kTimerCount];
    CounterState counters[kCounterCount];
    BitState counterComparators[kCounterComparatorCount];
    AnalogComparatorState analogComparators[kAnalogComparatorCount];
    FastCounterState fastCounters[kFastCounterCount];
    StateMachineState machines[kSmMachineCount];
    BitState timerTicks[kTimerTickCount];  // value of the TmrTick coils
    int32_t pendingPulses[kPulseSourceCount];
    int32_t passwordCountdowns[kPasswordFlagCount];
    uint8_t passwordValues[kPasswordFlagCount];           // 1 while the countdown runs
    uint8_t configurationFlags[kConfigurationFlagCount];  // stored settings, read at start
    BitState powerOnReset;
    int32_t powerOnResetCountdown;
    SimulatedClock clock;
    int32_t ptc[2];                   // simulated temperatures
    int32_t anIn[kAnalogInputCount];  // scaled readings
    DisplayState display;

    uint8_t columnPower[kContactColumns + 1][kLineCount];
    uint8_t contactReading[kContactColumns][kLineCount];

    uint8_t firstPass;
    uint8_t simulating;
    uint8_t changeFlag;    // of the pass in progress
    uint8_t constantZero;  // contacts of elements that read 0
    uint8_t constantOne;
    uint8_t scratch;  // flag target of coils that have no type flags

    // Outlive InitializeSimulation.
    TrackBarPositions trackBars;
    WallClockFunction wallClock = &LocalDateTimeNow;

    // Built by InitializeSimulation from the diagram (which cannot change while simulating).
    CompiledContact program[kContactColumns][kLineCount];
    uint8_t linkCells[kContactColumns][kLineCount];     // 1 where a Link cell passes its input on
    int16_t contactLines[kContactColumns][kLineCount];  // lines whose cell reads an element
    int16_t contactLineCount[kContactColumns];
    int16_t inverterLines[kContactColumns][kLineCount];
    int16_t inverterLineCount[kContactColumns];
    int16_t edgeLines[kContactColumns][kLineCount];
    int16_t edgeLineCount[kContactColumns];
    int16_t downLines[kContactColumns][kLineCount];  // lines whose link has Down, ascending
    int16_t downLineCount[kContactColumns];
    int16_t upLines[kContactColumns][kLineCount];  // lines whose link has Up, descending
    int16_t upLineCount[kContactColumns];
    CompiledCoil coils[kLineCount];
    int16_t coilCount;
    uint32_t scanCount;  // statistics for tests and the benchmark
    uint32_t lastScanPasses;
    int64_t ticksSinceStart;
};

}  // namespace kt7
