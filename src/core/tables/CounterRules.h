#pragma once
// Counter parameters: type, retentive, preset and its limits (0 <= MinSET <= Preset <= MaxSET
// <= 65535). The ladder-comment triple follows LadderCommentRules. Counter comparator presets keep
// the same limits by the same rule.

#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/CounterRecords.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

constexpr EditMask kCounterPresetMask = {5, 0, 0};

// "Up" / "Down" (Turkish "İleri" / "Geri") by CountDirection.
inline constexpr BilingualText kCountDirectionItems[2] = {{"Up", "İleri"}, {"Down", "Geri"}};
const char* CountDirectionText(const CounterParams& counter, Language language);

enum class CounterValue { Preset, MinSet, MaxSet };
// A preset with its two limits, as counters and counter comparators store them.
struct PresetLimits {
    int32_t& preset;
    int32_t& minSet;
    int32_t& maxSet;
};
template <class Record>
PresetLimits PresetLimitsOf(Record& record) {
    return {record.preset, record.minSet, record.maxSet};
}

int32_t CounterValueOf(const CounterParams& counter, CounterValue which);
int32_t CounterValueOf(int32_t preset, int32_t minSet, int32_t maxSet, CounterValue which);
// Limits other than 0 … 65535 are drawn red; the preset never is.
bool CounterValueShownRed(const CounterParams& counter, CounterValue which);
bool CounterValueShownRed(int32_t minSet, int32_t maxSet, CounterValue which);

// Type and retentive change nothing else.
TableEdit SetCountDirection(CounterParams& counter, bool down);
TableEdit SetCounterRetentive(CounterParams& counter, bool retentive);
// Reads the typed number, checks its limits and moves the preset when a limit passes it.
TableEdit SetCounterValue(PresetLimits values, CounterValue which, std::string_view typed);
inline TableEdit SetCounterValue(CounterParams& counter, CounterValue which, std::string_view typed) {
    return SetCounterValue(PresetLimitsOf(counter), which, typed);
}

}  // namespace kt7
