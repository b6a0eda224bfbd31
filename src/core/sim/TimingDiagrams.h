#pragma once
// Timing diagrams of the timer modes, the timer tick, the input filter and the counters, produced
// by running the simulator's own steps over a short scripted input sequence, so a picture always
// shows what the simulator does. One sample per step (a pass, for timers followed by a 100 ms
// tick), taken after the pass of that step.

#include <cstdint>
#include <vector>

namespace kt7::sim {

enum class TimingSignal {
    Start,
    Reset,
    PowerOn,
    TimerTick1,
    Output,
    RawInput,
    FilteredInput,
    CountIn,
    DirectionIn,
    CounterOutput,
    FastInput,
    FastCounterOutput,
};
enum class TimingInterval { tA, tB, FtON, FtOFF };

struct TimingTrace {
    TimingSignal signal;
    std::vector<uint8_t> levels;  // 0/1, one per step
    // Counted pulses carry a number over the step they rise in (0 for none), so the count shows.
    std::vector<int> numbers = {};
};

// A dimensioned interval [from, to) in steps; it ends where the last trace changes.
struct TimingSpan {
    TimingInterval interval;
    int from;
    int to;
};

struct TimingDiagram {
    int steps = 0;
    std::vector<TimingTrace> traces;  // the driven inputs first, the resulting output last
    std::vector<TimingSpan> spans;
};

// Mode 0 … 11 = A … L; any other mode gives an empty diagram.
TimingDiagram TimerModeDiagram(int mode);
// A TmrTick1 timer in mode A with tA = 3 pulses: the output turns ON after the third coil pulse.
TimingDiagram TimerTickDiagram();
// A discrete input with FtON = 0.40 s and FtOFF = 0.30 s, with a bounce at each edge.
TimingDiagram InputFilterDiagram();
// An up counter with preset 3: Cx turns ON at the third CNT pulse, DIR makes a pulse count down
// and RESET clears it. The CNT pulses are numbered with the count they reach.
TimingDiagram CounterDiagram();
// FstCnt1 with preset 3: ON for one pass at every third rising edge of In1, edges numbered in
// their group of three.
TimingDiagram FastCounterDiagram();

}  // namespace kt7::sim
