/*
 * Shows and stores the two filter times of a discrete input record, kept as hundredths of a second
 * and typed as d.dd.
 */
#include "tables/DiscreteInputRules.h"

namespace kt7 {

std::string FilterTimeText(uint8_t hundredths) {
    std::string text = std::to_string(hundredths);
    // Pads to at least three digits so a point can always go before the last two: 7 becomes "007",
    // then "0.07".
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    text.insert(text.end() - 2, '.');
    return text;
}

// The mask places the typed text on one digit, a point and two digits, so "1.5" reads 150. A
// reading above kFilterTimeMaximum, such as "2.6" giving 260, is refused.
TableEdit SetFilterTime(DiscreteInputRecord& record, FilterEdge edge, std::string_view typed) {
    const auto value = ReadEnteredNumber(typed, kFilterTimeMask);
    if (!value || *value > kFilterTimeMaximum)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidFilterTime0To2_50));
    (edge == FilterEdge::On ? record.filterOn : record.filterOff) = static_cast<uint8_t>(*value);
    return TableEdit::Stored();
}

}  // namespace kt7
