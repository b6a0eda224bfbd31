// Analog comparators with their ON/OFF delays, fed by the simulated PTC and 0-10 V inputs.

#include "model/AnalogRecords.h"
#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

// Reads one comparator operand: a PTC reading (numbers 1 and 2), an analog input reading, or the
// preset stored in the numbered comparator's record. A number out of range or an unknown type
// reads as 0, so a bad operand compares as zero instead of indexing outside the arrays.
int64_t AnalogParameter(const SimulationImage& image, const ProjectBlocks& project, int32_t type,
                        int32_t number) {
    switch (type) {
        case kAnalogParameterPtc:
            return number >= 1 && number <= 2 ? image.ptc[number - 1] : 0;
        case kAnalogParameterAnIn:
            return number >= 1 && number <= kAnalogInputCount ? image.anIn[number - 1] : 0;
        case kAnalogParameterPreset:
            return number >= 1 && number <= kAnalogComparatorCount
                       ? project.analogComparators[number - 1].preset
                       : 0;
        default:
            return 0;
    }
}

// Delays are in tenths; zero or negative gives 0, so the output takes the new raw value in the
// same pass.
int32_t Delay(int32_t tenths) {
    return tenths > 0 ? tenths : 0;
}

}  // namespace

void AnalogComparatorPassStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kAnalogComparatorCount; ++i) {
        AnalogComparatorState& state = image.analogComparators[i];
        const AnalogComparatorRecord& record = project.analogComparators[i];
        const int64_t a = AnalogParameter(image, project, record.parameterAType, record.parameterANumber);
        const int64_t b = AnalogParameter(image, project, record.parameterBType, record.parameterBNumber);
        // The hysteresis comes from the record of the comparator named by hysteresisNumber, not
        // necessarily this one; an out-of-range number gives no hysteresis.
        const int32_t n = record.hysteresisNumber;
        const int64_t h =
            n >= 1 && n <= kAnalogComparatorCount ? project.analogComparators[n - 1].hysteresis : 0;
        uint8_t raw = 0;
        switch (record.function) {
            case kAnalogGreater:
                raw = a > b;
                break;
            case kAnalogGreaterEqual:
                raw = a >= b;
                break;
            case kAnalogEqual:
                raw = a == b;
                break;
            case kAnalogNotEqual:
                raw = a != b;
                break;
            case kAnalogLess:
                raw = a < b;
                break;
            case kAnalogLessEqual:
                raw = a <= b;
                break;
            // Keeps the previous result between b and b + h. With b = 100 and h = 10, a = 110
            // switches on, a = 105 keeps whatever it was, and a = 100 switches off. The off test
            // comes second, so when h is 0 and a equals b the result is off.
            case kAnalogHysteresisPlus:
                raw = state.previousRaw;
                if (a >= b + h) raw = 1;
                if (a <= b) raw = 0;
                break;
            // The mirror image: on at or below b - h, off at or above b, unchanged in between.
            case kAnalogHysteresisMinus:
                raw = state.previousRaw;
                if (a <= b - h) raw = 1;
                if (a >= b) raw = 0;
                break;
            default:
                break;
        }
        state.raw = raw;
        if (raw != state.previousRaw) changed = true;
        state.rawRising = !state.previousRaw && raw;
        state.rawFalling = state.previousRaw && !raw;
        state.previousRaw = raw;
        // An edge of the raw result reloads the countdown with the ON or OFF delay. The output
        // copies raw only once the countdown is 0, either at once for a zero delay or after
        // AnalogDelayTickStep has run it down.
        if (state.rawRising) state.countdown = Delay(record.ftOn);
        if (state.rawFalling) state.countdown = Delay(record.ftOff);
        if (state.countdown == 0) state.output = state.raw;
        if (state.output != state.raw) changed = true;  // waiting for the delay
        // UpdateBit is handed the output as both its new value and its stored copy; its result is
        // added to the pass's change report.
        changed |= UpdateBit(state.output, state.output, state.previousOutput, state.outputRising,
                             state.outputFalling);
    }
    if (changed) image.changeFlag = 1;
}

// Each tick lowers every running countdown by one and reports true when any of them reaches 0,
// which is when the next pass lets that output follow raw.
bool AnalogDelayTickStep(SimulationImage& image) {
    bool changed = false;
    for (AnalogComparatorState& state : image.analogComparators) {
        if (state.countdown <= 0) continue;
        if (--state.countdown == 0) changed = true;
    }
    return changed;
}

}  // namespace kt7::sim
