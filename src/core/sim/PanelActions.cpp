/*
 * Applies the simulation panel's controls to the SimulationImage. The button and track-bar actions
 * check their number or clamp their position, change the input values, refresh derived values
 * where needed and then call Scan. CountFastCounterEdge, UpdateAnalogInputTrackBars and
 * ScaledAnalogReading never call Scan.
 */
#include "sim/PanelActions.h"

#include <algorithm>

#include "sim/SimulatedClock.h"
#include "sim/SimulationEngine.h"

namespace kt7 {

namespace {

// The raw value a button switches; nullptr for a number outside its group.
uint8_t* InputValue(SimulationImage& image, InputGroup group, int number) {
    switch (group) {
        case InputGroup::DiscreteInput:
            return number >= 1 && number <= kDiscreteInputCount ? &image.discreteInputs[number - 1].raw
                                                                : nullptr;
        case InputGroup::Key:
            return number >= 1 && number <= kKeyCount ? &image.keys[number - 1].raw : nullptr;
        case InputGroup::NetIn:
            return number >= 1 && number <= kNetInputCount ? &image.netInputs[number - 1].value : nullptr;
    }
    return nullptr;
}

}  // namespace

void CountFastCounterEdge(SimulationImage& image, const ProjectBlocks& project, int fastCounter) {
    if (fastCounter < 1 || fastCounter > kFastCounterCount) return;
    FastCounterState& counter = image.fastCounters[fastCounter - 1];
    // remaining counts down by one per edge and reloads from the preset on the edge that finds it
    // at 1 or less: with remaining 3, two edges leave 1, and the third reloads it and fires the
    // pulse.
    if (counter.remaining <= 1) {  // this edge completes the preset
        counter.remaining = project.fastCounters[fastCounter - 1].preset;
        counter.pulse.value = 1;
        counter.pulse.rising = 1;
        counter.pulse.falling = 0;
        ++image.pendingPulses[fastCounter - 1];
    } else {
        --counter.remaining;
    }
}

bool InputButtonDown(SimulationImage& image, const ProjectBlocks& project, InputGroup group, int number,
                     MouseButton button, bool permanent) {
    uint8_t* value = InputValue(image, group, number);
    if (value == nullptr) return false;
    // The edge is counted before the value changes and for any mouse button, so a right click on
    // DIn1 counts an edge without switching the input.
    if (group == InputGroup::DiscreteInput && number <= kFastCounterCount)
        CountFastCounterEdge(image, project, number);
    // With permanent set, a left press toggles the value and the release leaves it; without it,
    // the press sets 1 and InputButtonUp clears it.
    if (button == MouseButton::Left) *value = permanent ? !*value : 1;
    Scan(image, project);
    return true;
}

bool InputButtonUp(SimulationImage& image, const ProjectBlocks& project, InputGroup group, int number,
                   bool permanent) {
    uint8_t* value = InputValue(image, group, number);
    if (value == nullptr) return false;
    if (!permanent) *value = 0;
    Scan(image, project);
    return true;
}

bool PasswordButtonDown(SimulationImage& image, const ProjectBlocks& project, int number) {
    if (number < 1 || number > kPasswordFlagCount) return false;
    image.passwordCountdowns[number - 1] = kPasswordPressTicks;
    image.passwordValues[number - 1] = 1;
    Scan(image, project);
    return true;
}

int32_t ScaledAnalogReading(const AnalogInputParams& params, int position) {
    const int64_t r0 = params.reading0V, r10 = params.reading10V;
    // Computed in 64 bits and truncated toward zero: r0 100, r10 1100 and position 37 give 100 +
    // 1000 × 37 / 100 = 470.
    return static_cast<int32_t>(r0 + (r10 - r0) * position / 100);
}

void UpdateAnalogInputTrackBars(SimulationImage& image, const ProjectBlocks& project) {
    for (int i = 0; i < 2; ++i) image.ptc[i] = image.trackBars.ptc[i];
    for (int i = 0; i < kAnalogInputCount; ++i)
        image.anIn[i] = ScaledAnalogReading(project.analogInputs[i], image.trackBars.anIn[i]);
}

void SetAnalogTrackBar(SimulationImage& image, const ProjectBlocks& project, AnalogBar bar, int position) {
    const int index = static_cast<int>(bar);
    // The first two AnalogBar values are the PTC bars; the rest map onto anIn from index 0, in
    // enum order.
    if (index < 2)
        image.trackBars.ptc[index] = std::clamp(position, kPtcMinimum, kPtcMaximum);
    else
        image.trackBars.anIn[index - 2] = std::clamp(position, kAnInMinimum, kAnInMaximum);
    UpdateAnalogInputTrackBars(image, project);
    Scan(image, project);
}

void SetClockTrackBars(SimulationImage& image, const ProjectBlocks& project, int day, int month, int year,
                       int minuteOfDay) {
    TrackBarPositions& bars = image.trackBars;
    // Month and year are clamped first because the day's upper bound is the length of that month
    // in that year.
    bars.month = std::clamp(month, 1, 12);
    bars.year = std::clamp(year, kClockFirstYear, kClockLastYear);
    bars.day = std::clamp(day, 1, MonthLength(bars.month, bars.year));
    bars.minuteOfDay = std::clamp(minuteOfDay, 0, kMinutesPerDay - 1);
    // The clock is re-read from the new bar positions before the Scan runs, so the Scan works on
    // the moved date and time.
    UpdateRTCCurrentValues(image);
    Scan(image, project);
}

}  // namespace kt7
