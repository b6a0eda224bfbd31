// Counters, counter comparators and the fast counters' initial state.

#include "model/CounterComparatorRecords.h"
#include "model/CounterRecords.h"
#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

// Counting up stops at this value and counting down stops at 0, so the count stays within
// 0..65535.
constexpr int32_t kCountMaximum = 65535;

bool IsDown(const CounterParams& params) {
    return params.countDirection == kCountDown;
}

// Reads a comparator operand: a counter's live count from the image, a counter's preset, or a
// comparator's own preset. Any number out of range or unknown kind gives 0.
int64_t ComparatorParameter(const SimulationImage& image, const ProjectBlocks& project, int32_t kind,
                            int32_t number) {
    switch (kind) {
        case kCntCmpCounterValue:
            if (number >= 1 && number <= kCounterCount) return image.counters[number - 1].count;
            return 0;
        case kCntCmpCounterPreset:
            if (number >= 1 && number <= kCounterCount) return project.counters[number - 1].preset;
            return 0;
        case kCntCmpPreset:
            if (number >= 1 && number <= kCounterComparatorCount)
                return project.counterComparators[number - 1].preset;
            return 0;
        default:
            return 0;
    }
}

}  // namespace

// Down counters start at their preset and up counters at 0. Fast counters start with remaining
// equal to their preset. Every other field of both kinds of state is reset to its default.
void InitializeCounters(SimulationImage& image, const ProjectBlocks& project) {
    for (int i = 0; i < kCounterCount; ++i) {
        image.counters[i] = CounterState{};
        image.counters[i].count = IsDown(project.counters[i]) ? project.counters[i].preset : 0;
    }
    for (int i = 0; i < kFastCounterCount; ++i) {
        image.fastCounters[i] = FastCounterState{};
        image.fastCounters[i].remaining = project.fastCounters[i].preset;
    }
}

void CounterPassStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kCounterCount; ++i) {
        CounterState& counter = image.counters[i];
        const CounterParams& params = project.counters[i];
        const bool down = IsDown(params);
        // directionIn flips the configured direction. For an up counter, directionIn 0 gives up
        // and 1 gives down; for a down counter, directionIn 1 gives up and 0 gives down.
        const bool up = down == static_cast<bool>(counter.directionIn);
        // Counts on a rising edge of countIn, found by comparing it with previousCountIn. The
        // first pass is excluded, so an input that is already high at start is not counted.
        if (!image.firstPass && !counter.previousCountIn && counter.countIn) {
            counter.counted = 1;
            if (up && counter.count < kCountMaximum) ++counter.count;
            if (!up && counter.count > 0) --counter.count;
        }
        uint8_t output;
        if (!down) {
            // Reset is applied after counting, so a reset in the same pass wins. With preset 5, an
            // up counter turns on at count 5. A down counter resets to 5 and turns on when its
            // count reaches 0.
            if (counter.resetIn) {
                counter.count = 0;
                counter.counted = 0;
            }
            output = counter.count >= params.preset;
        } else {
            if (counter.resetIn) {
                counter.count = params.preset;
                counter.counted = 0;
            }
            output = counter.count == 0;
        }
        changed |= UpdateBit(output, counter.output, counter.previousOutput, counter.outputRising,
                             counter.outputFalling);
        // Saved after the edge test, so the next pass compares against this pass's input.
        counter.previousCountIn = counter.countIn;
    }
    if (changed) image.changeFlag = 1;
}

void CounterComparatorPassStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kCounterComparatorCount; ++i) {
        const CntCmpRecord& record = project.counterComparators[i];
        // The offset is added to operand A only. For example, counter value 7 with offset -2
        // against a preset of 5 gives 5 == 5, which is true for Equal.
        const int64_t a =
            ComparatorParameter(image, project, record.parameterAKind, record.parameterANumber) +
            record.offset;
        const int64_t b = ComparatorParameter(image, project, record.parameterBKind, record.parameterBNumber);
        uint8_t result = 0;
        switch (record.operatorCode) {
            case kCntCmpGreater:
                result = a > b;
                break;
            case kCntCmpGreaterEqual:
                result = a >= b;
                break;
            case kCntCmpEqual:
                result = a == b;
                break;
            case kCntCmpNotEqual:
                result = a != b;
                break;
            case kCntCmpLess:
                result = a < b;
                break;
            case kCntCmpLessEqual:
                result = a <= b;
                break;
            default:
                break;
        }
        changed |= UpdateBit(image.counterComparators[i], result);
    }
    if (changed) image.changeFlag = 1;
}

}  // namespace kt7::sim
