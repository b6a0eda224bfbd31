#pragma once
// Timing diagrams of the timer modes, the timer tick and the input filter, produced by running the
// simulator's own steps over a short scripted input sequence, so a picture always shows what the
// simulator does. One sample per tick (100 ms), taken after the pass of that step.

#include <cstdint>
#include <vector>

namespace kt7::sim {

enum class TimingSignal { Start, Reset, PowerOn, TimerTick1, Output, RawInput, FilteredInput };
enum class TimingInterval { tA, tB, FtON, FtOFF };

struct TimingTrace {
    TimingSignal signal;
    std::vector<uint8_t> levels;  // 0/1, one per step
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

}  // namespace kt7::sim
