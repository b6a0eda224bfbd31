/*
 * Reads and range-checks the typed preset of a fast counter.
 */
#include "tables/FastCounterRules.h"

#include <string>

namespace kt7 {

TableEdit SetFastCounterPreset(FastCounterParams& counter, std::string_view typed) {
    const auto v = ReadEnteredNumber(typed, kFastCounterPresetMask);
    // The three-digit mask admits 0 … 999, so both 0 and values above 250 are refused here. The
    // message is assembled as a range prefix, "1...250" and a prompt to enter a new value.
    if (!v || *v < kFastCounterPresetMinimum || *v > kFastCounterPresetMaximum)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidRangePrefix)
                                      .Add(std::to_string(kFastCounterPresetMinimum) + "..." +
                                           std::to_string(kFastCounterPresetMaximum))
                                      .Add(MessageId::EnterNewValue));
    counter.preset = static_cast<int32_t>(*v);
    return TableEdit::Stored();
}

}  // namespace kt7
