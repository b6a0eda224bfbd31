// The 32 timers (twelve modes) and the two timer-tick coils.

#include "model/TimerRecords.h"
#include "sim/SimulationSteps.h"

namespace kt7::sim {

// With the 100 ms tick, hundredths take 10 counts per tick; MinSec takes one count per 10 ticks (1
// s), HrMin per 600 ticks (1 min), Hours per 36000 ticks (1 h).
TimeBase TimeBaseOf(int32_t timeUnit) {
    switch (timeUnit) {
        case kUnitHundredths:
            return {1, 10};
        case kUnitMinSec:
            return {10, 1};
        case kUnitHrMin:
            return {600, 1};
        case kUnitHours:
            return {36000, 1};
        default:
            return {1, 1};  // tenths, the pulse units, and any unknown unit
    }
}

// Pulse units are read as a contiguous range from kUnitFstCnt1. TimerTickPassStep feeds sources 2
// and 3.
int PulseSourceOf(int32_t timeUnit) {
    return timeUnit >= kUnitFstCnt1 && timeUnit <= kUnitTmrTick2 ? timeUnit - kUnitFstCnt1 : -1;
}

namespace {

// Restarts from a full tA and a full prescaler, whatever was left. The output is untouched; modes
// that turn ON at the start set it themselves.
void StartA(TimerState& timer, const TimerParams& params) {
    timer.running = 1;
    timer.prescaler = timer.reload;
    timer.count = params.tA;
}

void StartB(TimerState& timer, const TimerParams& params) {
    timer.running = 1;
    timer.prescaler = timer.reload;
    timer.count = params.tB;
}

// Returns the timer to the idle state InitializeTimers leaves: OFF, not running, tA loaded.
void StopTimer(TimerState& timer, const TimerParams& params) {
    timer.output = 0;
    timer.running = 0;
    timer.prescaler = timer.reload;
    timer.count = params.tA;
}

// The mode chooses the output level at expiry: ON for delays, OFF for pulses.
void Expire(TimerState& timer, uint8_t value) {
    timer.running = 0;
    timer.prescaler = 0;
    timer.count = 0;
    timer.output = value;
}

// Counts one tick; true when the interval ended in this tick.
bool Advance(TimerState& timer, const TimerParams& params, const int32_t* pendingPulses, uint8_t value) {
    if (!timer.running) return false;
    // A count already at or below 0 (tA of 0) expires on the first tick, without waiting for the
    // prescaler.
    if (timer.count <= 0) {
        Expire(timer, value);
        return true;
    }
    const int source = PulseSourceOf(params.timeUnit);
    // A pulse unit counts only on ticks that carry a pending pulse from its source.
    if (source >= 0 && pendingPulses[source] == 0) return false;
    // The gate freezes counting and keeps both prescaler and count.
    if (timer.gate) return false;
    // The prescaler counts ticks down from reload. With MinSec (reload 10), the count drops by one
    // on every tenth tick.
    if (--timer.prescaler <= 0) {
        timer.prescaler = timer.reload;
        timer.count -= timer.step;
        if (timer.count <= 0) {
            Expire(timer, value);
            return true;
        }
    }
    return false;
}

// RESET is read first and applied last, so it overrides any start in the same pass. Modes E and
// unknown modes return before it. Edges are the ones TimerPassStep computed for this pass.
void ModeAction(TimerState& timer, const TimerParams& params) {
    const bool reset = timer.reset;
    switch (params.function) {
        case kTimerModeA:
            // Mode A holds the timer stopped while START is OFF. Its output turns ON only when
            // Advance expires with value 1.
            if (!timer.start)
                StopTimer(timer, params);
            else if (!timer.output && !timer.running)
                StartA(timer, params);
            break;
        case kTimerModeB:
            if (timer.startRising && !timer.running && !timer.output) StartA(timer, params);
            break;
        case kTimerModeC:
            // Each rising edge restarts tA, so mode C retriggers; mode D below ignores edges while
            // ON or running.
            if (timer.startRising) {
                StartA(timer, params);
                timer.output = 1;
            }
            break;
        case kTimerModeD:
            if (!timer.output && !timer.running && timer.startRising) {
                StartA(timer, params);
                timer.output = 1;
            }
            break;
        case kTimerModeE:
            if (!timer.output && !timer.running) StartA(timer, params);
            return;  // RESET has no effect in mode E
        case kTimerModeF:
            // While START is ON, mode F holds the output ON and stopped; the falling edge starts
            // the OFF delay.
            if (timer.start) {
                StopTimer(timer, params);
                timer.output = 1;
            }
            if (timer.startFalling) StartA(timer, params);
            break;
        case kTimerModeG:
            if (timer.startFalling) {
                StartA(timer, params);
                timer.output = 1;
            }
            if (timer.start) StopTimer(timer, params);
            break;
        case kTimerModeH:
            if (timer.startRising || timer.startFalling) {
                StartA(timer, params);
                timer.output = 1;
            }
            break;
        case kTimerModeI:
            if (!timer.start) {
                StopTimer(timer, params);
            } else if (!timer.running) {
                StartA(timer, params);
                timer.output = 1;
            }
            break;
        case kTimerModeJ:
            if (timer.startRising && !timer.running) {
                StartA(timer, params);
                timer.output = 1;
            }
            break;
        case kTimerModeK:
            if (timer.startFalling && !timer.running) StartA(timer, params);
            break;
        // Mode L: the rising edge starts the ON delay and clears the saved falling-edge state.
        case kTimerModeL:
            if (timer.startRising && !timer.running) {
                StartA(timer, params);
                timer.savedPrescaler = 0;
                timer.savedCount = 0;
                timer.offPending = 0;
            }
            // After the ON delay, the falling edge starts tB. During the ON delay, it cancels when
            // the remaining count exceeds tB; otherwise it saves the position so TickTimer can
            // start a shortened tB.
            if (timer.startFalling) {
                if (timer.output) {
                    StartB(timer, params);
                } else if (timer.count > params.tB) {
                    StopTimer(timer, params);
                } else {
                    timer.savedPrescaler = timer.prescaler;
                    timer.savedCount = timer.count;
                    timer.offPending = 1;
                }
            }
            break;
        default:
            return;  // an unknown mode never runs
    }
    if (reset) StopTimer(timer, params);
}

// Mode L: START fell during the ON delay, which has now ended. The output stays ON for what is left
// of tB after the rest of the ON delay: tB counts minus the counts that were still to run, plus
// the ticks already used of the count that was running at the falling edge.
void StartShortenedB(TimerState& timer, const TimerParams& params) {
    StartB(timer, params);
    // 64-bit arithmetic keeps large tB values from overflowing. Example at reload 1: tB 4,
    // savedCount 2, savedPrescaler 1 gives count 3 and prescaler 0; the wrap gives prescaler 1 and
    // count 2, so the output stays ON 2 more ticks.
    int64_t count = int64_t{params.tB} - timer.savedCount + 1;
    int64_t prescaler = int64_t{timer.reload} - timer.savedPrescaler;
    if (prescaler <= 0) {
        prescaler += timer.reload;
        --count;
    }
    // A negative result becomes 0, which Advance expires on the next tick.
    timer.count = static_cast<int32_t>(count < 0 ? 0 : count);
    timer.prescaler = static_cast<int32_t>(prescaler);
}

bool TickTimer(TimerState& timer, const TimerParams& params, const int32_t* pending) {
    switch (params.function) {
        case kTimerModeA:
        case kTimerModeB:
        case kTimerModeE:
            Advance(timer, params, pending, 1);
            break;
        case kTimerModeC:
        case kTimerModeD:
        case kTimerModeF:
        case kTimerModeG:
        case kTimerModeH:
            Advance(timer, params, pending, 0);
            break;
        case kTimerModeI:
        case kTimerModeJ:
            if (timer.running && Advance(timer, params, pending, !timer.output)) {
                if (timer.output || params.tB == 0)
                    StartA(timer, params);
                else
                    StartB(timer, params);
            }
            break;
        case kTimerModeK:
            // Mode K: the tA expiry turns the output ON and starts tB; the tB expiry turns it OFF
            // and leaves it stopped.
            if (timer.running && Advance(timer, params, pending, !timer.output) && timer.output)
                StartB(timer, params);
            break;
        case kTimerModeL:
            if (timer.running && Advance(timer, params, pending, !timer.output) && timer.output &&
                timer.offPending)
                StartShortenedB(timer, params);
            break;
        default:
            break;
    }
    // An edge still pending (a Scan cut short at the pass limit) also asks for a Scan.
    const bool pendingEdge = timer.outputRising || timer.outputFalling;
    // current and value are the same byte, so this only recomputes edges against previousOutput.
    const bool changed =
        UpdateBit(timer.output, timer.output, timer.previousOutput, timer.outputRising, timer.outputFalling);
    return changed || pendingEdge;
}

}  // namespace

// Each timer is zeroed, then given the time base of its unit and a loaded, not running tA.
void InitializeTimers(SimulationImage& image, const ProjectBlocks& project) {
    for (int i = 0; i < kTimerCount; ++i) {
        TimerState& timer = image.timers[i];
        timer = TimerState{};
        const TimeBase base = TimeBaseOf(project.timers[i].timeUnit);
        timer.reload = base.reload;
        timer.step = base.step;
        timer.prescaler = base.reload;
        timer.count = project.timers[i].tA;
    }
}

// Edges are cleared after each use, so a START edge acts in one pass only. On the first pass they
// stay 0, so a START already ON gives no edge.
void TimerPassStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kTimerCount; ++i) {
        TimerState& timer = image.timers[i];
        const TimerParams& params = project.timers[i];
        if (!image.firstPass) {
            timer.startRising = !timer.previousStart && timer.start;
            timer.startFalling = timer.previousStart && !timer.start;
        }
        ModeAction(timer, params);
        changed |= UpdateBit(timer.output, timer.output, timer.previousOutput, timer.outputRising,
                             timer.outputFalling);
        timer.startRising = 0;
        timer.startFalling = 0;
        timer.previousStart = timer.start;
        timer.previousReset = timer.reset;
    }
    if (changed) image.changeFlag = 1;
}

// True when any timer output changed in this tick or still had an edge pending.
bool TimerTickStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kTimerCount; ++i)
        changed |= TickTimer(image.timers[i], project.timers[i], image.pendingPulses);
    return changed;
}

// Each rising edge of a timer-tick coil adds a pulse to source 2 + t; the first pass only records
// the level.
void TimerTickPassStep(SimulationImage& image) {
    for (int t = 0; t < kTimerTickCount; ++t) {
        BitState& tick = image.timerTicks[t];
        if (!image.firstPass && !tick.previous && tick.value) {
            image.changeFlag = 1;
            ++image.pendingPulses[2 + t];
        }
        tick.previous = tick.value;
    }
}

}  // namespace kt7::sim
