#pragma once
// Counter parameters: type, retentive, preset and its limits (0 <= MinSET <= Preset <= MaxSET
// <= 65535). The ladder-comment triple follows LadderCommentRules.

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
int32_t CounterValueOf(const CounterParams& counter, CounterValue which);
// Limits other than 0 … 65535 are drawn red; the preset never is.
bool CounterValueShownRed(const CounterParams& counter, CounterValue which);

// Type and retentive change nothing else.
TableEdit SetCountDirection(CounterParams& counter, bool down);
TableEdit SetCounterRetentive(CounterParams& counter, bool retentive);
// Reads the typed number, checks its limits and moves the preset when a limit passes it.
TableEdit SetCounterValue(CounterParams& counter, CounterValue which, std::string_view typed);

}  // namespace kt7
