#pragma once
// Fast counter preset (input edges per output pulse). The ladder-comment triple follows
// LadderCommentRules.

#include <string_view>

#include "model/CounterRecords.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

constexpr int32_t kFastCounterPresetMinimum = 1;
constexpr int32_t kFastCounterPresetMaximum = 250;
constexpr EditMask kFastCounterPresetMask = {3, 0, 0};

// Stores the typed preset when it lies in 1 … 250.
TableEdit SetFastCounterPreset(FastCounterParams& counter, std::string_view typed);

}  // namespace kt7
