#pragma once
// The six pages of the state machine designer (table, inputs, outputs of machine A, then of B):
// their captions, column headers, the information lines under a table, and the rows of the inputs
// and outputs pages with their ladder-comment rules.

#include <array>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "lang/MessageIds.h"
#include "model/StateMachineBlock.h"
#include "tables/TableEdit.h"

namespace kt7 {

enum class SmPageKind { Table, Inputs, Outputs };
constexpr int kSmPageCount = 6;
constexpr int kSmPagesPerMachine = 3;
constexpr int SmPageMachine(int page) {
    return page / kSmPagesPerMachine;
}
constexpr SmPageKind SmPageKindOf(int page) {
    return static_cast<SmPageKind>(page % kSmPagesPerMachine);
}
extern const BilingualText kSmPageNames[kSmPageCount];

constexpr int kSmTableColumnCount = 28;  // state number, C1 ×3, C2 ×3, Q1 … Q16, timer ×4, comment
extern const BilingualText kSmTableColumnNames[kSmTableColumnCount];
constexpr int kSmRowColumnCount = 4;  // name, ladder comment, LC, comment
extern const BilingualText kSmRowColumnNames[kSmRowColumnCount];

// " State Machine A; Retentive: " above the No / Yes choice of the table page.
extern const BilingualText kSmRetentiveCaptions[kSmMachineCount];
// The six lines under a machine's table: the jumps of Rst and Jmp, their priority, the priority of
// C1, what "Tmr" and In1 … In16 stand for.
std::array<MessageId, 6> SmInformationLines(int machine);

// Operand of a row: inputs "SmARst", "SmAJmp", "SmAInt", "SmAEn", "SmAIn1" … "SmAIn16"; outputs
// "SmAQ1" … "SmAQ16". `row` is 1-based.
std::string SmInputRowName(int machine, int row);
std::string SmOutputRowName(int machine, int row);

// Rows of an inputs or outputs page, stored column by column; `row` is 1-based and range-checked
// by the caller. The ladder comment switches LC on when not empty and off when empty; LC goes on
// only while there is a ladder comment.
template <int Rows>
TableEdit SetSmRowLadderComment(SmInOutPage<Rows>& page, int row, std::string_view typed);
template <int Rows>
TableEdit SetSmRowShowLadderComment(SmInOutPage<Rows>& page, int row, bool on);
// A double click on LC: Yes becomes No, No becomes Yes only with a ladder comment.
template <int Rows>
TableEdit ToggleSmRowShowLadderComment(SmInOutPage<Rows>& page, int row);

}  // namespace kt7
