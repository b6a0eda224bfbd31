/*
 * Builds the PanelView that the GUI paints from the current SimulationImage and project, turning
 * each lamp into a LampColor and each number into display text in the chosen language. Small
 * helpers make the lamp colours and the timer, counter and state machine items. BuildPanelView
 * walks every group in turn, then adds the clock, the analog bar labels and the LCD caption and
 * lines. The image is only read, so the view can be rebuilt after any Scan or tick.
 */
#include "sim/PanelView.h"

#include "check/Warnings.h"
#include "lang/CodePage1254.h"
#include "lang/Messages.h"
#include "model/TimerRecords.h"
#include "sim/LcdComposer.h"
#include "sim/SimulatedClock.h"
#include "tables/CounterRules.h"
#include "tables/TimerValueText.h"

namespace kt7 {

namespace {

LampColor OnOff(uint8_t value, LampColor on) {
    return value ? on : LampColor::Black;
}

// Gold marks a disagreement between the two values, such as a raw input the filter has not yet
// passed; when they agree, the lamp shows the on colour or black.
LampColor Pair(uint8_t a, uint8_t b, LampColor both) {
    if (a != b) return LampColor::Gold;
    return a ? both : LampColor::Black;
}

// The width counts digits only, and the minus sign goes in front after padding: (-7, 3) gives
// "-007" and (1234, 3) gives "1234".
std::string ZeroPadded(int64_t value, size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

const char* MonthName(int month, Language language) {
    static constexpr BilingualText kMonths[12] = {
        {"January", "Ocak"},    {"February", "Şubat"}, {"March", "Mart"},     {"April", "Nisan"},
        {"May", "Mayıs"},       {"June", "Haziran"},   {"July", "Temmuz"},    {"August", "Ağustos"},
        {"September", "Eylül"}, {"October", "Ekim"},   {"November", "Kasım"}, {"December", "Aralık"}};
    // A month outside 1 … 12 gives an empty name instead of indexing past the table.
    if (month < 1 || month > 12) return "";
    return kMonths[month - 1].In(language);
}

const char* WeekdayName(int weekday, Language language) {
    static constexpr BilingualText kWeekdays[7] = {{"Monday", "Pazartesi"},   {"Tuesday", "Salı"},
                                                   {"Wednesday", "Çarşamba"}, {"Thursday", "Perşembe"},
                                                   {"Friday", "Cuma"},        {"Saturday", "Cumartesi"},
                                                   {"Sunday", "Pazar"}};
    // Weekday 1 is Monday; any weekday outside 1 … 7 gives an empty name.
    if (weekday < 1 || weekday > 7) return "";
    return kWeekdays[weekday - 1].In(language);
}

TimerPanelItem TimerItem(const TimerState& state, const TimerParams& params, int number) {
    TimerPanelItem item;
    item.lamp = OnOff(state.output, LampColor::Red);
    item.type = std::to_string(number) + ":" + TimerModeLetter(params.function);
    item.running = FormatTimerValue(params.timeUnit, state.count, TimerValueStyle::Zeros).Str();
    item.runningColor = !state.running ? CaptionColor::Blue
                        : state.gate   ? CaptionColor::Yellow
                                       : CaptionColor::Red;
    item.tA = FormatTimerValue(params.timeUnit, params.tA, TimerValueStyle::Zeros).Str();
    // A mode that does not use tB shows the unit's dashes, after two blanks, instead of its value.
    if (UsesTB(params.function))
        item.tB = FormatTimerValue(params.timeUnit, params.tB, TimerValueStyle::Zeros).Str();
    else
        item.tB = "  " + FormatTimerValue(params.timeUnit, params.tB, TimerValueStyle::Dashes).Str();
    return item;
}

CounterPanelItem CounterItem(const CounterState& state, const CounterParams& params, int number,
                             Language language) {
    CounterPanelItem item;
    item.lamp = OnOff(state.output, LampColor::Red);
    item.number = std::to_string(number);
    item.type = CountDirectionText(params, language);
    // Preset and count are zero-padded to five digits, with a negative value's sign in front: -3
    // gives "-00003".
    item.preset = ZeroPadded(params.preset, 5);
    item.count = ZeroPadded(state.count, 5);
    item.countColor = state.counted ? CaptionColor::Red : CaptionColor::Blue;
    return item;
}

MachinePanelItem MachineItem(const StateMachineState& state, const ProjectBlocks& project, int machine,
                             Language language) {
    MachinePanelItem item;
    // The caption's enabled or disabled text follows the En row of the machine's inputs.
    const bool enabled = state.inputs[kSmRowEn].value;
    item.caption = std::string("  ") + BilingualText{"State No", "Durum No"}.In(language) + ": " +
                   std::to_string(state.state) + " / " +
                   MessageString(enabled ? MessageId::Enabled : MessageId::Disabled, language);
    for (int q = 0; q < kSmOutputCount; ++q) item.outputs[q] = OnOff(state.outputs[q].value, LampColor::Red);
    for (int i = 0; i < kSmInputRowCount; ++i)
        item.inputs[i] = OnOff(state.inputs[i].value, LampColor::Green);
    // A state number outside 1 … kSmStateCount reads state 1's record for t.Set and the time unit,
    // while the caption still shows the number as it is.
    const int32_t number = state.state >= 1 && state.state <= kSmStateCount ? state.state : 1;
    const SmState& record = project.stateMachines.State(machine, number);
    item.timerSet =
        "t.Set: " + FormatTimerValue(record.timeUnit, record.timerSet, TimerValueStyle::Zeros).Str();
    item.timer =
        "Timer: " + FormatTimerValue(record.timeUnit, state.timerCount, TimerValueStyle::Zeros).Str();
    return item;
}

}  // namespace

// Black and any value outside the enum come out as 0, 0, 0.
Rgb LampRgb(LampColor color) {
    switch (color) {
        case LampColor::Green:
            return {124, 252, 0};
        case LampColor::Gold:
            return {255, 215, 0};
        case LampColor::Red:
            return {255, 0, 0};
        default:
            return {0, 0, 0};
    }
}

Rgb LcdCellRgb(bool backlightOn) {
    return backlightOn ? Rgb{124, 252, 0} : Rgb{192, 220, 192};
}

PanelView BuildPanelView(const SimulationImage& image, const ProjectBlocks& project, Language language) {
    PanelView view;
    for (int i = 0; i < kDiscreteInputCount; ++i) {
        const FilteredInputState& input = image.discreteInputs[i];
        view.inputsFiltered[i] = Pair(input.raw, input.filtered, LampColor::Green);
        view.inputsRaw[i] = OnOff(input.raw, LampColor::Green);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        view.keysFiltered[i] = Pair(image.keys[i].raw, image.keys[i].filtered, LampColor::Green);
        view.keysRaw[i] = OnOff(image.keys[i].raw, LampColor::Green);
    }
    for (int i = 0; i < kNetInputCount; ++i)
        view.netInputs[i] = OnOff(image.netInputs[i].value, LampColor::Green);
    for (int i = 0; i < kPasswordFlagCount; ++i)
        view.passwords[i] = OnOff(image.passwordCountdowns[i] != 0, LampColor::Red);
    for (int i = 0; i < kDiscreteOutputCount; ++i)
        view.outputs[i] = OnOff(image.outputs[i].value, LampColor::Red);
    for (int i = 0; i < kAuxiliaryCount; ++i)
        view.auxiliaries[i] = OnOff(image.auxiliaries[i].value, LampColor::Red);
    for (int i = 0; i < kCounterComparatorCount; ++i)
        view.counterComparators[i] = OnOff(image.counterComparators[i].value, LampColor::Red);
    for (int i = 0; i < kAnalogComparatorCount; ++i)
        view.analogComparators[i] =
            Pair(image.analogComparators[i].raw, image.analogComparators[i].output, LampColor::Red);
    for (int i = 0; i < kTimerCount; ++i)
        view.timers[i] = TimerItem(image.timers[i], project.timers[i], i + 1);
    for (int i = 0; i < kCounterCount; ++i)
        view.counters[i] = CounterItem(image.counters[i], project.counters[i], i + 1, language);
    for (int i = 0; i < kFastCounterCount; ++i) {
        // Fast counters show at least three digits: preset 5 gives "005".
        view.fastCounters[i].preset = ZeroPadded(project.fastCounters[i].preset, 3);
        view.fastCounters[i].remaining = ZeroPadded(image.fastCounters[i].remaining, 3);
    }
    for (int m = 0; m < kSmMachineCount; ++m)
        view.machines[m] = MachineItem(image.machines[m], project, m, language);

    const SimulatedClock& clock = image.clock;
    // Day and year are plain numbers; month and weekday are names in the chosen language, and they
    // are empty when out of range.
    view.clock.day = std::to_string(clock.day);
    view.clock.month = MonthName(clock.month, language);
    view.clock.year = std::to_string(clock.year);
    // minuteOfDay is split into hours and minutes: 605 gives "10:05".
    view.clock.time = ZeroPadded(clock.minuteOfDay / 60, 2) + ":" + ZeroPadded(clock.minuteOfDay % 60, 2);
    view.clock.weekday = WeekdayName(clock.weekday, language);
    // The day bar's maximum follows the month and year bars, not the clock, so it matches the
    // range SetClockTrackBars clamps the day to.
    view.clock.dayMaximum = MonthLength(image.trackBars.month, image.trackBars.year);

    for (int i = 0; i < 2; ++i) view.ptcLabels[i] = std::to_string(image.trackBars.ptc[i]) + "°C";
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int position = image.trackBars.anIn[i];
        // Bar positions are tenths of a volt: 37 gives "3.7V -> " followed by the scaled reading.
        view.analogLabels[i] = std::to_string(position / 10) + "." + std::to_string(position % 10) + "V -> " +
                               std::to_string(image.anIn[i]);
    }

    view.lcdCaption = LcdCaption(image, language);
    const std::string_view text(image.display.text, kLcdCellCount);
    view.lcdText[0] = Cp1254ToUtf8(text.substr(0, kLcdCellCount / 2));
    view.lcdText[1] = Cp1254ToUtf8(text.substr(kLcdCellCount / 2));
    view.lcdBacklight = image.display.backlightOn;
    view.lcdChangedCells = image.display.changedCells;
    return view;
}

}  // namespace kt7
