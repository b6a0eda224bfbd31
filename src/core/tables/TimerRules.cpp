/*
 * Holds the mode and unit name tables and the rules by which the timer grid reads, shows and
 * stores a timer's mode, retentive flag, unit and six presets. Entries are read on the unit's mask
 * by ReadTimerEntry, and preset texts are written by FormatTimerValue, so a stored value and its
 * text follow the same layout. Setters report Ignored, Stored, Refused with a message, or Adjusted
 * when a new limit drags tA or tB along. A preset is always read in the timer's current unit, and
 * a unit change resets all six presets, so the unit has to be set before the presets it carries.
 */
#include "tables/TimerRules.h"

#include "tables/TimerValueText.h"

namespace kt7 {

const BilingualText kTimerModeNames[kTimerModeCount] = {
    {"A:ON delay", "A:ON ile gecikme"},
    {"B:Pulsed delay, OFF with RESET", "B:ON tetik ile gecikme, RESET ile sıfırla"},
    {"C:Retriggerable one shot", "C:Tekrar tetiklenebilir tek darbe"},
    {"D:Non-retriggerable one shot", "D:Tekrar tetiklenemez tek darbe"},
    {"E:Delay after Power ON", "E:Enerji ile gecikme"},
    {"F:OFF delay", "F:OFF ile gecikme"},
    {"G:One shot after OFF", "G:OFF ile tek darbe"},
    {"H:One shot after ON and OFF", "H:ON ve OFF ile darbe"},
    {"I:Flashing with START", "I:START ON ile flaşör"},
    {"J:Flashing with START/RESET", "J:Flaşör; START ile başla, RESET ile dur"},
    {"K:Delayed one shot after OFF", "K:OFF ile gecikmeli darbe"},
    {"L:Independent ON delay, OFF delay", "L:Bağımsız ON ve OFF ile gecikme"},
};

const BilingualText kTimeUnitNames[kTimeUnitCount] = {
    {"1/100 sec.", "1/100 san."},
    {"1/10 sec.", "1/10 san."},
    {"Min:Sec", "Dak:San"},
    {"Hr:Min", "Sa:Dak"},
    {"Hr", "Saat"},
    {"FstCnt1", "FstCnt1"},
    {"FstCnt2", "FstCnt2"},
    {"TmrTick1", "TmrTick1"},
    {"TmrTick2", "TmrTick2"},
};

namespace {

bool IsTwoFieldUnit(int32_t timeUnit) {
    return timeUnit == kUnitMinSec || timeUnit == kUnitHrMin;
}

// Returns a reference to the chosen member, const when the timer is; the final return only covers
// a value outside the enum.
template <class Timer>  // TimerParams or const TimerParams
auto& PresetField(Timer& timer, TimerPreset preset) {
    switch (preset) {
        case TimerPreset::TA:
            return timer.tA;
        case TimerPreset::TB:
            return timer.tB;
        case TimerPreset::TAMin:
            return timer.tAMin;
        case TimerPreset::TAMax:
            return timer.tAMax;
        case TimerPreset::TBMin:
            return timer.tBMin;
        case TimerPreset::TBMax:
            return timer.tBMax;
    }
    return timer.tA;
}

// The error a refused entry of this preset shows.
MessageText RangeMessage(const TimerParams& timer, TimerPreset preset) {
    // Only the maximum limits name a number: the unit's maximum written with zeros, between the
    // range text and the request for a new value.
    const auto withMaximum = [&](MessageId start) {
        return MessageText::Of(start)
            .Add(FormatTimerValue(timer.timeUnit, UnitMaximum(timer.timeUnit), TimerValueStyle::Zeros).Str())
            .Add(MessageId::EnterNewValueTimerRange);
    };
    switch (preset) {
        case TimerPreset::TA:
            return MessageText::Of(MessageId::ValidRangeTaMinToTaMax);
        case TimerPreset::TB:
            return MessageText::Of(MessageId::ValidRangeTbMinToTbMax);
        case TimerPreset::TAMin:
            return MessageText::Of(MessageId::ValidRange0ToTaMax);
        case TimerPreset::TBMin:
            return MessageText::Of(MessageId::ValidRange0ToTbMax);
        case TimerPreset::TAMax:
            return withMaximum(MessageId::ValidRangeTaMinTo);
        case TimerPreset::TBMax:
            return withMaximum(MessageId::ValidRangeTbMinTo);
    }
    return {};
}

// A code outside the table shows as its decimal number; for example, a mode code of 12 shows as
// "12", not as a name.
template <size_t N>
std::string NameOrNumber(const BilingualText (&names)[N], int32_t code, Language language) {
    return code >= 0 && code < static_cast<int32_t>(N) ? names[code].In(language) : std::to_string(code);
}

}  // namespace

EditMask TimerPresetMask(int32_t timeUnit) {
    switch (timeUnit) {
        case kUnitHundredths:
            return {2, 2, '.'};
        case kUnitTenths:
            return {3, 1, '.'};
        case kUnitMinSec:
        case kUnitHrMin:
            return {2, 2, ':'};
        case kUnitHours:
            return {4, 0, 0};
        // The pulse units and any unknown code fall here, matching the five-digit width that
        // FormatTimerValue gives them.
        default:
            return {5, 0, 0};
    }
}

TimerEntry ReadTimerEntry(std::string_view typed, int32_t timeUnit) {
    const auto entered = ReadEnteredNumber(typed, TimerPresetMask(timeUnit));
    const bool twoFields = IsTwoFieldUnit(timeUnit);
    // A failed read carries the value 0 with its error.
    if (!entered) return {twoFields ? TimerEntry::Error::WrongTime : TimerEntry::Error::OutOfRange, 0};
    if (!twoFields) return {TimerEntry::Error::None, *entered};
    // Worked example: Min:Sec typed as 1230 has 30 in its second field, so it is accepted as 12 *
    // 60 + 30 = 750 seconds; 1275 has 75 there, so it is a wrong time.
    if (*entered % 100 >= 60) return {TimerEntry::Error::WrongTime, 0};
    return {TimerEntry::Error::None, *entered / 100 * 60 + *entered % 100};
}

std::string TimerModeText(const TimerParams& timer, Language language) {
    return NameOrNumber(kTimerModeNames, timer.function, language);
}

std::string TimeUnitText(const TimerParams& timer, Language language) {
    return NameOrNumber(kTimeUnitNames, timer.timeUnit, language);
}

int32_t TimerPresetValue(const TimerParams& timer, TimerPreset preset) {
    return PresetField(timer, preset);
}

std::string TimerPresetText(const TimerParams& timer, TimerPreset preset) {
    // Only the style changes; the stored value still goes to FormatTimerValue.
    const bool dashed = IsTbSide(preset) && !UsesTB(timer.function);
    return FormatTimerValue(timer.timeUnit, TimerPresetValue(timer, preset),
                            dashed ? TimerValueStyle::Dashes : TimerValueStyle::Zeros)
        .Str();
}

bool TimerPresetShownRed(const TimerParams& timer, TimerPreset preset) {
    // A dashed cell has no range to show, so it is never red.
    if (IsTbSide(preset) && !UsesTB(timer.function)) return false;
    switch (preset) {
        case TimerPreset::TAMin:
        case TimerPreset::TBMin:
            return TimerPresetValue(timer, preset) != 0;
        case TimerPreset::TAMax:
        case TimerPreset::TBMax:
            return TimerPresetValue(timer, preset) < UnitMaximum(timer.timeUnit);
        default:
            return false;
    }
}

TableEdit SetTimerMode(TimerParams& timer, int32_t mode) {
    if (mode < 0 || mode >= kTimerModeCount) return TableEdit::Ignored();
    timer.function = mode;
    return TableEdit::Stored();
}

TableEdit SetTimerRetentive(TimerParams& timer, bool retentive) {
    timer.retentive = retentive ? 1 : 0;
    return TableEdit::Stored();
}

TableEdit SetTimerUnit(TimerParams& timer, int32_t timeUnit) {
    if (timeUnit < 0 || timeUnit >= kTimeUnitCount) return TableEdit::Ignored();
    // Returning before the reset keeps the presets when the same unit is set again, as the table
    // import's repeated passes over every value do.
    if (timeUnit == timer.timeUnit) return TableEdit::Stored();
    timer.timeUnit = timeUnit;
    timer.tA = timer.tB = timer.tAMin = timer.tBMin = 0;
    timer.tAMax = timer.tBMax = UnitMaximum(timeUnit);
    return TableEdit::Stored();
}

TableEdit SetTimerPreset(TimerParams& timer, TimerPreset preset, std::string_view typed) {
    // This is checked before the text is read, so a dashed cell is ignored rather than refused
    // whatever was typed into it.
    if (IsTbSide(preset) && !UsesTB(timer.function)) return TableEdit::Ignored();
    const TimerEntry entry = ReadTimerEntry(typed, timer.timeUnit);
    if (entry.error == TimerEntry::Error::WrongTime)
        return TableEdit::Refused(MessageText::Of(MessageId::WrongTimeValue));
    if (entry.error == TimerEntry::Error::OutOfRange) return TableEdit::Refused(RangeMessage(timer, preset));
    // The value stays 64-bit through the limit checks and is narrowed to int32 only after it has
    // passed them.
    const int64_t v = entry.value;

    // These references point to the tA or tB triple of the edited side, so the six presets share
    // three cases.
    const bool sideB = IsTbSide(preset);
    int32_t& value = sideB ? timer.tB : timer.tA;
    int32_t& minimum = sideB ? timer.tBMin : timer.tAMin;
    int32_t& maximum = sideB ? timer.tBMax : timer.tAMax;
    switch (preset) {
        case TimerPreset::TA:
        case TimerPreset::TB:
            // tA and tB must lie within their own minimum and maximum.
            if (v < minimum || v > maximum) return TableEdit::Refused(RangeMessage(timer, preset));
            value = static_cast<int32_t>(v);
            return TableEdit::Stored();
        case TimerPreset::TAMin:
        case TimerPreset::TBMin:
            // A minimum is checked only against its maximum. When it passes the current value, the
            // value is raised to it: for example, tAMin 50 with tA 20 stores tAMin 50, sets tA to
            // 50 and returns Adjusted.
            if (v > maximum) return TableEdit::Refused(RangeMessage(timer, preset));
            minimum = static_cast<int32_t>(v);
            if (value >= minimum) return TableEdit::Stored();
            value = minimum;
            return TableEdit::Adjusted(
                MessageText::Of(sideB ? MessageId::TbMinAboveTb : MessageId::TaMinAboveTa));
        case TimerPreset::TAMax:
        case TimerPreset::TBMax:
            // A maximum must lie between its minimum and the unit maximum. When it falls below the
            // current value, the value is lowered to it.
            if (v < minimum || v > UnitMaximum(timer.timeUnit))
                return TableEdit::Refused(RangeMessage(timer, preset));
            maximum = static_cast<int32_t>(v);
            if (value <= maximum) return TableEdit::Stored();
            value = maximum;
            return TableEdit::Adjusted(
                MessageText::Of(sideB ? MessageId::TbMaxBelowTb : MessageId::TaMaxBelowTa));
    }
    // This is reached only for a preset outside the enum.
    return TableEdit::Ignored();
}

}  // namespace kt7
