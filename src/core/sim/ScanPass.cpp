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

// The conduction of one compiled cell; records what the cell read.
inline uint8_t Conducts(const uint8_t* bytes, const CompiledContact& cell, uint8_t& reading,
                        uint8_t powerOnReset) {
    switch (cell.operation) {
        case kOpLink:
            reading = 1;
            return 1;
        case kOpNormallyOpen:
            return reading = bytes[cell.value];
        case kOpNormallyClosed:
            reading = bytes[cell.value];
            return !reading;
        case kOpRisingEdge:
            reading = bytes[cell.value];
            return bytes[cell.rising] && !powerOnReset;
        case kOpFallingEdge:
            reading = bytes[cell.value];
            return bytes[cell.falling] && !powerOnReset;
        case kOpInverter:
        default:
            // Empty cells, unknown kinds or variants read 0 (an unknown kind reads the zero byte).
            reading = cell.operation == kOpOff ? bytes[cell.value] : 0;
            return 0;
    }
}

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

void PowerFlow(SimulationImage& image) {
    const uint8_t* bytes = ImageBytes(image);
    const uint8_t powerOnReset = image.powerOnReset.value;
    std::memset(image.columnPower[0], 1, kLineCount);
    for (int column = 0; column < kContactColumns; ++column) {
        const uint8_t* in = image.columnPower[column];
        uint8_t* out = image.columnPower[column + 1];
        uint8_t* reading = image.contactReading[column];
        const CompiledContact* cells = image.program[column];
        for (int line = 0; line < kLineCount; ++line) {
            const CompiledContact& cell = cells[line];
            if (cell.operation == kOpInverter) {
                reading[line] = 0;
                out[line] = !in[line];
            } else {
                out[line] = Conducts(bytes, cell, reading[line], powerOnReset) & in[line];
            }
        }
        const int16_t* down = image.downLines[column];
        for (int i = 0, n = image.downLineCount[column]; i < n; ++i)
            if (out[down[i]]) out[down[i] + 1] = 1;
        const int16_t* up = image.upLines[column];
        for (int i = 0, n = image.upLineCount[column]; i < n; ++i)
            if (out[up[i]]) out[up[i] - 1] = 1;
    }
}

void DriveBitCoil(CoilElementState& element, uint8_t type, uint8_t power) {
    element.typeDriven[type] = 1;
    if (type == 3 || type == 5)
        element.resetInput = power;
    else
        element.setInput = power;
}

void DistributeCoils(SimulationImage& image) {
    const uint8_t* power = image.columnPower[kContactColumns];
    for (int i = 0; i < image.coilCount; ++i) {
        const CompiledCoil& coil = image.coils[i];
        const uint8_t p = power[coil.line];
        switch (coil.kind) {
            case kDQ: DriveBitCoil(image.outputs[coil.index], coil.type, p); break;
            case kAux: DriveBitCoil(image.auxiliaries[coil.index], coil.type, p); break;
            case kScr: DriveBitCoil(image.screens[coil.index + 1].coil, coil.type, p); break;
            case kTmr:
                if (p) {
                    TimerState& timer = image.timers[coil.index];
                    (coil.type == 0 ? timer.start : coil.type == 1 ? timer.reset : timer.gate) = 1;
                }
                break;
            case kCnt:
                if (p) {
                    CounterState& counter = image.counters[coil.index];
                    (coil.type == 0 ? counter.countIn : coil.type == 1 ? counter.resetIn : counter.directionIn) = 1;
                }
                break;
            case kSmA:
            case kSmB:
                image.machines[coil.kind == kSmA ? kSmMachineA : kSmMachineB].inputs[coil.index].value = p;
                break;
            case kTmrTick: image.timerTicks[coil.index].value = p; break;
            default: break;
        }
    }
}

// RESET wins over SET because its rules come last.
bool EvaluateBitElement(CoilElementState& element, bool firstPass) {
    uint8_t value = element.value;
    const bool setRose = !firstPass && !element.previousSet && element.setInput;
    const bool resetRose = !firstPass && !element.previousReset && element.resetInput;
    if (element.typeDriven[0]) value = element.setInput;
    if (element.typeDriven[1] && setRose) value = !value;
    if (element.typeDriven[2] && element.setInput) value = 1;
    if (element.typeDriven[4] && setRose) value = 1;
    if (element.typeDriven[3] && element.resetInput) value = 0;
    if (element.typeDriven[5] && resetRose) value = 0;
    const bool changed = UpdateBit(value, element.value, element.previous, element.rising, element.falling);
    element.previousSet = element.setInput;
    element.previousReset = element.resetInput;
    return changed;
}

}  // namespace

namespace sim {

void CoilElementPassStep(SimulationImage& image) {
    bool changed = false;
    for (CoilElementState& output : image.outputs) changed |= EvaluateBitElement(output, image.firstPass);
    for (CoilElementState& relay : image.auxiliaries) changed |= EvaluateBitElement(relay, image.firstPass);
    if (changed) image.changeFlag = 1;
}

}  // namespace sim

uint8_t ContactState(SimulationImage& image, const ProjectBlocks&, const ContactCell& cell, int column, int line) {
    uint8_t scratch = 0;
    const bool inGrid = column >= 1 && column <= kContactColumns && line >= 1 && line <= kLineCount;
    uint8_t& reading = inGrid ? image.contactReading[column - 1][line - 1] : scratch;
    const CompiledContact compiled = CompileContact(image, cell);
    if (compiled.operation == kOpInverter) {
        reading = 0;
        return 0;
    }
    return Conducts(ImageBytes(image), compiled, reading, image.powerOnReset.value);
}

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
    image.firstPass = 0;
    return image.changeFlag != 0;
}

int Scan(SimulationImage& image, const ProjectBlocks& project) {
    int passes = 0;
    while (passes < kSimPassLimit) {
        ++passes;
        if (!ScanPass(image, project)) break;
    }
    ++image.scanCount;
    image.lastScanPasses = static_cast<uint32_t>(passes);
    // The display refresh re-reads the clock bars, so the next Scan recomputes the alarms.
    UpdateRTCCurrentValues(image);
    UpdateLCD(image, project);
    return passes;
}

}  // namespace kt7
