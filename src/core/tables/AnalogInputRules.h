#pragma once
// The 0-10 V analog inputs: the two reading values (what the input reports at 0 V and at 10 V,
// each -999 … 1000), the sample count and the display format. These inputs have no contact and
// so no ladder comment; the comment follows LadderCommentRules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/AnalogRecords.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

constexpr int32_t kAnalogValueMinimum = -999;
constexpr int32_t kAnalogValueMaximum = 1000;

// Sample counts "1" … "16" and display formats "#", "# . #", "# . ##", as their lists show them.
extern const BilingualText kAnalogSampleItems[kAnalogSampleChoiceCount];
extern const BilingualText kAnalogLcdFormatItems[kAnalogLcdFormatCount];

// The edit of a signed analog value: a sign or digit, then three digits.
inline constexpr EditMask kAnalogValueMask{3, 0, 0, true};

// A signed entry of the mask sign-or-digit then three digits ("-999", "1000", "-5"): blanks count
// as 0. Nothing when the text does not fit the mask. Without `withSign` the entry is three digits.
std::optional<int64_t> ReadAnalogValue(std::string_view typed, bool withSign = true);

// A code the list does not hold shows the stored number.
std::string AnalogListText(const BilingualText* items, int count, int32_t code, Language language);

enum class AnalogReading { At0V, At10V };

// Stores the typed reading when it lies in -999 … 1000; otherwise refuses with the range.
TableEdit SetAnalogReading(AnalogInputParams& input, AnalogReading which, std::string_view typed);
// List choices; an index outside the list changes nothing.
TableEdit SetAnalogSamples(AnalogInputParams& input, int32_t index);
TableEdit SetAnalogLcdFormat(int32_t& format, int32_t index);

}  // namespace kt7
