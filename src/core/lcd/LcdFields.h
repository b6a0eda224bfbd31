#pragma once
// The run-time screens and the menu designer under their `kt7 get` / `kt7 set` names:
// "Screen0" … "Screen32" (loops, ladder comment, total duration), their sub-screens
// "Screen3.Sub1" … "Screen3.Sub4", the table "LCD" (flashing times, I/O states screen backlight),
// the password screens "MenuL1" … "MenuL3" and the menu lines "MenuL1.1" … "MenuL3.32", which take
// the line operations as their value ("MenuL2.5=insert", "MenuL2.5=move 9").

#include <span>

#include "tables/TableFields.h"

namespace kt7 {

std::span<const TableFields> LcdTables();

}  // namespace kt7
