/*
 * Holds the menu designer's edit rules for a line's parameter kind and number and for a level's
 * password screen. Each setter returns Ignored, Stored or Refused, and password-screen edits are
 * ignored while the screen is inactive. Parameter positions are refitted to the placeholder width
 * through FitOnRow2, and the password field through FitPasswordField.
 */
#include "lcd/MenuRules.h"

#include <algorithm>

#include "lang/Messages.h"
#include "lcd/LcdFieldRules.h"
#include "lcd/LcdPlaceholders.h"
#include "tables/FlagRules.h"

namespace kt7 {

// Indexed by kind value, matching the range SetMenuParameterKind accepts.
const BilingualText kMenuParameterKindItems[kMenuParameterKindCount] = {
    {"Tmr; tA", "Tmr; tA"},
    {"Tmr; tB", "Tmr; tB"},
    {"Cnt; Preset", "Cnt; Preset"},
    {"CntCmp; Preset", "CntCmp; Preset"},
    {"SmA; t.Set", "SmA; t.Set"},
    {"SmB; t.Set", "SmB; t.Set"},
    {"AnCmp; Preset", "AnCmp; Preset"},
    {"AnCmp; Hysteresis", "AnCmp; Histeresiz"},
    {"CfgFlg", "CfgFlg"},
    {"PTC Offset", "PTC Offset"},
    {"AnIn Offset", "AnIn Offset"},
    {"Special Password",
     "\xC3\x96zel \xC5\x9E"
     "ifre"},
};

namespace {

constexpr BilingualText kPtcOffsetItems[] = {{"PTC1 Offset", "PTC1 Offset"}, {"PTC2 Offset", "PTC2 Offset"}};
constexpr BilingualText kAnInOffsetItems[] = {{"AnIn1 Offset", "AnIn1 Offset"},
                                              {"AnIn2 Offset", "AnIn2 Offset"},
                                              {"AnIn3 Offset", "AnIn3 Offset"},
                                              {"AnIn4 Offset", "AnIn4 Offset"}};

// The device keeps these level-3 passwords for its own screens.
constexpr std::string_view kReservedLevel3Prefix = "C7A";

// The characters of a typed password (UTF-8) that are neither blanks nor hex digits; at least one
// for an entry refused for its length.
int RefusedPasswordCharacters(std::string_view typed) {
    // Only lead bytes are counted; continuation bytes 0x80 … 0xBF are skipped, so a multibyte
    // character counts once. For "12G" the count is 1.
    int refused = 0;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xC0) continue;  // within a character already counted
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex && c != ' ') ++refused;
    }
    // A password refused only for its length has no bad characters, so the count is raised to 1.
    return std::max(refused, 1);
}

// Only row 2 has a last allowed column; on row 1 the column is left as it is.
void FitPasswordField(MenuPasswordScreen& screen) {
    if (screen.passwordRow == 2 && screen.passwordColumn > kMenuPasswordLastColumnOnRow2)
        screen.passwordColumn = kMenuPasswordLastColumnOnRow2;
}

}  // namespace

TableEdit SetMenuParameterKind(MenuLine& line, int kind) {
    if (kind < 0 || kind >= kMenuParameterKindCount) return TableEdit::Ignored();
    // A new kind resets the number to 1, because the old number may lie outside the new kind's
    // range; choosing the same kind keeps it.
    if (line.parameterKind != kind) {
        line.parameterNumber = 1;
        line.parameterKind = kind;
    }
    return TableEdit::Stored();
}

// PTC and analog-input offsets have named items; every other kind gets numbered items from its
// count.
std::span<const BilingualText> MenuParameterNumberItems(int32_t kind) {
    if (kind == kMenuParamPtcOffset) return kPtcOffsetItems;
    if (kind == kMenuParamAnInOffset) return kAnInOffsetItems;
    return NumberItems(MenuParameterNumberCount(kind));
}

TableEdit SetMenuParameterNumber(MenuLine& line, int item) {
    // Items are 0-based and numbers 1-based: item 0 stores number 1.
    if (item < 0 || item >= MenuParameterNumberCount(line.parameterKind)) return TableEdit::Ignored();
    line.parameterNumber = item + 1;
    return TableEdit::Stored();
}

std::string MenuParameterNumberText(const MenuLine& line) {
    const std::span<const BilingualText> items = MenuParameterNumberItems(line.parameterKind);
    const int32_t number = line.parameterNumber;
    // A number outside the list, such as one read from a file, is shown as digits.
    if (number >= 1 && number <= static_cast<int32_t>(items.size())) return items[number - 1].english;
    return std::to_string(number);
}

// level is 1-based and used as an index without a check. Each line's position is refitted to its
// placeholder's width.
void FitMenuLines(ProjectBlocks& blocks, int level) {
    for (MenuLine& line : blocks.menuLines[level - 1])
        FitOnRow2(line.parameterRow, line.parameterColumn,
                  MenuPlaceholder(blocks, line.parameterKind, line.parameterNumber).size());
}

std::string MenuLineSequenceText(const MenuLine& line, int number, Language language) {
    std::string text = std::to_string(number);
    // The end suffix flags lines outside the menu.
    if (line.endMark == kMenuLineEndMark) text += MessageString(MessageId::EndSuffix, language);
    return text;
}

TableEdit ToggleMenuPasswordActive(MenuPasswordScreen& screen, int level) {
    // Level 3 only comes back on (from a damaged file).
    if (level == kMenuLevelWithForcedPassword && screen.passwordActive != 0) return TableEdit::Ignored();
    // Flips between 0 and 1, so any nonzero value reads as active.
    screen.passwordActive = screen.passwordActive == 0 ? 1 : 0;
    return TableEdit::Stored();
}

TableEdit SetMenuPasswordLine(MenuPasswordScreen& screen, PackedText<16>& line, std::string_view typed) {
    // Line texts of an inactive screen are not editable.
    if (screen.passwordActive == 0) return TableEdit::Ignored();
    return SetLcdLine(line, typed);
}

TableEdit SetMenuPassword(MenuPasswordScreen& screen, int level, std::string_view typed) {
    if (screen.passwordActive == 0) return TableEdit::Ignored();
    // An unreadable entry is refused, with times set to the number of bad characters.
    const auto password = ReadPassword(typed);
    if (!password) {
        TableEdit refusal = TableEdit::Refused(MessageText::Of(MessageId::ValidPasswordCharacters));
        refusal.times = RefusedPasswordCharacters(typed);
        return refusal;
    }
    // On level 3, passwords starting with the reserved prefix are refused before anything is
    // stored.
    if (level == kMenuLevelWithForcedPassword && password->starts_with(kReservedLevel3Prefix))
        return TableEdit::Refused(MessageText::Of(MessageId::PasswordsC7A0ToC7AFReserved));
    screen.password.Set(*password);
    return TableEdit::Stored();
}

TableEdit SetMenuPasswordRow(MenuPasswordScreen& screen, int item) {
    if (screen.passwordActive == 0) return TableEdit::Ignored();
    const TableEdit edit = SetParameterRow(screen.passwordRow, item);
    // Runs when the edit is not refused, since a row change can move the field onto row 2 past its
    // last column.
    if (!edit.IsRefused()) FitPasswordField(screen);
    return edit;
}

TableEdit SetMenuPasswordColumn(MenuPasswordScreen& screen, int item) {
    if (screen.passwordActive == 0) return TableEdit::Ignored();
    const TableEdit edit = SetParameterColumn(screen.passwordColumn, item);
    // A column change can also pass that column while the field is on row 2.
    if (!edit.IsRefused()) FitPasswordField(screen);
    return edit;
}

}  // namespace kt7
