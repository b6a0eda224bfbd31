#pragma once
// The five operations on the list of one menu level (lines 1 … 32): insert, delete, move, mark as
// last line, erase the last-line mark. Each asks its own questions; false when not done.

#include <span>

#include "lang/Language.h"
#include "lang/Messages.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

using MenuLines = std::span<MenuLine, 32>;

// The operations as the designer's command list names them, in this order.
inline constexpr BilingualText kMenuLineOperationItems[] = {
    {"Insert Line", "Sat\xC4\xB1r Ekle"},
    {"Delete Line", "Sat\xC4\xB1r Sil"},
    {"Move Line", "Sat\xC4\xB1r Kayd\xC4\xB1r"},
    {"Mark as Last Line",
     "Son Sat\xC4\xB1r; \xC4\xB0\xC5\x9F"
     "aretle"},
    {"Erase Last Line Mark", "Son Sat\xC4\xB1r De\xC4\x9Fil"},
};

// Line 32 falls off the end (after question 110); nothing is inserted at line 32 (message 111).
// The new empty line takes over the end mark of the line it pushes down.
bool InsertMenuLine(MenuLines lines, int line, UserDialogs& dialogs);
// After question 112; an empty line 32 with the end mark comes in.
bool DeleteMenuLine(MenuLines lines, int line, UserDialogs& dialogs);
// The line moves to position `to` with the end mark found there; the lines between close up.
bool MoveMenuLine(MenuLines lines, int line, int to);
// Lines `line` … 32 leave the menu.
void MarkAsLastLine(MenuLines lines, int line);
// Lines 1 … `line` join the menu.
void EraseLastLineMark(MenuLines lines, int line);

}  // namespace kt7
