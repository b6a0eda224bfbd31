#pragma once
// Timer parameters: mode, retentive, time unit and the six presets with their limits
// (0 <= tAMin <= tA <= tAMax <= unit maximum, the same for tB). The ladder-comment triple follows
// LadderCommentRules.

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/TimerRecords.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Mode names A … L and unit names as the list boxes and the grid show them.
extern const BilingualText kTimerModeNames[kTimerModeCount];
extern const BilingualText kTimeUnitNames[kTimeUnitCount];

enum class TimerPreset { TA, TB, TAMin, TAMax, TBMin, TBMax };

constexpr bool IsTbSide(TimerPreset preset) {
    return preset == TimerPreset::TB || preset == TimerPreset::TBMin || preset == TimerPreset::TBMax;
}

// Entry mask of a preset of `timeUnit`; an unknown unit gets the widest (five digits).
EditMask TimerPresetMask(int32_t timeUnit);

// A typed timer value read on its unit's mask, as a count of the unit: Min:Sec and Hr:Min entries
// (MMSS / HHMM) become seconds / minutes. A two-field entry that cannot be read or has 60 or more
// in its second field is a wrong time; any other unreadable entry is out of range.
struct TimerEntry {
    enum class Error { None, OutOfRange, WrongTime };
    Error error = Error::None;
    int64_t value = 0;
};
TimerEntry ReadTimerEntry(std::string_view typed, int32_t timeUnit);

// Cell texts. A name that a stored value does not have shows the value itself.
std::string TimerModeText(const TimerParams& timer, Language language);
std::string TimeUnitText(const TimerParams& timer, Language language);
// The preset in the unit's display form; tB-side presets of a mode without tB show dashes.
std::string TimerPresetText(const TimerParams& timer, TimerPreset preset);
int32_t TimerPresetValue(const TimerParams& timer, TimerPreset preset);
// Limits that narrow the unit's range are drawn red; tA and tB never are, nor a dashed cell.
bool TimerPresetShownRed(const TimerParams& timer, TimerPreset preset);

// Only the mode changes. A code outside A … L changes nothing.
TableEdit SetTimerMode(TimerParams& timer, int32_t mode);
TableEdit SetTimerRetentive(TimerParams& timer, bool retentive);
// A new unit resets the presets (tA = tB = 0, limits 0 … unit maximum); the same unit changes
// nothing. A code outside the table changes nothing.
TableEdit SetTimerUnit(TimerParams& timer, int32_t timeUnit);
// Reads the typed preset (MMSS / HHMM for the two-field units), checks its limits and moves tA or
// tB when a limit passes it. The tB side of a mode without tB is not editable.
TableEdit SetTimerPreset(TimerParams& timer, TimerPreset preset, std::string_view typed);

}  // namespace kt7
