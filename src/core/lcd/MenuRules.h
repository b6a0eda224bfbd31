#pragma once
// Value rules of the menu designer: the lines of a level's menu (level 1 … 3, line 1 … 32) and the
// level's entry-password screen.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "tables/TableEdit.h"

namespace kt7 {

extern const BilingualText kMenuParameterKindItems[kMenuParameterKindCount];

// A new kind starts at number 1; choosing the stored kind keeps the number.
TableEdit SetMenuParameterKind(MenuLine& line, int kind);
// The number by item index (0-based) of the kind's list.
TableEdit SetMenuParameterNumber(MenuLine& line, int item);
// The kind's number list: "1" … n, or the offset names of the PTC and AnIn offset kinds.
std::span<const BilingualText> MenuParameterNumberItems(int32_t kind);
// The number as the table shows it ("PTC1 Offset" for the offset kinds).
std::string MenuParameterNumberText(const MenuLine& line);

// The refresh of a level's list: parameters on row 2 move left until their placeholder fits.
void FitMenuLines(ProjectBlocks& blocks, int level);

// "5", or "5 - End" (Turkish " - Son") for a line with the end mark.
std::string MenuLineSequenceText(const MenuLine& line, int number, Language language);

// The password screen: lines, password, row and column take entries only while it is active.
// Level 3 always asks for its password, so its flag does not go off.
TableEdit ToggleMenuPasswordActive(MenuPasswordScreen& screen, int level);
TableEdit SetMenuPasswordLine(MenuPasswordScreen& screen, PackedText<16>& line, std::string_view typed);
// Normalised like every password ("a" gives "000A"); message 108 for a character outside 0-9, A-F,
// to be shown once per such character;
// on level 3 the range C7A0 … C7AF belongs to the device (message 202).
TableEdit SetMenuPassword(MenuPasswordScreen& screen, int level, std::string_view typed);
// Row or column by item index; a field on row 2 starts at column 13 at the latest.
TableEdit SetMenuPasswordRow(MenuPasswordScreen& screen, int item);
TableEdit SetMenuPasswordColumn(MenuPasswordScreen& screen, int item);

}  // namespace kt7
