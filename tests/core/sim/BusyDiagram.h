/*
 * Fills project blocks with a full diagram and tables that keep every simulated element changing,
 * and supplies the panel actions for each tick of a busy run. BuildBusyDiagram clears the diagram,
 * writes the coil runs and their generated contacts line by line, and joins lines into parallel
 * branches. It then fills the tables that those coils and contacts refer to. DriveBusyInputs takes
 * the tick count and presses inputs, moves analog bars and sets the clock at different fixed
 * periods, so edges keep arriving.
 */
#pragma once
// A full, busy and stable 256-line diagram that uses every contact kind and variant and every coil
// kind, with tables that keep timers, counters, comparators, state machines and screens moving.
// Shared by the simulator tests (allocation and stability) and the scan benchmark.

#include <array>
#include <cstdint>

#include "model/Operands.h"
#include "model/ProjectBlocks.h"
#include "model/StateMachineBlock.h"
#include "sim/PanelActions.h"

namespace kt7::test {

inline void BuildBusyDiagram(ProjectBlocks& blocks) {
    static constexpr std::array<int32_t, 21> kContactKinds = {
        kDIn,   kDInFlt, kKey, kKeyFlt, kNetIn, kDQ,     kAux,   kTmr,   kCnt,      kCntCmp, kFstCnt,
        kAnCmp, kSmA,    kSmB, kSys,    kPswd,  kCfgFlg, kRTCWA, kRTCYA, kInverter, kLink};
    // A run of count consecutive lines with the same coil kind and type. Type -1 marks runs whose
    // type is chosen per line below.
    struct CoilRun {
        int32_t kind;
        int32_t type;
        int count;
    };
    // 48 + 20 + 32 + 16 + 8 + 32 + 16 + 10 + 32 + 20 + 20 + 2 = 256 lines.
    static constexpr CoilRun kCoils[] = {{kAux, 0, 48},  {kDQ, -1, 20}, {kTmr, 0, 32}, {kTmr, 1, 16},
                                         {kTmr, 2, 8},   {kCnt, 0, 32}, {kCnt, 1, 16}, {kCnt, 2, 10},
                                         {kScr, -1, 32}, {kSmA, 0, 20}, {kSmB, 0, 20}, {kTmrTick, 0, 2}};
    LadderDiagram& diagram = blocks.diagram;
    diagram.Clear();
    int line = 1;
    for (const CoilRun& run : kCoils) {
        for (int n = 1; n <= run.count; ++n, ++line) {
            const bool bitCoil = run.kind == kAux || run.kind == kDQ;
            // One to three contacts, then Link cells, so that lines actually switch.
            const int depth = 1 + line % 3;
            for (int column = 1; column <= kContactColumns; ++column) {
                int32_t kind = kContactKinds[(line * 5 + column * 3) % kContactKinds.size()];
                if (column > depth) kind = kLink;
                // Outputs and relays never read outputs and relays, so nothing can oscillate.
                if (bitCoil && (kind == kDQ || kind == kAux)) kind = kDIn;
                const KindInfo* info = ContactKindInfo(kind);
                // Kinds with no numbered elements get number 0. The others wrap (line + 7·column)
                // into 1…count, so every number refers to an existing element.
                const int32_t number = info->count == 0 ? 0 : (line + column * 7) % info->count + 1;
                // When line + column is 0 mod 8 the contact is a rising edge, and when it is 4 mod
                // 8 a falling edge. Otherwise its parity picks variant 0 or 1.
                int32_t variant = (line + column) % 8 == 0   ? kRisingEdge
                                  : (line + column) % 8 == 4 ? kFallingEdge
                                                             : (line + column) % 2;
                const bool levelOnly = kind == kPswd || kind == kCfgFlg || kind == kRTCWA || kind == kRTCYA;
                if (kind == kLink || kind == kInverter) variant = 0;
                // Level-only kinds get the edge codes folded by mod 2 into 0 or 1.
                if (levelOnly) variant %= 2;
                diagram.Contact(column, line) = {kind, number, variant};
                // Every column gets a horizontal link, so power runs along the whole line and only
                // the contacts decide it.
                diagram.Link(column, line) = kLinkHorizontal;
            }
            // Held Rst / Jmp inputs re-enter their state in every pass; pulse them instead.
            if ((run.kind == kSmA || run.kind == kSmB) && n <= 2)
                diagram.Contact(kContactColumns, line) = {kDIn, n + 10, kRisingEdge};
            int32_t type = run.type;
            if (run.kind == kDQ) type = n % 3 == 0 ? 1 : 0;  // plain and toggle coils
            if (run.kind == kScr) type = n % 2;              // plain and timed screens
            diagram.Coil(line) = {run.kind, n, type};
        }
    }
    // Parallel branches: every fourth line is joined with the next one in link column 3.
    for (int l = 1; l < kLineCount; l += 4) {
        diagram.Link(3, l) = kLinkHorizontalDown;
        diagram.Link(3, l + 1) = kLinkHorizontalUp;
    }

    for (int i = 0; i < kTimerCount; ++i) {
        TimerParams& timer = blocks.timers[i];
        timer.function = i % 12;
        // i mod 7 = 6 selects unit 7. Otherwise every third timer uses unit 0 and the rest use
        // unit 1.
        timer.timeUnit = i % 7 == 6 ? 7 : (i % 3 == 0 ? 0 : 1);  // some count TmrTick1 edges
        timer.tA = 3 + i % 17;
        timer.tB = 2 + i % 5;
    }
    for (int i = 0; i < kCounterCount; ++i) {
        blocks.counters[i].countDirection = i % 2;
        blocks.counters[i].preset = 2 + i % 9;
    }
    for (int i = 0; i < kCounterComparatorCount; ++i) {
        // Comparator i + 1 reads counter i + 1 as A. Its B number counts down from 32, offsets run
        // 0…2 and operator codes cycle 0…5.
        CntCmpRecord& cmp = blocks.counterComparators[i];
        cmp.parameterAKind = 0;
        cmp.parameterANumber = i + 1;
        cmp.offset = i % 3;
        cmp.operatorCode = i % 6;
        cmp.parameterBKind = i % 3;
        cmp.parameterBNumber = 32 - i;
        cmp.preset = i % 7;
    }
    for (int i = 0; i < kAnalogComparatorCount; ++i) {
        AnalogComparatorRecord& cmp = blocks.analogComparators[i];
        cmp.parameterAType = i % 2;
        // Even comparators take A number 1. Odd ones take 2 or 4 (i mod 4 + 1).
        cmp.parameterANumber = i % 2 == 0 ? i % 2 + 1 : i % 4 + 1;
        cmp.function = i % 8;
        cmp.parameterBType = 2;
        cmp.parameterBNumber = i + 1;
        cmp.hysteresisNumber = 16 - i;
        cmp.ftOn = i % 4;
        cmp.ftOff = i % 3;
        // Presets step by 40 from 20 to 180 across each group of five comparators.
        cmp.preset = 20 + 40 * (i % 5);
        cmp.hysteresis = 5;
    }
    for (int m = 0; m < kSmMachineCount; ++m) {
        for (int s = 1; s <= kSmStateCount; ++s) {
            SmState& state = blocks.stateMachines.State(m, s);
            // Condition 0 moves state s to the next state, wrapping after the last, on a rising
            // edge of an input chosen by s mod 16. Condition 1 jumps five states ahead on the
            // timer condition, with timerSet spread over 3…10.
            state.conditions[0] = {kSmConditionFirstInput + s % 16, kSmStatusRisingEdge,
                                   s % kSmStateCount + 1};
            state.conditions[1] = {kSmConditionTimer, 0, (s + 5) % kSmStateCount + 1};
            for (int q = 0; q < kSmOutputCount; ++q) state.outputs[q] = (s + q) % 3;
            state.timerSet = 3 + s % 8;
            state.timeUnit = 1;
        }
    }
    // Screen 0 is left as it is. Each later screen gets a parameter in its first sub-screen and an
    // active second sub-screen.
    for (int s = 1; s < kRunTimeScreenCount; ++s) {
        blocks.runTimeScreens[s][0].parameterKind = s % 19 + 1;
        blocks.runTimeScreens[s][0].parameterNumber = 1;
        blocks.runTimeScreens[s][1].active = 1;
        blocks.runTimeScreens[s][1].backlight = 2;
        blocks.runTimeScreens[s][0].loops = 2;
    }
    blocks.weeklyAlarms[0][0].on = 1;
    blocks.weeklyAlarms[0][0].onTime = 60;
    blocks.weeklyAlarms[0][0].weekdays[3] = 1;
    blocks.yearlyAlarms[0][0].onMonth = 1;
    blocks.fastCounters[0].preset = 3;
    blocks.fastCounters[1].preset = 2;
    blocks.configurationFlags[1].value = 1;
}

// The panel actions of one simulated tick of the busy run: inputs change at different rates.
inline void DriveBusyInputs(SimulationImage& image, const ProjectBlocks& blocks, int64_t tick) {
    // Left presses walk DIn1…28 every 7 ticks, NetIn1…48 every 11 ticks and keys 1…3 every 13
    // ticks.
    if (tick % 7 == 0)
        InputButtonDown(image, blocks, InputGroup::DiscreteInput, static_cast<int>(tick / 7 % 28) + 1,
                        MouseButton::Left, true);
    if (tick % 11 == 0)
        InputButtonDown(image, blocks, InputGroup::NetIn, static_cast<int>(tick / 11 % 48) + 1,
                        MouseButton::Left, true);
    if (tick % 13 == 0)
        InputButtonDown(image, blocks, InputGroup::Key, static_cast<int>(tick / 13 % 3) + 1,
                        MouseButton::Left, true);
    // Every 5 ticks a right press on DIn1 adds an edge for fast counter 1 without switching the
    // input.
    if (tick % 5 == 0)
        InputButtonDown(image, blocks, InputGroup::DiscreteInput, 1, MouseButton::Right, false);
    if (tick % 50 == 0) PasswordButtonDown(image, blocks, static_cast<int>(tick / 50 % 4) + 1);
    // Every 20 ticks one of the six analog bars, taken in enum order, moves to a position in
    // 0…100.
    if (tick % 20 == 0)
        SetAnalogTrackBar(image, blocks, static_cast<AnalogBar>(tick / 20 % 6),
                          static_cast<int>(tick / 3 % 101));
    // Every 600 ticks the clock is set with a minute of the day that cycles through 0…1439.
    if (tick % 600 == 0) SetClockTrackBars(image, blocks, 1, 1, 2024, static_cast<int>(tick / 600 % 1440));
}

}  // namespace kt7::test
