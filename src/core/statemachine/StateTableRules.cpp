/*
 * Turns the stored codes of a state machine's table into cell texts and colours, and checks every
 * edit of a state before storing it. Text and colour functions look codes up in bilingual item
 * lists indexed by the stored code, and they test the index first. Each setter returns a
 * TableEdit: Ignored for a value it cannot take, Refused with a message, Stored, or Adjusted when
 * storing a limit also moved t.SET. The timer setters keep t.Min ≤ t.SET ≤ t.Max ≤ the unit's
 * maximum. The only shared state is the state-number list, built once.
 */
#include "statemachine/StateTableRules.h"

#include <array>
#include <string>

#include "model/TimerRecords.h"
#include "tables/TimerRules.h"
#include "tables/TimerValueText.h"

namespace kt7 {

// Indexed by the stored input code, so the order of the entries must match the codes that
// SetSmConditionInput accepts.
const BilingualText kSmConditionInputItems[kSmConditionInputItemCount] = {
    {"---", "---"},   {"Tmr", "Tmr"},   {"In1", "In1"},   {"In2", "In2"},   {"In3", "In3"},
    {"In4", "In4"},   {"In5", "In5"},   {"In6", "In6"},   {"In7", "In7"},   {"In8", "In8"},
    {"In9", "In9"},   {"In10", "In10"}, {"In11", "In11"}, {"In12", "In12"}, {"In13", "In13"},
    {"In14", "In14"}, {"In15", "In15"}, {"In16", "In16"},
};

namespace {

constexpr const char* kNotShown = "---";

// A code is known only if it is a valid index into the list, so negative codes and codes past the
// end both count as unknown.
bool IsKnown(std::span<const BilingualText> items, int32_t code) {
    return code >= 0 && code < static_cast<int32_t>(items.size());
}

CellColour MarkedUnlessKnown(std::span<const BilingualText> items, int32_t code) {
    return IsKnown(items, code) ? CellColour::Black : CellColour::Fuchsia;
}

// The error a refused entry of this field shows; t.Max names the unit's maximum.
MessageText TimerRangeMessage(const SmState& state, SmTimerField field) {
    switch (field) {
        case SmTimerField::Set:
            return MessageText::Of(MessageId::ValidRangeTMinToTMax);
        case SmTimerField::Min:
            return MessageText::Of(MessageId::ValidRange0ToTMax);
        case SmTimerField::Max:
            break;
    }
    return MessageText::Of(MessageId::ValidRangeTMinTo)
        .Add(FormatTimerValue(state.timeUnit, UnitMaximum(state.timeUnit), TimerValueStyle::Zeros).Str())
        .Add(MessageId::EnterNewValueStateTimeRange);
}

// The reset state's outputs are a fixed fact of the machine, told as information rather than as an
// error.
TableEdit ResetStateKeepsOutputsOff() {
    return TableEdit::Refused(MessageText::Of(MessageId::Line1IsResetState), MessageKind::Information);
}

}  // namespace

// Built once, on the first call. The strings live in a static array, so the c_str pointers copied
// into the returned list stay valid for the rest of the program; a local array would leave them
// dangling.
std::span<const BilingualText> SmStateNumberItems() {
    static const auto items = [] {
        static std::array<std::string, kSmStateCount> texts;
        std::array<BilingualText, kSmStateCount> list;
        for (int i = 0; i < kSmStateCount; ++i) {
            texts[i] = std::to_string(i + 1);
            list[i] = {texts[i].c_str(), texts[i].c_str()};
        }
        return list;
    }();
    return items;
}

std::string SmStateNumberText(int number) {
    // The two states the machine's Rst and Jmp inputs jump to.
    if (number == kSmResetState) return std::to_string(number) + " (Rst)";
    if (number == kSmJumpState) return std::to_string(number) + " (Jmp)";
    return std::to_string(number);
}

std::string SmConditionInputText(const SmCondition& condition) {
    return ListItemText(kSmConditionInputItems, condition.input, Language::English);
}

// Tmr and an unset condition watch no input, so they show "---" in place of a status.
std::string SmConditionStatusText(const SmCondition& condition, Language language) {
    return WatchesInput(condition) ? ListItemText(kSmStatusItems, condition.status, language) : kNotShown;
}

// An active condition whose stored next state is outside 1 … 48 still shows its raw number.
std::string SmConditionNextText(const SmCondition& condition, Language language) {
    if (!IsActive(condition)) return kNotShown;
    return std::to_string(condition.nextState) + MessageString(MessageId::StateSuffix, language);
}

std::string SmOutputText(int32_t output) {
    return ListItemText(kSmOutputItems, output, Language::English);
}

std::string SmTimeUnitText(const SmState& state, Language language) {
    return ListItemText(kTimeUnitNames, state.timeUnit, language);
}

// Max is handled after the switch, so every path returns a value.
int32_t SmTimerValue(const SmState& state, SmTimerField field) {
    switch (field) {
        case SmTimerField::Set:
            return state.timerSet;
        case SmTimerField::Min:
            return state.timerMin;
        case SmTimerField::Max:
            break;
    }
    return state.timerMax;
}

std::string SmTimerText(const SmState& state, SmTimerField field) {
    return FormatTimerValue(state.timeUnit, SmTimerValue(state, field), TimerValueStyle::Zeros).Str();
}

EditMask SmTimerMask(const SmState& state) {
    return TimerPresetMask(state.timeUnit);
}

CellColour SmStateNumberColour(int number) {
    return RedWhen(number == kSmResetState || number == kSmJumpState);
}

CellColour SmConditionInputColour(const SmCondition& condition) {
    return MarkedUnlessKnown(kSmConditionInputItems, condition.input);
}

CellColour SmConditionStatusColour(const SmCondition& condition) {
    return WatchesInput(condition) ? MarkedUnlessKnown(kSmStatusItems, condition.status) : CellColour::Black;
}

// Example for state 5: next 5 is red (it stays in its own state), next 6 is black (the following
// line), and next 9 is blue. For state 48, next 1 is blue. A next state outside 1 … 48 is fuchsia,
// and an inactive condition is black.
CellColour SmConditionNextColour(const SmCondition& condition, int number) {
    if (!IsActive(condition)) return CellColour::Black;
    if (!IsSmStateNumber(condition.nextState)) return CellColour::Fuchsia;
    if (condition.nextState == number) return CellColour::Red;
    return condition.nextState == number + 1 ? CellColour::Black : CellColour::Blue;
}

CellColour SmOutputColour(int32_t output) {
    switch (output) {
        case kSmOutputOff:
            return CellColour::Silver;
        case kSmOutputOn:
            return CellColour::Red;
        case kSmOutputPulse:
            return CellColour::Blue;
        default:
            return CellColour::Fuchsia;
    }
}

// An unknown unit is fuchsia; every known unit from kUnitFstCnt1 upward is red.
CellColour SmTimeUnitColour(const SmState& state) {
    if (!IsKnown(kTimeUnitNames, state.timeUnit)) return CellColour::Fuchsia;
    return RedWhen(state.timeUnit >= kUnitFstCnt1);
}

// t.Min is red above 0 and t.Max is red below the unit's maximum; in both cases the limit narrows
// the unit's full range.
CellColour SmTimerColour(const SmState& state, SmTimerField field) {
    switch (field) {
        case SmTimerField::Set:
            return CellColour::Black;
        case SmTimerField::Min:
            return RedWhen(state.timerMin > 0);
        case SmTimerField::Max:
            break;
    }
    return RedWhen(state.timerMax < UnitMaximum(state.timeUnit));
}

// Only the input changes, so an old status or next state is used again if the condition is
// activated later.
TableEdit SetSmConditionInput(SmCondition& condition, int32_t input) {
    if (!IsKnown(kSmConditionInputItems, input)) return TableEdit::Ignored();
    condition.input = input;
    return TableEdit::Stored();
}

TableEdit SetSmConditionStatus(SmCondition& condition, int32_t status) {
    if (!WatchesInput(condition) || !IsKnown(kSmStatusItems, status)) return TableEdit::Ignored();
    condition.status = status;
    return TableEdit::Stored();
}

TableEdit SetSmConditionNext(SmCondition& condition, int32_t nextState) {
    if (!IsActive(condition) || !IsSmStateNumber(nextState)) return TableEdit::Ignored();
    condition.nextState = nextState;
    return TableEdit::Stored();
}

// The list index starts at 0 and states start at 1, hence the +1: item 6 gives state 7. The final
// check still goes through SetSmConditionNext, so an inactive condition ignores the entry.
TableEdit SetSmConditionNextTyped(SmCondition& condition, std::string_view typed) {
    if (const auto item = ReadListItem(typed, SmStateNumberItems()))
        return SetSmConditionNext(condition, *item + 1);
    // The cell's own text: the number followed by ". State" in either language.
    for (Language language : {Language::English, Language::Turkish}) {
        const std::string_view suffix = MessageString(MessageId::StateSuffix, language);
        // The suffix is stripped only when text comes before it, so the suffix typed alone is
        // ignored. Example: "7. State" leaves "7", which reads as item 6 and gives state 7.
        if (typed.size() > suffix.size() &&
            SameIgnoringCase(typed.substr(typed.size() - suffix.size()), suffix))
            if (const auto item =
                    ReadListItem(typed.substr(0, typed.size() - suffix.size()), SmStateNumberItems()))
                return SetSmConditionNext(condition, *item + 1);
    }
    return TableEdit::Ignored();
}

// The output index is checked before the reset-state rule, so a bad index is ignored even in state
// 1.
TableEdit ToggleSmOutput(SmState& state, int number, int output) {
    if (output < 1 || output > kSmOutputCount) return TableEdit::Ignored();
    if (number == kSmResetState) return ResetStateKeepsOutputsOff();
    state.outputs[output - 1] = state.outputs[output - 1] == kSmOutputOff ? kSmOutputOn : kSmOutputOff;
    return TableEdit::Stored();
}

// State 1 may still store OFF; only ON and PLS get the reset-state message.
TableEdit SetSmOutput(SmState& state, int number, int output, int32_t value) {
    if (output < 1 || output > kSmOutputCount || !IsKnown(kSmOutputItems, value)) return TableEdit::Ignored();
    if (number == kSmResetState && value != kSmOutputOff) return ResetStateKeepsOutputsOff();
    state.outputs[output - 1] = value;
    return TableEdit::Stored();
}

TableEdit SetSmTimeUnit(SmState& state, int32_t timeUnit) {
    if (!IsKnown(kTimeUnitNames, timeUnit)) return TableEdit::Ignored();
    // Choosing the same unit again reports Stored and keeps t.SET, t.Min and t.Max.
    if (timeUnit == state.timeUnit) return TableEdit::Stored();
    state.timeUnit = timeUnit;
    state.timerSet = 0;
    state.timerMin = 0;
    state.timerMax = UnitMaximum(timeUnit);
    return TableEdit::Stored();
}

TableEdit SetSmTimerValue(SmState& state, SmTimerField field, std::string_view typed) {
    // WrongTime gets its own message. Any other reading error falls through as "not readable" and
    // gets the field's range message.
    const TimerEntry entry = ReadTimerEntry(typed, state.timeUnit);
    if (entry.error == TimerEntry::Error::WrongTime)
        return TableEdit::Refused(MessageText::Of(MessageId::WrongTimeValue));
    // The value stays 64-bit until it has passed the range checks, so each cast below narrows only
    // a value already within the 32-bit limits.
    const int64_t v = entry.value;
    const bool readable = entry.error == TimerEntry::Error::None;
    switch (field) {
        case SmTimerField::Set:
            if (!readable || v < state.timerMin || v > state.timerMax)
                return TableEdit::Refused(TimerRangeMessage(state, field));
            state.timerSet = static_cast<int32_t>(v);
            return TableEdit::Stored();
        // Example: t.Min 0, t.SET 5, t.Max 10. Entering t.Min 8 stores 8, raises t.SET to 8 and
        // warns. Entering t.Min 12 is refused because it is above t.Max.
        case SmTimerField::Min:
            if (!readable || v < 0 || v > state.timerMax)
                return TableEdit::Refused(TimerRangeMessage(state, field));
            state.timerMin = static_cast<int32_t>(v);
            if (state.timerSet >= v) return TableEdit::Stored();
            state.timerSet = state.timerMin;
            return TableEdit::Adjusted(MessageText::Of(MessageId::TMinAboveTSet), MessageKind::Warning);
        case SmTimerField::Max:
            // t.Max is bounded by the unit's maximum, not by its stored value, so t.Max can be
            // raised again up to the full range.
            if (!readable || v < state.timerMin || v > UnitMaximum(state.timeUnit))
                return TableEdit::Refused(TimerRangeMessage(state, field));
            state.timerMax = static_cast<int32_t>(v);
            if (state.timerSet <= v) return TableEdit::Stored();
            state.timerSet = state.timerMax;
            return TableEdit::Adjusted(MessageText::Of(MessageId::TMaxBelowTSet), MessageKind::Warning);
    }
    return TableEdit::Ignored();
}

// The flag is stored as 1 or 0; a machine index outside 0 … kSmMachineCount−1 is ignored.
TableEdit SetSmRetentive(StateMachineBlock& block, int machine, bool retentive) {
    if (machine < 0 || machine >= kSmMachineCount) return TableEdit::Ignored();
    block.retentive[machine] = retentive ? 1 : 0;
    return TableEdit::Stored();
}

}  // namespace kt7
