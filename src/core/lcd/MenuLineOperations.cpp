/*
 * Edits the 32 lines of one menu level in place through the span. Insert and delete first ask a
 * yes/no question and return false when it is declined, while move and the two mark operations ask
 * nothing. Each end mark stays with its position as lines shift.
 */
#include "lcd/MenuLineOperations.h"

#include <algorithm>

namespace kt7 {

namespace {

// True only when the first button (Yes) is chosen.
bool Confirmed(UserDialogs& dialogs, MessageId question) {
    return dialogs.Show(MessageText::Of(question), MessageKind::Warning, kButtonYes | kButtonNo,
                        kDefaultFirst) == kResultFirst;
}

bool IsLine(int line) {
    return line >= 1 && line <= kMenuLineCount;
}

}  // namespace

bool InsertMenuLine(MenuLines lines, int line, UserDialogs& dialogs) {
    if (!IsLine(line)) return false;
    if (line == kMenuLineCount) {
        dialogs.Show(MessageText::Of(MessageId::InsertionNotAllowed), MessageKind::Warning, kButtonOk,
                     kDefaultFirst);
        return false;
    }
    if (!Confirmed(dialogs, MessageId::Line32WillBeDeleted)) return false;
    std::copy_backward(lines.begin() + (line - 1), lines.end() - 1, lines.end());
    ResetMenuLine(lines[line - 1], lines[line].endMark);
    return true;
}

bool DeleteMenuLine(MenuLines lines, int line, UserDialogs& dialogs) {
    if (!IsLine(line) || !Confirmed(dialogs, MessageId::LineWillBeDeletedContinue)) return false;
    std::copy(lines.begin() + line, lines.end(), lines.begin() + (line - 1));
    ResetMenuLine(lines.back(), kMenuLineEndMark);
    return true;
}

bool MoveMenuLine(MenuLines lines, int line, int to) {
    if (!IsLine(line) || !IsLine(to)) return false;
    if (to == line) return true;
    const uint8_t mark = lines[to - 1].endMark;
    // Copied first, since the shift overwrites its slot.
    const MenuLine moved = lines[line - 1];
    if (to > line)
        std::copy(lines.begin() + line, lines.begin() + to, lines.begin() + (line - 1));
    else
        std::copy_backward(lines.begin() + (to - 1), lines.begin() + (line - 1), lines.begin() + line);
    lines[to - 1] = moved;
    lines[to - 1].endMark = mark;
    return true;
}

void MarkAsLastLine(MenuLines lines, int line) {
    // A line below 1 starts at 1; one above 32 changes nothing.
    for (int k = std::max(line, 1); k <= kMenuLineCount; ++k) lines[k - 1].endMark = kMenuLineEndMark;
}

void EraseLastLineMark(MenuLines lines, int line) {
    // A line above 32 is capped at 32; one below 1 changes nothing.
    for (int k = 1; k <= std::min(line, kMenuLineCount); ++k) lines[k - 1].endMark = kMenuLineInMenu;
}

}  // namespace kt7
