/*
 * Edit rules, cell texts, colours and number lists of the analog comparator table, plus a check
 * that each comparator compares values shown in the same LCD format, and the on/off equation text.
 * A parameter's type decides how many numbers it may use: PTC 2, AnIn the analog input count,
 * AnCmpPrst the comparator count, and an unknown type none. Preset and hysteresis edits both go
 * through SetLimited, each with its own LimitRules. A value is shown red when it differs from a
 * freshly reset record, built once on first use.
 */
#include "tables/AnalogComparatorRules.h"

#include <memory>
#include <optional>

#include "model/TableDefaults.h"
#include "tables/AnalogInputRules.h"
#include "tables/EnteredText.h"

namespace kt7 {

namespace {

constexpr int kPtcCount = 2;
// The delay is stored in tenths of a second.
constexpr int32_t kDelayMaximum = 250;  // 25.0 s
constexpr int32_t kHysteresisMinimum = 1;
constexpr int32_t kHysteresisMaximum = 250;

// An unknown type gives 0, so its number list is empty and ReadListNumber rejects every number
// typed for it.
int ParameterCount(int32_t type) {
    switch (type) {
        case kAnalogParameterPtc:
            return kPtcCount;
        case kAnalogParameterAnIn:
            return kAnalogInputCount;
        case kAnalogParameterPreset:
            return kAnalogComparatorCount;
        default:
            return 0;
    }
}

// Record is AnalogComparatorRecord, const or not.
template <class Record>
auto& TypeOf(Record& record, AnCmpParameter which) {
    return which == AnCmpParameter::A ? record.parameterAType : record.parameterBType;
}
int32_t& NumberOf(AnalogComparatorRecord& record, AnCmpParameter which) {
    return which == AnCmpParameter::A ? record.parameterANumber : record.parameterBNumber;
}

// "1" … "16": the numbers the parameter and hysteresis lists offer.
const BilingualText kNumberItems[kAnalogComparatorCount] = {
    {"1", "1"},   {"2", "2"},   {"3", "3"},   {"4", "4"},   {"5", "5"},   {"6", "6"},
    {"7", "7"},   {"8", "8"},   {"9", "9"},   {"10", "10"}, {"11", "11"}, {"12", "12"},
    {"13", "13"}, {"14", "14"}, {"15", "15"}, {"16", "16"},
};

// Accepts only 1 … count. With a count of 0 every entry is rejected.
std::optional<int32_t> ReadListNumber(std::string_view typed, int count) {
    const auto value = ReadEnteredNumber(typed, {2, 0, 0});
    if (!value || *value < 1 || *value > count) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// Resets a complete ProjectBlocks allocated on the heap, then copies out the first comparator's
// values; the blocks are freed when the lambda returns. That one copy is the reference every
// record is compared with for red marking.
const AnalogComparatorRecord& NewRecord() {
    static const AnalogComparatorRecord record = [] {
        const auto blocks = std::make_unique<ProjectBlocks>();
        ResetAnalogComparators(*blocks);
        return blocks->analogComparators[0];
    }();
    return record;
}

// The value, its minimum and its maximum of one of the two limited values of a record.
struct LimitedValue {
    int32_t& value;
    int32_t& minimum;
    int32_t& maximum;
};

// lowest and highest bound the minimum and maximum limits. withSign tells ReadAnalogValue whether
// a minus sign may be entered.
struct LimitRules {
    int32_t lowest, highest;
    bool withSign;
    MessageId valueRange, minimumRange, maximumRange, minimumRaised, maximumLowered;
};

constexpr LimitRules kPresetRules{kAnalogValueMinimum,
                                  kAnalogValueMaximum,
                                  true,
                                  MessageId::ValidRangeMinSetToMaxSet,
                                  MessageId::ValidRangeMinus999ToMaxSet,
                                  MessageId::ValidRangeMinSetTo1000,
                                  MessageId::MinSetAbovePreset,
                                  MessageId::MaxSetBelowPreset};
// Hysteresis is unsigned and stays within 1 … 250.
constexpr LimitRules kHysteresisRules{kHysteresisMinimum,
                                      kHysteresisMaximum,
                                      false,
                                      MessageId::ValidRangeMinSetToMaxSet,
                                      MessageId::ValidRange1ToMaxSet,
                                      MessageId::ValidRangeMinSetTo250,
                                      MessageId::MinSetAboveHysteresis,
                                      MessageId::MaxSetBelowHysteresis};

// The message is picked by field and is used both for unreadable text and for a value out of
// range. If lowest ≤ minimum ≤ value ≤ maximum ≤ highest holds before the edit, it still holds
// after. Example: minimum 0, value 50, maximum 100; MinSet 60 stores 60 and raises the value to 60
// with minimumRaised, while MinSet 120 is refused.
TableEdit SetLimited(LimitedValue v, const LimitRules& rules, AnalogSetValue which, std::string_view typed) {
    const MessageId range = which == AnalogSetValue::Value    ? rules.valueRange
                            : which == AnalogSetValue::MinSet ? rules.minimumRange
                                                              : rules.maximumRange;
    const auto entered = ReadAnalogValue(typed, rules.withSign);
    if (!entered) return TableEdit::Refused(MessageText::Of(range));
    const int64_t x = *entered;
    switch (which) {
        case AnalogSetValue::Value:
            if (x < v.minimum || x > v.maximum) return TableEdit::Refused(MessageText::Of(range));
            v.value = static_cast<int32_t>(x);
            return TableEdit::Stored();
        case AnalogSetValue::MinSet:
            if (x < rules.lowest || x > v.maximum) return TableEdit::Refused(MessageText::Of(range));
            v.minimum = static_cast<int32_t>(x);
            if (v.value >= v.minimum) return TableEdit::Stored();
            v.value = v.minimum;
            return TableEdit::Adjusted(MessageText::Of(rules.minimumRaised));
        case AnalogSetValue::MaxSet:
            if (x < v.minimum || x > rules.highest) return TableEdit::Refused(MessageText::Of(range));
            v.maximum = static_cast<int32_t>(x);
            if (v.value <= v.maximum) return TableEdit::Stored();
            v.value = v.maximum;
            return TableEdit::Adjusted(MessageText::Of(rules.maximumLowered));
    }
    return TableEdit::Ignored();
}

int32_t Pick(AnalogSetValue which, int32_t value, int32_t minimum, int32_t maximum) {
    return which == AnalogSetValue::Value ? value : which == AnalogSetValue::MinSet ? minimum : maximum;
}

// A format outside 0 … kAnalogLcdFormatCount−1 becomes −1, the same mark used for an unknown
// parameter.
int32_t KnownFormat(int32_t format) {
    return format >= 0 && format < kAnalogLcdFormatCount ? format : -1;
}

}  // namespace

// PTC 1 and 2 always use the integer format. AnIn uses its input's format and AnCmpPrst uses that
// comparator's preset format. An unknown type or a number out of range gives −1.
int32_t AnalogParameterLcdFormat(const ProjectBlocks& blocks, int32_t type, int32_t number) {
    switch (type) {
        case kAnalogParameterPtc:
            return number >= 1 && number <= kPtcCount ? kAnalogFormatInteger : -1;
        case kAnalogParameterAnIn:
            if (number < 1 || number > kAnalogInputCount) return -1;
            return KnownFormat(blocks.analogInputs[number - 1].lcdFormat);
        case kAnalogParameterPreset:
            if (number < 1 || number > kAnalogComparatorCount) return -1;
            return KnownFormat(blocks.analogComparators[number - 1].presetLcdFormat);
        default:
            return -1;
    }
}

int32_t AnalogHysteresisLcdFormat(const ProjectBlocks& blocks, int32_t number) {
    if (number < 1 || number > kAnalogComparatorCount) return -1;
    return KnownFormat(blocks.analogComparators[number - 1].hysteresisLcdFormat);
}

// A comparator is inconsistent when either parameter's format is unknown or the two differ. For
// the two hysteresis functions, its hysteresis format must also be known and equal parameter A's
// format. anyInconsistent is true when any of the comparators failed.
AnCmpFormatCheck CheckAnCmpLCDFormats(const ProjectBlocks& blocks) {
    AnCmpFormatCheck result;
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        const AnalogComparatorRecord& record = blocks.analogComparators[n - 1];
        const int32_t formatA =
            AnalogParameterLcdFormat(blocks, record.parameterAType, record.parameterANumber);
        const int32_t formatB =
            AnalogParameterLcdFormat(blocks, record.parameterBType, record.parameterBNumber);
        bool bad = formatA < 0 || formatB < 0 || formatA != formatB;
        if (record.function == kAnalogHysteresisPlus || record.function == kAnalogHysteresisMinus) {
            const int32_t formatH = AnalogHysteresisLcdFormat(blocks, record.hysteresisNumber);
            bad = bad || formatH < 0 || formatH != formatA;
        }
        result.inconsistent[n - 1] = bad;
        result.anyInconsistent = result.anyInconsistent || bad;
    }
    return result;
}

// Indexed by the stored type code.
const BilingualText kAnalogParameterTypeItems[kAnalogParameterTypeCount] = {
    {"PTC", "PTC"}, {"AnIn", "AnIn"}, {"AnCmpPrst", "AnCmpPrst"}};
// Indexed by the stored function code.
const BilingualText kAnalogFunctionItems[kAnalogFunctionCount] = {{">", ">"},
                                                                  {">=", ">="},
                                                                  {"=", "="},
                                                                  {"<>, !=", "<>, !="},
                                                                  {"<", "<"},
                                                                  {"<=", "<="},
                                                                  {"(+) Hys", "(+) Hys"},
                                                                  {"(-) Hys", "(-) Hys"}};

std::string AnalogParameterTypeText(int32_t type) {
    return AnalogListText(kAnalogParameterTypeItems, kAnalogParameterTypeCount, type, Language::English);
}

std::string AnalogFunctionText(int32_t function) {
    return AnalogListText(kAnalogFunctionItems, kAnalogFunctionCount, function, Language::English);
}

std::string HysteresisNumberText(const AnalogComparatorRecord& record) {
    return IsHysteresisFunction(record.function) ? "AnCmpHys" + std::to_string(record.hysteresisNumber)
                                                 : "---";
}

// Pads to at least three digits, then puts the point before the last one: 5 gives "005" and then
// "00.5", 250 gives "25.0", and 1234 gives "123.4".
std::string ComparatorDelayText(int32_t tenths) {
    std::string text = std::to_string(tenths);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    text.insert(text.end() - 1, '.');
    return text;
}

CellColour AnalogFunctionColour(int32_t function) {
    switch (function) {
        case kAnalogGreater:
        case kAnalogGreaterEqual:
            return CellColour::Red;
        case kAnalogLess:
        case kAnalogLessEqual:
            return CellColour::Blue;
        case kAnalogHysteresisPlus:
        case kAnalogHysteresisMinus:
            return CellColour::Fuchsia;
        default:
            return CellColour::Black;
    }
}

// The first N entries of "1" … "16", with N taken from the parameter's current type; an unknown
// type gives an empty list.
std::span<const BilingualText> ComparatorNumberItems(const AnalogComparatorRecord& record,
                                                     AnCmpParameter which) {
    return std::span(kNumberItems).first(ParameterCount(TypeOf(record, which)));
}

std::span<const BilingualText> HysteresisNumberItems(const AnalogComparatorRecord& record) {
    return IsHysteresisFunction(record.function) ? std::span(kNumberItems) : std::span<const BilingualText>();
}

// A new type sets the number back to 1 because the old number may be out of the new type's range.
// Choosing the same type keeps the number.
TableEdit SetComparatorParameterType(AnalogComparatorRecord& record, AnCmpParameter which, int32_t type) {
    if (type < 0 || type >= kAnalogParameterTypeCount) return TableEdit::Ignored();
    if (TypeOf(record, which) == type) return TableEdit::Stored();
    TypeOf(record, which) = type;
    NumberOf(record, which) = 1;
    return TableEdit::Stored();
}

TableEdit SetComparatorParameterNumber(AnalogComparatorRecord& record, AnCmpParameter which,
                                       std::string_view typed) {
    // Checked against the count of the type currently stored, so the type must be set before the
    // number.
    const auto number = ReadListNumber(typed, ParameterCount(TypeOf(record, which)));
    if (!number) return TableEdit::Ignored();
    NumberOf(record, which) = *number;
    return TableEdit::Stored();
}

TableEdit SetComparatorFunction(AnalogComparatorRecord& record, int32_t function) {
    if (function < 0 || function >= kAnalogFunctionCount) return TableEdit::Ignored();
    record.function = function;
    return TableEdit::Stored();
}

TableEdit SetComparatorHysteresisNumber(AnalogComparatorRecord& record, std::string_view typed) {
    if (!IsHysteresisFunction(record.function)) return TableEdit::Ignored();
    // The cell shows "AnCmpHys3"; the list offers the number alone.
    constexpr std::string_view kPrefix = "AnCmpHys";
    // The prefix is matched ignoring case and removed only when text follows it. Example:
    // "ancmphys3" leaves "3".
    if (typed.size() > kPrefix.size() && SameIgnoringCase(typed.substr(0, kPrefix.size()), kPrefix))
        typed.remove_prefix(kPrefix.size());
    const auto number = ReadListNumber(typed, kAnalogComparatorCount);
    if (!number) return TableEdit::Ignored();
    record.hysteresisNumber = *number;
    return TableEdit::Stored();
}

TableEdit SetComparatorDelay(int32_t& tenths, std::string_view typed) {
    // Text the reader cannot take, or more than 250 tenths, is refused with the filter-time
    // message.
    const auto value = ReadEnteredNumber(typed, kComparatorDelayMask);
    if (!value || *value > kDelayMaximum)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidFilterTime0To25));
    tenths = static_cast<int32_t>(*value);
    return TableEdit::Stored();
}

int32_t PresetValueOf(const AnalogComparatorRecord& record, AnalogSetValue which) {
    return Pick(which, record.preset, record.presetMinSet, record.presetMaxSet);
}

int32_t HysteresisValueOf(const AnalogComparatorRecord& record, AnalogSetValue which) {
    return Pick(which, record.hysteresis, record.hysteresisMinSet, record.hysteresisMaxSet);
}

// Red means the value differs from a new record's value for the same field.
bool PresetShownRed(const AnalogComparatorRecord& record, AnalogSetValue which) {
    return PresetValueOf(record, which) != PresetValueOf(NewRecord(), which);
}

bool HysteresisShownRed(const AnalogComparatorRecord& record, AnalogSetValue which) {
    return HysteresisValueOf(record, which) != HysteresisValueOf(NewRecord(), which);
}

TableEdit SetPresetValue(AnalogComparatorRecord& record, AnalogSetValue which, std::string_view typed) {
    return SetLimited({record.preset, record.presetMinSet, record.presetMaxSet}, kPresetRules, which, typed);
}

TableEdit SetHysteresisValue(AnalogComparatorRecord& record, AnalogSetValue which, std::string_view typed) {
    return SetLimited({record.hysteresis, record.hysteresisMinSet, record.hysteresisMaxSet}, kHysteresisRules,
                      which, typed);
}

// The hysteresis functions give both an on text and an off text. Every other known function gives
// only an on text, and an unknown function gives an empty equation. Example: comparator 3,
// function ">", A AnIn1, B PTC2 gives "AnCmp3", the OnIf text, then "(AnIn1) > (PTC2)".
AnCmpEquation AnalogComparatorEquation(const AnalogComparatorRecord& record, int number, Language language) {
    const std::string name = "AnCmp" + std::to_string(number);
    const std::string onPrefix = name + MessageString(MessageId::OnIf, language);
    const std::string offPrefix = name + MessageString(MessageId::OffIf, language);
    const std::string parameterA =
        AnalogParameterTypeText(record.parameterAType) + std::to_string(record.parameterANumber);
    const std::string parameterB =
        AnalogParameterTypeText(record.parameterBType) + std::to_string(record.parameterBNumber);
    const std::string textA = "(" + parameterA + ") ";
    const std::string textB = " (" + parameterB + ")";
    // The closing parenthesis here closes the " (" that the hysteresis texts open before parameter
    // B.
    const std::string hysteresis = "AnCmpHys" + std::to_string(record.hysteresisNumber) + ")";
    switch (record.function) {
        case kAnalogHysteresisPlus:
            return {onPrefix + "  " + textA + ">=" + " (" + parameterB + " " + " +  " + hysteresis,
                    offPrefix + textA + "<=" + textB};
        case kAnalogHysteresisMinus:
            return {onPrefix + "  " + textA + "<=" + " (" + parameterB + " " + " -  " + hysteresis,
                    offPrefix + textA + ">=" + textB};
        // Written as "!=" rather than the list label "<>, !=".
        case kAnalogNotEqual:
            return {onPrefix + textA + "!=" + textB, {}};
        default:
            if (record.function < 0 || record.function >= kAnalogFunctionCount) return {};
            return {onPrefix + textA + AnalogFunctionText(record.function) + textB, {}};
    }
}

}  // namespace kt7
