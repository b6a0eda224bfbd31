#include "statemachine/StateOperations.h"

#include <string>

#include "statemachine/StateTableRules.h"

namespace kt7 {

namespace {

// An inactive condition that pointed at state 48 has no state to follow after an insertion (the
// old state 48 is dropped). It is sent to state 1, the successor every new project gives the last
// state: should the user activate it later, it leads to the RESET state rather than to whatever
// state happened to move into line 48.
constexpr int32_t kNextAfterDroppedState = 1;

bool IsMovableRow(int machine, int row) {
    return machine >= 0 && machine < kSmMachineCount && row >= kSmFirstMovableState && row <= kSmStateCount;
}

bool AnyTransitionTo(const StateMachineBlock& block, int machine, int32_t target) {
    for (int number = 1; number <= kSmStateCount; ++number)
        for (const SmCondition& condition : block.State(machine, number).conditions)
            if (IsActive(condition) && condition.nextState == target) return true;
    return false;
}

// English reads "<first> N <second> 48 <third>"; Turkish puts the numbers first: "N<first> 48<second>"
// (its third part is empty).
MessageText ShiftQuestion(MessageId first, MessageId second, MessageId third, int row) {
    const std::string number = std::to_string(row), last = std::to_string(kSmStateCount);
    return MessageText()
        .AddIn(Language::Turkish, number)
        .Add(first)
        .AddIn(Language::English, number)
        .AddIn(Language::Turkish, last)
        .Add(second)
        .AddIn(Language::English, last)
        .Add(third);
}

bool Confirmed(UserDialogs& dialogs, const MessageText& question) {
    return dialogs.Show(question, MessageKind::Warning, kButtonYes | kButtonNo, kDefaultSecond) ==
           kResultFirst;
}

void ShowError(UserDialogs& dialogs, MessageId message) {
    dialogs.Show(MessageText::Of(message), MessageKind::Error, kButtonOk, kDefaultFirst);
}

// A stored next state that is not a state number (from a file) is left as it is.
int32_t NextAfterInsert(int32_t next, int row) {
    if (!IsSmStateNumber(next) || next < row) return next;
    return next == kSmStateCount ? kNextAfterDroppedState : next + 1;
}

int32_t NextAfterDelete(int32_t next, int row) {
    return IsSmStateNumber(next) && next > row ? next - 1 : next;
}

}  // namespace

bool InsertState(ProjectBlocks& blocks, int machine, int row, UserDialogs& dialogs) {
    if (!IsMovableRow(machine, row)) return false;
    StateMachineBlock& block = blocks.stateMachines;
    if (AnyTransitionTo(block, machine, kSmStateCount)) {
        ShowError(dialogs, MessageId::StateCanNotBeInserted);
        return false;
    }
    if (!Confirmed(dialogs, ShiftQuestion(MessageId::StateInsertedAtLine, MessageId::AndStateAtLine,
                                          MessageId::StateWillBeDeletedRenumber, row)))
        return false;
    for (int number = kSmStateCount - 1; number >= row; --number)
        block.State(machine, number + 1) = block.State(machine, number);
    for (int number = 1; number <= kSmStateCount; ++number)
        for (SmCondition& condition : block.State(machine, number).conditions)
            condition.nextState = NextAfterInsert(condition.nextState, row);
    ResetSmState(block.State(machine, row), row == kSmStateCount ? 1 : row + 1);
    RenumberMenuStates(blocks, machine, row, StateShift::Inserted, dialogs);
    return true;
}

bool DeleteState(ProjectBlocks& blocks, int machine, int row, UserDialogs& dialogs) {
    if (!IsMovableRow(machine, row)) return false;
    StateMachineBlock& block = blocks.stateMachines;
    if (AnyTransitionTo(block, machine, row)) {
        ShowError(dialogs, MessageId::StateCanNotBeDeleted);
        return false;
    }
    if (!Confirmed(dialogs, ShiftQuestion(MessageId::StateAtLine, MessageId::StateDeletedAndNewStateAtLine,
                                          MessageId::StateWillBeInsertedRenumber, row)))
        return false;
    for (int number = row; number < kSmStateCount; ++number)
        block.State(machine, number) = block.State(machine, number + 1);
    ResetSmState(block.State(machine, kSmStateCount), 1);
    for (int number = 1; number < kSmStateCount; ++number)
        for (SmCondition& condition : block.State(machine, number).conditions)
            condition.nextState = NextAfterDelete(condition.nextState, row);
    RenumberMenuStates(blocks, machine, row, StateShift::Deleted, dialogs);
    return true;
}

void RenumberMenuStates(ProjectBlocks& blocks, int machine, int row, StateShift shift, UserDialogs& dialogs) {
    const bool machineB = machine == kSmMachineB;
    const int32_t kind = machineB ? kMenuParamSmBTimerSet : kMenuParamSmATimerSet;
    // A line that could not follow its state keeps the last state (insert) or the deleted one.
    const int32_t kept = shift == StateShift::Inserted ? kSmStateCount : row;
    for (int list = 0; list < kMenuLevelCount; ++list) {
        bool updated = false, notUpdated = false;
        for (MenuLine& line : blocks.menuLines[list]) {
            if (line.parameterKind != kind) continue;
            const int64_t number = line.parameterNumber;  // wide: a file may hold any int32
            if (shift == StateShift::Inserted && number >= row) {
                updated = true;
                if (number + 1 > kSmStateCount) {
                    line.parameterNumber = kSmStateCount;
                    notUpdated = true;
                } else {
                    line.parameterNumber = static_cast<int32_t>(number + 1);
                }
            } else if (shift == StateShift::Deleted && number == row) {
                notUpdated = true;
            } else if (shift == StateShift::Deleted && number > row) {
                line.parameterNumber = static_cast<int32_t>(number - 1);
                updated = true;
            }
        }
        const std::string listNumber = std::to_string(list + 1);
        if (updated)
            dialogs.Show(MessageText::Of(MessageId::MenuDesignerPrefix)
                             .Add(listNumber)
                             .Add(machineB ? MessageId::SmBParameterNumbersUpdated
                                           : MessageId::SmAParameterNumbersUpdated),
                         MessageKind::Information, kButtonOk, kDefaultFirst);
        if (notUpdated)
            dialogs.Show(MessageText::Of(MessageId::MenuDesignerPrefix)
                             .Add(listNumber)
                             .Add(machineB ? MessageId::SmBParameterNumberNotUpdated
                                           : MessageId::SmAParameterNumberNotUpdated)
                             .Add(std::to_string(kept)),
                         MessageKind::Warning, kButtonOk, kDefaultFirst);
    }
}

}  // namespace kt7
