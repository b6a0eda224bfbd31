#pragma once
// The state machines under their `kt7 get` / `kt7 set` names: "SmA" holds the states "SmA.1" …
// "SmA.48" and the setting Retentive, and takes "insert" and "delete" as the value of a state;
// "SmAIn" holds the input rows "SmARst" … "SmAIn16", "SmAQ" the output rows "SmAQ1" … "SmAQ16".
// Machine B alike.

#include <span>

#include "tables/TableFields.h"

namespace kt7 {

std::span<const TableFields> StateMachineTables();

}  // namespace kt7
