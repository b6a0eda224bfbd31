#pragma once
// The state table of a state machine: what each cell of a state shows, its colour, and the rule
// every edit of a state goes through (conditions, outputs, the state timer; its comment takes
// SetComment of LadderCommentRules), plus the machine's retentive flag. A value that a file holds
// but the table has no name for is shown as its number and marked fuchsia; it is never used as an
// index.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/StateMachineBlock.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"
#include "tables/TableFields.h"

namespace kt7 {

// List items, in the order of the stored codes.
constexpr int kSmConditionInputItemCount = kSmConditionLastInput + 1;  // "---", "Tmr", In1 … In16
extern const BilingualText kSmConditionInputItems[kSmConditionInputItemCount];
inline constexpr BilingualText kSmStatusItems[4] = {
    {"ON", "ON"}, {"OFF", "OFF"}, {"Ris.Edge", "Yük.Ken."}, {"Fal.Edge", "Düş.Ken."}};
inline constexpr BilingualText kSmOutputItems[3] = {{"OFF", "OFF"}, {"ON", "ON"}, {"PLS", "PLS"}};
// "1" … "48", the list a next state is chosen from.
std::span<const BilingualText> SmStateNumberItems();

constexpr bool IsSmStateNumber(int32_t number) {
    return number >= 1 && number <= kSmStateCount;
}
// A condition with an input is active; only an input In1 … In16 uses the status.
constexpr bool IsActive(const SmCondition& condition) {
    return condition.input != kSmConditionNone;
}
constexpr bool WatchesInput(const SmCondition& condition) {
    return condition.input >= kSmConditionFirstInput && condition.input <= kSmConditionLastInput;
}

enum class SmTimerField { Set, Min, Max };  // t.SET, t.Min, t.Max

// Cell texts. `number` is the state's number 1 … 48.
std::string SmStateNumberText(int number);                       // "1 (Rst)", "2 (Jmp)", "3"
std::string SmConditionInputText(const SmCondition& condition);  // "---", "Tmr", "In5"
// The status label while the input is In1 … In16, otherwise "---".
std::string SmConditionStatusText(const SmCondition& condition, Language language);
// "7. State" (Turkish "7. Durum") while the condition is active, otherwise "---".
std::string SmConditionNextText(const SmCondition& condition, Language language);
std::string SmOutputText(int32_t output);
std::string SmTimeUnitText(const SmState& state, Language language);
// The value in its unit's display form ("001.0", "12:34", "00007").
std::string SmTimerText(const SmState& state, SmTimerField field);
int32_t SmTimerValue(const SmState& state, SmTimerField field);
// The masked edit of a timer cell.
EditMask SmTimerMask(const SmState& state);

// Cell colours: states 1 and 2 red; a next state blue when it leaves the order of the lines, red
// when it stays in its own state; outputs OFF silver, ON red, PLS blue; pulse units red; limits
// that narrow the unit's range red.
CellColour SmStateNumberColour(int number);
CellColour SmConditionInputColour(const SmCondition& condition);
CellColour SmConditionStatusColour(const SmCondition& condition);
CellColour SmConditionNextColour(const SmCondition& condition, int number);
CellColour SmOutputColour(int32_t output);
CellColour SmTimeUnitColour(const SmState& state);
CellColour SmTimerColour(const SmState& state, SmTimerField field);

// The input a condition watches (a code of kSmConditionInputItems); status and next state stay.
TableEdit SetSmConditionInput(SmCondition& condition, int32_t input);
// Only while the condition watches In1 … In16.
TableEdit SetSmConditionStatus(SmCondition& condition, int32_t status);
// Only while the condition is active; 1 … 48.
TableEdit SetSmConditionNext(SmCondition& condition, int32_t nextState);
// The next state as the list gives it ("7") or the cell shows it ("7. State").
TableEdit SetSmConditionNextTyped(SmCondition& condition, std::string_view typed);

// A double click on an output: OFF becomes ON, ON and PLS become OFF. State 1 keeps its outputs
// OFF (message 139). `output` is 1 … 16.
TableEdit ToggleSmOutput(SmState& state, int number, int output);
// Stores OFF, ON or PLS; state 1 takes nothing but OFF (message 139).
TableEdit SetSmOutput(SmState& state, int number, int output, int32_t value);

// Another unit resets t.SET and t.Min to 0 and t.Max to the unit's maximum; the same unit keeps
// them.
TableEdit SetSmTimeUnit(SmState& state, int32_t timeUnit);
// The typed value (MMSS / HHMM for Min:Sec and Hr:Min) within 0 <= t.Min <= t.SET <= t.Max <= unit
// maximum; a limit that passes t.SET moves it and warns.
TableEdit SetSmTimerValue(SmState& state, SmTimerField field, std::string_view typed);

TableEdit SetSmRetentive(StateMachineBlock& block, int machine, bool retentive);

}  // namespace kt7
