/*
 * Checks and stores the analog input table's edits. Typed readings go through ReadAnalogValue and
 * a range check before one of the two reading fields is written. Sample count and display format
 * take list indices and leave the input unchanged for any index outside their lists.
 */
#include "tables/AnalogInputRules.h"

namespace kt7 {

const BilingualText kAnalogSampleItems[kAnalogSampleChoiceCount] = {
    {"1", "1"}, {"2", "2"}, {"4", "4"}, {"8", "8"}, {"16", "16"}};
const BilingualText kAnalogLcdFormatItems[kAnalogLcdFormatCount] = {
    {"#", "#"}, {"# . #", "# . #"}, {"# . ##", "# . ##"}};

std::optional<int64_t> ReadAnalogValue(std::string_view typed, bool withSign) {
    return ReadEnteredNumber(typed, withSign ? kAnalogValueMask : EditMask{3, 0, 0});
}

std::string AnalogListText(const BilingualText* items, int count, int32_t code, Language language) {
    // Any code below 0, or at or past count, falls back to the number, so code 5 against the three
    // format items shows "5".
    return code >= 0 && code < count ? items[code].In(language) : std::to_string(code);
}

TableEdit SetAnalogReading(AnalogInputParams& input, AnalogReading which, std::string_view typed) {
    const auto value = ReadAnalogValue(typed);
    // A text that fails the mask and a value outside -999 … 1000 get the same refusal, which names
    // the range.
    if (!value || *value < kAnalogValueMinimum || *value > kAnalogValueMaximum)
        return TableEdit::Refused(
            MessageText::Of(MessageId::ValidRangePrefix)
                .Add(std::to_string(kAnalogValueMinimum) + "..." + std::to_string(kAnalogValueMaximum))
                .Add(MessageId::EnterNewValue));
    (which == AnalogReading::At0V ? input.reading0V : input.reading10V) = static_cast<int32_t>(*value);
    return TableEdit::Stored();
}

TableEdit SetAnalogSamples(AnalogInputParams& input, int32_t index) {
    if (index < 0 || index >= kAnalogSampleChoiceCount) return TableEdit::Ignored();
    input.samples = index;
    return TableEdit::Stored();
}

TableEdit SetAnalogLcdFormat(int32_t& format, int32_t index) {
    if (index < 0 || index >= kAnalogLcdFormatCount) return TableEdit::Ignored();
    format = index;
    return TableEdit::Stored();
}

}  // namespace kt7
