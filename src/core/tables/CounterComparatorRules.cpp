/*
 * Implements the counter comparator table's labels, colours, edits and equation text. The KindOf
 * and NumberOf selectors pick the A or B fields of a record, so every function reads and writes
 * the right parameter through one switch. List edits take indices and ignore those outside their
 * lists. The offset is typed text, parsed sign first and then range-checked. The equation reuses
 * the same label functions.
 */
#include "tables/CounterComparatorRules.h"

#include <cstdlib>

#include "tables/EnteredText.h"

namespace kt7 {

namespace {

// Record is CntCmpRecord, const or not.
template <class Record>
auto& KindOf(Record& record, CntCmpParameter which) {
    // Returns a reference, so setters write straight into the record; the template serves const
    // and mutable records alike.
    return which == CntCmpParameter::A ? record.parameterAKind : record.parameterBKind;
}
template <class Record>
auto& NumberOf(Record& record, CntCmpParameter which) {
    return which == CntCmpParameter::A ? record.parameterANumber : record.parameterBNumber;
}

// The offset edit holds a sign or a digit, then four digits.
constexpr EditMask kSignedOffsetDigits = {4, 0, 0};
constexpr EditMask kUnsignedOffsetDigits = {5, 0, 0};

// A leading sign is split off and the rest is read with four digits: "-0005" gives -5 and "+0012"
// gives 12. Without a sign, the five-digit mask lets the sign position hold a digit.
std::optional<int64_t> ReadOffset(std::string_view typed) {
    if (!typed.empty() && (typed[0] == '-' || typed[0] == '+')) {
        const auto digits = ReadEnteredNumber(typed.substr(1), kSignedOffsetDigits);
        if (!digits) return std::nullopt;
        return typed[0] == '-' ? -*digits : *digits;
    }
    return ReadEnteredNumber(typed, kUnsignedOffsetDigits);
}

std::string ParameterText(const CntCmpRecord& record, CntCmpParameter which) {
    // Kind label, then number, as in "Cnt3".
    return CntCmpKindText(record, which) + std::to_string(CntCmpNumberOf(record, which));
}

}  // namespace

const BilingualText kCntCmpNumberItems[kCounterComparatorCount] = {
    {"1", "1"},   {"2", "2"},   {"3", "3"},   {"4", "4"},   {"5", "5"},   {"6", "6"},   {"7", "7"},
    {"8", "8"},   {"9", "9"},   {"10", "10"}, {"11", "11"}, {"12", "12"}, {"13", "13"}, {"14", "14"},
    {"15", "15"}, {"16", "16"}, {"17", "17"}, {"18", "18"}, {"19", "19"}, {"20", "20"}, {"21", "21"},
    {"22", "22"}, {"23", "23"}, {"24", "24"}, {"25", "25"}, {"26", "26"}, {"27", "27"}, {"28", "28"},
    {"29", "29"}, {"30", "30"}, {"31", "31"}, {"32", "32"},
};

std::string CntCmpKindText(const CntCmpRecord& record, CntCmpParameter which) {
    return ListItemText(kCntCmpKindItems, KindOf(record, which), Language::English);
}

std::string CntCmpOperatorText(const CntCmpRecord& record) {
    return ListItemText(kCntCmpOperatorItems, record.operatorCode, Language::English);
}

int32_t CntCmpNumberOf(const CntCmpRecord& record, CntCmpParameter which) {
    return NumberOf(record, which);
}

CellColour CntCmpKindColour(const CntCmpRecord& record, CntCmpParameter which) {
    switch (KindOf(record, which)) {
        case kCntCmpCounterPreset:
            return CellColour::Blue;
        case kCntCmpPreset:
            return CellColour::Red;
        default:
            return CellColour::Black;
    }
}

CellColour CntCmpOffsetColour(const CntCmpRecord& record) {
    return record.offset > 0 ? CellColour::Red : record.offset < 0 ? CellColour::Blue : CellColour::Black;
}

CellColour CntCmpOperatorColour(const CntCmpRecord& record) {
    switch (record.operatorCode) {
        case kCntCmpGreater:
        case kCntCmpGreaterEqual:
            return CellColour::Red;
        case kCntCmpLess:
        case kCntCmpLessEqual:
            return CellColour::Blue;
        default:
            return CellColour::Black;
    }
}

TableEdit SetCntCmpKind(CntCmpRecord& record, CntCmpParameter which, int kind) {
    if (kind < 0 || kind >= kCntCmpParameterKindCount) return TableEdit::Ignored();
    int32_t& stored = KindOf(record, which);
    // Choosing the kind already stored leaves the number as it is.
    if (stored == kind) return TableEdit::Stored();
    // Number 1 is offered for every kind, so the reset leaves a number the new kind's list holds.
    NumberOf(record, which) = 1;
    stored = kind;
    return TableEdit::Stored();
}

TableEdit SetCntCmpNumber(CntCmpRecord& record, CntCmpParameter which, int item) {
    if (item < 0 || item >= kCounterComparatorCount) return TableEdit::Ignored();
    // List item 0 stores number 1, and item 31 stores number 32.
    NumberOf(record, which) = item + 1;
    return TableEdit::Stored();
}

TableEdit SetCntCmpOperator(CntCmpRecord& record, int item) {
    if (item < 0 || item >= kCntCmpOperatorCount) return TableEdit::Ignored();
    record.operatorCode = item;
    return TableEdit::Stored();
}

std::string CntCmpOffsetEditText(int32_t offset) {
    if (offset >= 0) return std::to_string(offset);
    // The offset is negated in 64 bits, so the most negative int32_t does not overflow.
    std::string digits = std::to_string(-static_cast<int64_t>(offset));
    // Pads to four digits to match the edit mask: -5 becomes "-0005". Five or more digits are left
    // as they are.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return "-" + digits;
}

TableEdit SetCntCmpOffset(CntCmpRecord& record, std::string_view typed) {
    const auto v = ReadOffset(typed);
    // Unreadable text and a value past the limit share one refusal that names the range.
    if (!v || *v < -kCntCmpOffsetLimit || *v > kCntCmpOffsetLimit)
        return TableEdit::Refused(
            MessageText::Of(MessageId::ValidRangePrefix)
                .Add(std::to_string(-kCntCmpOffsetLimit) + "..." + std::to_string(kCntCmpOffsetLimit))
                .Add(MessageId::EnterNewValue));
    record.offset = static_cast<int32_t>(*v);
    return TableEdit::Stored();
}

std::string CntCmpEquationText(const ProjectBlocks& blocks, int number, Language language) {
    const CntCmpRecord& record = blocks.counterComparators[number - 1];
    std::string text = "CntCmp" + std::to_string(number) + MessageString(MessageId::OnIf, language);
    text += "(" + ParameterText(record, CntCmpParameter::A);
    // The offset's sign becomes the operator: -5 adds " - 5", +5 adds " + 5", and zero adds
    // nothing.
    if (record.offset < 0) text += " - " + std::to_string(-static_cast<int64_t>(record.offset));
    if (record.offset > 0) text += " + " + std::to_string(record.offset);
    text += ") ";
    // The not-equal code is written as "!=" rather than its table label "<>, !=".
    text += record.operatorCode == kCntCmpNotEqual ? std::string("!=") : CntCmpOperatorText(record);
    text += " (" + ParameterText(record, CntCmpParameter::B) + ")";
    return text;
}

}  // namespace kt7
