#include "sim/TimingDiagrams.h"

#include <memory>
#include <string_view>

#include "model/CounterRecords.h"
#include "model/TimerRecords.h"
#include "sim/PanelActions.h"
#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

// Every script is this long; a pattern character per step, '1' for ON.
constexpr int kSteps = 28;

// The inputs of one timer mode, a character per step. tA and tB are in tenths of a second, so one
// count per step. Mode E is driven by power ON instead of START and RESET.
struct TimerScript {
    int32_t tA;
    int32_t tB;
    bool powerOn;
    std::string_view start;  // or power, for mode E
    std::string_view reset;
    std::string_view spans;  // 'a' where a dimensioned tA starts, 'b' where a tB starts
};

// Each script shows the mode's defining behaviour once and, where the mode has one, its exception
// (a retrigger, an ignored edge, a forced OFF, RESET).
const TimerScript& ScriptOf(int mode) {
    // clang-format off
    static const TimerScript scripts[kTimerModeCount] = {
        // A: ON tA after START; a START shorter than tA gives nothing; RESET forces OFF.
        {4, 0, false, "0011111111000111000111111110",
                      "0000000000000000000000000110",
                      "..a................a........"},
        // B: one START edge starts tA; later edges are ignored until RESET.
        {4, 0, false, "0011000001100000001100000000",
                      "0000000000000011000000000110",
                      "..a...............a........."},
        // C: ON for tA from the last START edge.
        {4, 0, false, "0010000000101000000010000000",
                      "0000000000000000000000110000",
                      "..a.........a..............."},
        // D: edges while ON are ignored.
        {4, 0, false, "0010100000100000001000000000",
                      "0000000000000000000011000000",
                      "..a.......a................."},
        // E: ON tA after power ON; START and RESET play no part.
        {4, 0, true,  "0011111111111111111111111111",
                      "",
                      "..a........................."},
        // F: ON with START, OFF tA after START fell.
        {4, 0, false, "0011111100000000110000000000",
                      "0000000000000000000011000000",
                      "........a..................."},
        // G: ON at the falling edge for tA; START ON forces OFF.
        {4, 0, false, "0011110000000110011110000000",
                      "0000000000000000000000001100",
                      "......a....................."},
        // H: ON for tA at either edge, retriggerable.
        {4, 0, false, "0011111100000011000000100000",
                      "0000000000000000000000001100",
                      "..a.....a.......a..........."},
        // I: ON tA, OFF tB while START is ON.
        {4, 3, false, "0011111111111111110000111110",
                      "0000000000000000000000000110",
                      "..a...b..a.................."},
        // J: flashes from a START edge until RESET.
        {4, 3, false, "0011000000000000000000001100",
                      "0000000000000000000011000000",
                      "..a...b..a.................."},
        // K: after START fell, OFF for tA, then ON for tB; a falling edge while running is ignored.
        {4, 3, false, "0111001000000011000000000000",
                      "0000000000000000000000110000",
                      "....a...b.......a..........."},
        // L: ON tA after START rose, OFF tB after it fell; a START shorter than tA still turns ON
        // when tB covers the rest of the ON delay.
        {5, 4, false, "0011111111100000011100000000",
                      "0000000000000000000000000000",
                      "..a........b.....a..b......."},
    };
    // clang-format on
    return scripts[mode];
}

bool On(std::string_view pattern, int step) {
    return step < static_cast<int>(pattern.size()) && pattern[step] == '1';
}

bool Rises(std::string_view pattern, int step) {
    return step > 0 && On(pattern, step) && !On(pattern, step - 1);
}

std::vector<uint8_t> Levels(std::string_view pattern) {
    std::vector<uint8_t> levels(kSteps);
    for (int step = 0; step < kSteps; ++step) levels[step] = On(pattern, step);
    return levels;
}

// A project and an image for one timer (timer 1), heap-held because both are large.
struct Bench {
    std::unique_ptr<ProjectBlocks> project = std::make_unique<ProjectBlocks>();
    std::unique_ptr<SimulationImage> image = std::make_unique<SimulationImage>();
    TimerState& timer = image->timers[0];

    Bench(int32_t mode, int32_t unit, int32_t tA, int32_t tB) {
        TimerParams& params = project->timers[0];
        params.function = mode;
        params.timeUnit = unit;
        params.tA = tA;
        params.tB = tB;
        image->firstPass = 1;
        InitializeTimers(*image, *project);
    }
    // One pass with the given inputs, then one tick; returns the output the pass left.
    uint8_t Step() {
        TimerTickPassStep(*image);
        TimerPassStep(*image, *project);
        image->firstPass = 0;
        const uint8_t output = timer.output;
        TimerTickStep(*image, *project);
        PendingPulseTickStep(*image);
        return output;
    }
};

}  // namespace

TimingDiagram TimerModeDiagram(int mode) {
    if (mode < 0 || mode >= kTimerModeCount) return {};
    const TimerScript& script = ScriptOf(mode);
    Bench bench(mode, kUnitTenths, script.tA, script.tB);
    std::vector<uint8_t> output(kSteps);
    for (int step = 0; step < kSteps; ++step) {
        if (script.powerOn && !On(script.start, step)) continue;  // not powered yet
        if (!script.powerOn) {
            bench.timer.start = On(script.start, step);
            bench.timer.reset = On(script.reset, step);
        }
        output[step] = bench.Step();
    }
    TimingDiagram diagram{kSteps, {}, {}};
    if (script.powerOn) {
        diagram.traces.push_back({TimingSignal::PowerOn, Levels(script.start)});
    } else {
        diagram.traces.push_back({TimingSignal::Start, Levels(script.start)});
        diagram.traces.push_back({TimingSignal::Reset, Levels(script.reset)});
    }
    diagram.traces.push_back({TimingSignal::Output, output});
    for (int step = 0; step < static_cast<int>(script.spans.size()); ++step) {
        if (script.spans[step] == 'a') diagram.spans.push_back({TimingInterval::tA, step, step + script.tA});
        if (script.spans[step] == 'b') diagram.spans.push_back({TimingInterval::tB, step, step + script.tB});
    }
    return diagram;
}

TimingDiagram TimerTickDiagram() {
    constexpr std::string_view start = "0011111111111111111100000000";
    constexpr std::string_view tick = "0000100010010000000000000000";
    Bench bench(kTimerModeA, kUnitTmrTick1, 3, 0);
    std::vector<uint8_t> output(kSteps);
    for (int step = 0; step < kSteps; ++step) {
        bench.timer.start = On(start, step);
        bench.image->timerTicks[0].value = On(tick, step);
        output[step] = bench.Step();
    }
    std::vector<int> numbers(kSteps);
    int pulse = 0;
    for (int step = 1; step < kSteps; ++step)
        if (Rises(tick, step)) numbers[step] = ++pulse;
    return {kSteps,
            {{TimingSignal::TimerTick1, Levels(tick), numbers},
             {TimingSignal::Start, Levels(start)},
             {TimingSignal::Output, output}},
            {}};
}

TimingDiagram InputFilterDiagram() {
    constexpr std::string_view raw = "0010011111110111100000000000";
    constexpr int kFilterOn = 40;   // 1/100 s
    constexpr int kFilterOff = 30;  // 1/100 s
    constexpr int kUnitsPerStep = 10;
    auto project = std::make_unique<ProjectBlocks>();
    auto image = std::make_unique<SimulationImage>();
    project->discreteInputs[0].filterOn = kFilterOn;
    project->discreteInputs[0].filterOff = kFilterOff;
    std::vector<uint8_t> filtered(kSteps);
    for (int step = 0; step < kSteps; ++step) {
        image->discreteInputs[0].raw = On(raw, step);
        InputPassStep(*image, *project);
        filtered[step] = image->discreteInputs[0].filtered;
        InputFilterTickStep(*image);
    }
    return {kSteps,
            {{TimingSignal::RawInput, Levels(raw)}, {TimingSignal::FilteredInput, filtered}},
            {{TimingInterval::FtON, 5, 5 + kFilterOn / kUnitsPerStep},
             {TimingInterval::FtOFF, 17, 17 + kFilterOff / kUnitsPerStep}}};
}

TimingDiagram CounterDiagram() {
    constexpr std::string_view count = "0010010010001001000100000000";
    constexpr std::string_view direction = "0000000000011110000000000000";
    constexpr std::string_view reset = "0000000000000000000000110000";
    auto project = std::make_unique<ProjectBlocks>();
    auto image = std::make_unique<SimulationImage>();
    project->counters[0].countDirection = kCountUp;
    project->counters[0].preset = 3;
    InitializeCounters(*image, *project);
    CounterState& counter = image->counters[0];
    std::vector<uint8_t> output(kSteps);
    std::vector<int> numbers(kSteps);
    for (int step = 0; step < kSteps; ++step) {
        counter.countIn = On(count, step);
        counter.directionIn = On(direction, step);
        counter.resetIn = On(reset, step);
        CounterPassStep(*image, *project);
        output[step] = counter.output;
        if (Rises(count, step)) numbers[step] = counter.count;
    }
    return {kSteps,
            {{TimingSignal::CountIn, Levels(count), numbers},
             {TimingSignal::DirectionIn, Levels(direction)},
             {TimingSignal::Reset, Levels(reset)},
             {TimingSignal::CounterOutput, output}},
            {}};
}

TimingDiagram FastCounterDiagram() {
    constexpr std::string_view input = "0101010101010101010000000000";
    constexpr int kPreset = 3;
    auto project = std::make_unique<ProjectBlocks>();
    auto image = std::make_unique<SimulationImage>();
    project->fastCounters[0].preset = kPreset;
    InitializeCounters(*image, *project);
    std::vector<uint8_t> output(kSteps);
    std::vector<int> numbers(kSteps);
    const FastCounterState& counter = image->fastCounters[0];
    for (int step = 0; step < kSteps; ++step) {
        if (Rises(input, step)) CountFastCounterEdge(*image, *project, 1);
        output[step] = counter.pulse.value;
        // The edge that completes the preset reloads the remaining edges.
        if (Rises(input, step)) numbers[step] = output[step] ? kPreset : kPreset - counter.remaining;
        FastCounterPassStep(*image);
    }
    return {kSteps,
            {{TimingSignal::FastInput, Levels(input), numbers}, {TimingSignal::FastCounterOutput, output}},
            {}};
}

}  // namespace kt7::sim
