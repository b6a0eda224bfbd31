// One pass over the diagram: inputs, power flow through contacts and links, coils, then every
// element family in a fixed order. Scan repeats passes until nothing changes.

#include <cstring>

#include "model/Operands.h"
#include "sim/LcdComposer.h"
#include "sim/SimulatedClock.h"
#include "sim/SimulationEngine.h"
#include "sim/SimulationSteps.h"

namespace kt7 {

using namespace sim;

namespace {

// Zeroes every coil-driven input before PowerFlow and DistributeCoils write them again, so an
// input that no powered coil reaches in this pass reads 0. Timer and counter inputs are compiled
// with keep 0xFF and are only ever ORed by DistributeCoils, so without this clear a coil's power
// from an earlier pass would stay latched.
void ClearCoilDrivenInputs(SimulationImage& image) {
    auto clear = [](CoilElementState& element) {
        element.setInput = 0;
        element.resetInput = 0;
        std::memset(element.typeDriven, 0, sizeof(element.typeDriven));
    };
    for (CoilElementState& output : image.outputs) clear(output);
    for (CoilElementState& relay : image.auxiliaries) clear(relay);
    for (ScreenState& screen : image.screens) clear(screen.coil);
    for (TimerState& timer : image.timers) timer.start = timer.reset = timer.gate = 0;
    for (CounterState& counter : image.counters) counter.countIn = counter.directionIn = counter.resetIn = 0;
    for (StateMachineState& machine : image.machines)
        for (BitState& input : machine.inputs) input.value = 0;
}

// Fills columnPower column by column; the last column is the power at the coils. Each column
// starts from `in & link`, then contact cells overwrite their lines, then Inverters, edge blocking
// and vertical links are applied in that order.
void PowerFlow(SimulationImage& image) {
    const uint8_t* bytes = ImageBytes(image);
    const uint8_t powerOnReset = image.powerOnReset.value;
    // The left rail: every line enters column 0 powered.
    std::memset(image.columnPower[0], 1, kLineCount);
    for (int column = 0; column < kContactColumns; ++column) {
        const uint8_t* __restrict in = image.columnPower[column];
        uint8_t* __restrict out = image.columnPower[column + 1];
        const CompiledContact* __restrict cells = image.program[column];
        const uint8_t* __restrict links = image.linkCells[column];
        // Lines with neither a passing Link nor a contact get 0 here.
        for (int line = 0; line < kLineCount; ++line) out[line] = in[line] & links[line];
        const int16_t* contacts = image.contactLines[column];
        for (int i = 0, n = image.contactLineCount[column]; i < n; ++i) {
            const int line = contacts[i];
            const CompiledContact cell = cells[line];
            // Example: a NormallyClosed contact (invert 1) whose conduct byte is 1 on a powered
            // line gives (1 ^ 1) & 1 = 0.
            out[line] = static_cast<uint8_t>((bytes[cell.conduct] ^ cell.invert) & in[line]);
        }
        const int16_t* inverters = image.inverterLines[column];
        for (int i = 0, n = image.inverterLineCount[column]; i < n; ++i)
            out[inverters[i]] = !in[inverters[i]];
        // While PowerONRst is ON, edge contacts pass nothing, overriding what the contact loop
        // computed for them.
        if (powerOnReset) {
            const int16_t* edges = image.edgeLines[column];
            for (int i = 0, n = image.edgeLineCount[column]; i < n; ++i) out[edges[i]] = 0;
        }
        const int16_t* down = image.downLines[column];
        for (int i = 0, n = image.downLineCount[column]; i < n; ++i)
            if (out[down[i]]) out[down[i] + 1] = 1;
        const int16_t* up = image.upLines[column];
        // The same cascade upwards, which is why the Up list is descending.
        for (int i = 0, n = image.upLineCount[column]; i < n; ++i)
            if (out[up[i]]) out[up[i] - 1] = 1;
    }
}

// Each coil line sends the final column's power to its element input through byte offsets resolved
// at compile time.
void DistributeCoils(SimulationImage& image) {
    // The compiled offsets count bytes from the start of the image.
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&image);
    const uint8_t* __restrict power = image.columnPower[kContactColumns];
    const CompiledCoil* __restrict coils = image.coils;
    // Targets are element inputs, never the compiled coils themselves.
    for (int i = 0, n = image.coilCount; i < n; ++i) {
        const CompiledCoil coil = coils[i];
        // The type flag is raised whether or not the line is powered: a coil marks its element as
        // driven by its type in every pass.
        bytes[coil.flag] = 1;
        // With keep 0 the last coil overwrites the input (1 & 0 | 0 = 0). With keep 0xFF any
        // powered coil sets it (1 & 0xFF | 0 = 1).
        bytes[coil.target] = static_cast<uint8_t>((bytes[coil.target] & coil.keep) | power[coil.line]);
    }
}

// What each contact cell reads, for the diagram display. A Scan records it once after its last
// pass: the values a settled pass read are still the values at its end.
void RecordContactReadings(SimulationImage& image) {
    const uint8_t* bytes = ImageBytes(image);
    for (int column = 0; column < kContactColumns; ++column) {
        uint8_t* __restrict reading = image.contactReading[column];
        const CompiledContact* __restrict cells = image.program[column];
        const int16_t* contacts = image.contactLines[column];
        // The recorded value comes from the `read` offset, which is separate from the `conduct`
        // offset used for power.
        for (int i = 0, n = image.contactLineCount[column]; i < n; ++i)
            reading[contacts[i]] = bytes[cells[contacts[i]].read];
    }
}

// RESET wins over SET because its rules come last (all flags are 0/1, so this stays branch-free).
bool EvaluateBitElement(CoilElementState& element, uint8_t firstPass) {
    const uint8_t* t = element.typeDriven;
    const uint8_t set = element.setInput, reset = element.resetInput;
    // Edges never count in the first pass, so elements already ON at start do not fire their edge
    // rules.
    const uint8_t notFirst = firstPass ^ 1;
    const uint8_t setRose = static_cast<uint8_t>(notFirst & (element.previousSet ^ 1) & set);
    const uint8_t resetRose = static_cast<uint8_t>(notFirst & (element.previousReset ^ 1) & reset);
    uint8_t value = element.value;
    // Type 0 makes the value follow SET; without it the value is kept from the last pass.
    value = static_cast<uint8_t>((t[0] & set) | ((t[0] ^ 1) & value));
    // Type 1 toggles on a SET rising edge.
    value ^= t[1] & setRose;
    value |= (t[2] & set) | (t[4] & setRose);
    // Example: types 2 and 3 with set = 1 and reset = 1 give 1 after the SET line, then 1 & ((1 &
    // 1) ^ 1) = 0.
    value &= static_cast<uint8_t>(((t[3] & reset) ^ 1) & ((t[5] & resetRose) ^ 1));
    const bool changed = UpdateBit(value, element.value, element.previous, element.rising, element.falling);
    // Stored after the rules so that the next pass detects the edges against this pass's inputs.
    element.previousSet = element.setInput;
    element.previousReset = element.resetInput;
    return changed;
}

}  // namespace

namespace sim {

// Evaluates outputs and auxiliaries; screens have their own step. Any change raises changeFlag,
// which makes Scan run another pass.
void CoilElementPassStep(SimulationImage& image) {
    bool changed = false;
    for (CoilElementState& output : image.outputs) changed |= EvaluateBitElement(output, image.firstPass);
    for (CoilElementState& relay : image.auxiliaries) changed |= EvaluateBitElement(relay, image.firstPass);
    if (changed) image.changeFlag = 1;
}

}  // namespace sim

// Column and line are 1-based here. Outside the grid, the reading goes to a local variable and is
// discarded.
uint8_t ContactState(SimulationImage& image, const ProjectBlocks&, const ContactCell& cell, int column,
                     int line) {
    uint8_t scratch = 0;
    const bool inGrid = column >= 1 && column <= kContactColumns && line >= 1 && line <= kLineCount;
    uint8_t& reading = inGrid ? image.contactReading[column - 1][line - 1] : scratch;
    // The cell's conduction itself: an Inverter passes nothing of its own.
    const CompiledContact compiled = CompileContact(image, cell);
    if (compiled.form == kFormInverter) {
        reading = 0;
        return 0;
    }
    // Evaluated with its input powered (1), so the result is the cell's own conduction.
    return EvaluateContact(ImageBytes(image), compiled, 1, image.powerOnReset.value, reading);
}

// changeFlag is cleared first, and any step may raise it. Alarms come first so that contacts see
// them. Inputs are cleared before PowerFlow, and coils are distributed before the element steps
// read them.
bool ScanPass(SimulationImage& image, const ProjectBlocks& project) {
    image.changeFlag = 0;
    ClockPassStep(image, project);
    InputPassStep(image, project);
    ClearCoilDrivenInputs(image);
    PowerFlow(image);
    DistributeCoils(image);
    CoilElementPassStep(image);
    TimerPassStep(image, project);
    CounterPassStep(image, project);
    CounterComparatorPassStep(image, project);
    AnalogComparatorPassStep(image, project);
    ScreenPassStep(image, project);
    StateMachinePassStep(image, project);
    TimerTickPassStep(image);
    PowerOnResetPassStep(image);
    FastCounterPassStep(image);
    // Cleared after the first pass, so edge rules start to count from the second one.
    image.firstPass = 0;
    return image.changeFlag != 0;
}

int Scan(SimulationImage& image, const ProjectBlocks& project) {
    int passes = 0;
    // Example: when the second pass changes nothing, the loop stops with passes = 2. A diagram
    // that keeps changing stops after kSimPassLimit (15) passes.
    while (passes < kSimPassLimit) {
        ++passes;
        if (!ScanPass(image, project)) break;
    }
    ++image.scanCount;
    image.lastScanPasses = static_cast<uint32_t>(passes);
    // Readings and the display are refreshed once per Scan, not once per pass.
    RecordContactReadings(image);
    // The display refresh re-reads the clock bars, so the next Scan recomputes the alarms.
    UpdateRTCCurrentValues(image);
    UpdateLCD(image, project);
    return passes;
}

}  // namespace kt7
