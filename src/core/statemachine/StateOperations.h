#pragma once
// Inserting and deleting a state of a machine: states 3 … 48 move, next states and the menu
// designer's "SmA; t.Set" / "SmB; t.Set" lines follow them, and state 48 falls off (insert) or
// comes back as a new state (delete). Both ask the user first and refuse, rather than break a
// transition, when an active condition leads to the state that would be lost.

#include "lang/Messages.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

// `machine` kSmMachineA or kSmMachineB, `row` 3 … 48. False when the operation was refused, not
// confirmed, or asked for a row that does not move; the project is then unchanged.
bool InsertState(ProjectBlocks& blocks, int machine, int row, UserDialogs& dialogs);
bool DeleteState(ProjectBlocks& blocks, int machine, int row, UserDialogs& dialogs);

// The menu designer's part of both operations: the state numbers of the machine's t.Set lines in
// each of the three lists follow the states, and each list reports what it updated and what it
// could not.
enum class StateShift { Inserted, Deleted };
void RenumberMenuStates(ProjectBlocks& blocks, int machine, int row, StateShift shift, UserDialogs& dialogs);

}  // namespace kt7
