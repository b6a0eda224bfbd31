// The timing pictures are simulator runs: every dimensioned interval must end where the output
// changes, and the characteristic shapes of the modes must come out of the real steps.

#include <gtest/gtest.h>

#include <string>

#include "model/TimerRecords.h"
#include "sim/TimingDiagrams.h"

namespace kt7::sim {
namespace {

// Turns a trace into a '0'/'1' string, for comparing and for failure messages.
std::string Pattern(const std::vector<uint8_t>& levels) {
    std::string text;
    for (uint8_t level : levels) text += level ? '1' : '0';
    return text;
}

// Step 0 and steps past the end are never a change, so no span can start or end there.
bool ChangesAt(const std::vector<uint8_t>& levels, int step) {
    return step > 0 && step < static_cast<int>(levels.size()) && levels[step] != levels[step - 1];
}

// Every timer mode, then the tick, input filter, counter and fast counter pictures.
std::vector<TimingDiagram> AllDiagrams() {
    std::vector<TimingDiagram> diagrams;
    for (int mode = 0; mode < kTimerModeCount; ++mode) diagrams.push_back(TimerModeDiagram(mode));
    diagrams.push_back(TimerTickDiagram());
    diagrams.push_back(InputFilterDiagram());
    diagrams.push_back(CounterDiagram());
    diagrams.push_back(FastCounterDiagram());
    return diagrams;
}

// Each diagram needs at least two traces, each with one level per step, and the last trace is the
// output. Each span must end where the output changes and start where some trace changes.
TEST(TimingDiagrams, EverySpanRunsFromAnEdgeToAnOutputChange) {
    int index = 0;
    for (const TimingDiagram& diagram : AllDiagrams()) {
        SCOPED_TRACE("diagram " + std::to_string(index++));
        ASSERT_GE(diagram.traces.size(), 2u);
        for (const TimingTrace& trace : diagram.traces) EXPECT_EQ(trace.levels.size(), size_t(diagram.steps));
        const std::vector<uint8_t>& output = diagram.traces.back().levels;
        for (const TimingSpan& span : diagram.spans) {
            EXPECT_TRUE(ChangesAt(output, span.to))
                << "span " << span.from << "-" << span.to << " in " << Pattern(output);
            bool startsOnEdge = false;
            for (const TimingTrace& trace : diagram.traces)
                startsOnEdge |= ChangesAt(trace.levels, span.from);
            EXPECT_TRUE(startsOnEdge) << "span from " << span.from;
        }
    }
}

// The whole output trace is compared, so any change in the simulated steps shows here.
TEST(TimingDiagrams, OutputsShowTheModesBehaviour) {
    struct Case {
        const char* name;
        TimingDiagram diagram;
        std::string output;
    };
    const Case cases[] = {
        {"A: ON tA after START, nothing for a short START, OFF with RESET", TimerModeDiagram(kTimerModeA),
         "0000001111000000000000011000"},
        {"C: ON for tA from the last edge", TimerModeDiagram(kTimerModeC), "0011110000111111000011000000"},
        {"E: ON tA after power ON", TimerModeDiagram(kTimerModeE), "0000001111111111111111111111"},
        {"I: tA ON, tB OFF while START is ON", TimerModeDiagram(kTimerModeI), "0011110001111000110000111000"},
        {"K: OFF tA then ON tB after the fall, second fall ignored", TimerModeDiagram(kTimerModeK),
         "0000000011100000000011000000"},
        {"L: START shorter than tA still turns ON, for the rest of tB", TimerModeDiagram(kTimerModeL),
         "0000000111111110000000110000"},
        {"tick: ON after the third coil pulse", TimerTickDiagram(), "0000000000001111111100000000"},
        {"filter: bounces vanish, edges delayed by FtON and FtOFF", InputFilterDiagram(),
         "0000000001111111111100000000"},
        {"counter: ON at the third pulse, OFF when DIR counts down, ON again, OFF with RESET",
         CounterDiagram(), "0000000011110001111111000000"},
        {"fast counter: ON for one pass at every third edge", FastCounterDiagram(),
         "0000010000010000010000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Pattern(c.diagram.traces.back().levels), c.output) << c.name;
}

// The numbers over counted pulses are what the simulator counted at that pulse.
TEST(TimingDiagrams, PulseNumbersFollowTheCount) {
    struct Case {
        const char* name;
        TimingDiagram diagram;
        std::vector<int> numbers;  // in order of the numbered pulses
    };
    const Case cases[] = {
        {"tick: coil pulses 1, 2, 3", TimerTickDiagram(), {1, 2, 3}},
        {"counter: the count, down while DIR is ON", CounterDiagram(), {1, 2, 3, 2, 3, 4}},
        {"fast counter: edges in groups of the preset", FastCounterDiagram(), {1, 2, 3, 1, 2, 3, 1, 2, 3}},
    };
    // The first trace holds the counted pulses. Numbers must be nonzero exactly at its rising
    // steps, and are collected there in order.
    for (const Case& c : cases) {
        const TimingTrace& counted = c.diagram.traces.front();
        std::vector<int> numbers;
        for (int step = 0; step < c.diagram.steps; ++step) {
            const bool rises = ChangesAt(counted.levels, step) && counted.levels[step];
            EXPECT_EQ(rises, counted.numbers[step] != 0) << c.name << " at step " << step;
            if (rises) numbers.push_back(counted.numbers[step]);
        }
        EXPECT_EQ(numbers, c.numbers) << c.name;
    }
}

// Modes outside 0 to kTimerModeCount - 1 give a diagram with no steps.
TEST(TimingDiagrams, UnknownModeIsEmpty) {
    EXPECT_EQ(TimerModeDiagram(kTimerModeCount).steps, 0);
    EXPECT_EQ(TimerModeDiagram(-1).steps, 0);
}

}  // namespace
}  // namespace kt7::sim
