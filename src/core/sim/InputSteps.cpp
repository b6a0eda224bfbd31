// Discrete inputs, keys, network inputs, PowerONRst and password flags: the input side of a pass
// and their countdowns in a tick.

#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

constexpr uint8_t kFilterUnitsPerTick = 10;  // filter times are in 1/100 s, a tick is 1/10 s

bool FilterInput(FilteredInputState& input, const DiscreteInputRecord& record) {
    input.rawRising = !input.previousRaw && input.raw;
    input.rawFalling = input.previousRaw && !input.raw;
    input.previousRaw = input.raw;
    if (input.rawRising) input.countdown = record.filterOn;
    if (input.rawFalling) input.countdown = record.filterOff;
    if (input.countdown == 0) input.filtered = input.raw;
    input.filteredRising = !input.previousFiltered && input.filtered;
    input.filteredFalling = input.previousFiltered && !input.filtered;
    input.previousFiltered = input.filtered;
    // While the filter holds the two apart the pass keeps reporting a change (the lamp is gold).
    return input.raw != input.filtered || input.rawRising || input.rawFalling || input.filteredRising ||
           input.filteredFalling;
}

bool CountDownFilter(FilteredInputState& input) {
    if (input.countdown == 0) return false;
    if (input.countdown <= kFilterUnitsPerTick) {
        input.countdown = 0;
        return true;
    }
    input.countdown -= kFilterUnitsPerTick;
    return false;
}

}  // namespace

void InputPassStep(SimulationImage& image, const ProjectBlocks& project) {
    bool changed = false;
    for (int i = 0; i < kDiscreteInputCount; ++i)
        changed |= FilterInput(image.discreteInputs[i], project.discreteInputs[i]);
    for (int i = 0; i < kKeyCount; ++i) changed |= FilterInput(image.keys[i], project.keys[i]);
    for (BitState& input : image.netInputs) {
        input.rising = !input.previous && input.value;
        input.falling = input.previous && !input.value;
        input.previous = input.value;
        changed |= input.rising || input.falling;
    }
    if (changed) image.changeFlag = 1;
}

bool InputFilterTickStep(SimulationImage& image) {
    bool changed = false;
    for (FilteredInputState& input : image.discreteInputs) changed |= CountDownFilter(input);
    for (FilteredInputState& input : image.keys) changed |= CountDownFilter(input);
    return changed;
}

void PowerOnResetPassStep(SimulationImage& image) {
    const uint8_t value = image.powerOnResetCountdown == 0 ? 0 : image.powerOnReset.value;
    if (UpdateBit(image.powerOnReset, value)) image.changeFlag = 1;
}

bool PowerOnResetTickStep(SimulationImage& image) {
    if (image.powerOnResetCountdown <= 0) return false;
    return --image.powerOnResetCountdown == 0;
}

bool PasswordTickStep(SimulationImage& image) {
    bool changed = false;
    for (int i = 0; i < kPasswordFlagCount; ++i) {
        if (image.passwordCountdowns[i] == 0) continue;
        if (--image.passwordCountdowns[i] == 0) {
            image.passwordValues[i] = 0;
            changed = true;
        }
    }
    return changed;
}

void FastCounterPassStep(SimulationImage& image) {
    // The pulse lasts one pass: the step that ends the pass takes it away again.
    for (FastCounterState& counter : image.fastCounters) {
        BitState& pulse = counter.pulse;
        const bool changed = pulse.value || pulse.rising || pulse.falling;
        pulse.falling = pulse.value;
        pulse.rising = 0;
        pulse.previous = 0;
        pulse.value = 0;
        if (changed) image.changeFlag = 1;
    }
}

void PendingPulseTickStep(SimulationImage& image) {
    for (int32_t& pending : image.pendingPulses)
        if (pending > 0) --pending;
}

}  // namespace kt7::sim
