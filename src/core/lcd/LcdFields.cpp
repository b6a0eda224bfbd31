/*
 * Describes the LCD designer tables as data: screens, sub-screens, the row-less LCD settings, menu
 * password screens and menu lines. Small helpers turn each table's row number into indexes into
 * ProjectBlocks. Each field pairs a getter that renders the cell with a setter that passes the
 * typed text to the screen, menu and LCD rules. Sub-screen and menu line setters refit the
 * parameters after every edit that is not refused. Predicates and item lists close the cells that
 * have nothing to hold. LcdTables bundles the tables and adds the menu line operations.
 */
#include "lcd/LcdFields.h"

#include <string>

#include "lcd/LcdFieldRules.h"
#include "lcd/MenuLineOperations.h"
#include "lcd/MenuRules.h"
#include "lcd/ScreenRules.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {

namespace {

// Rows count from 1: screen row n is screen n − 1 (the welcome screen first).
int ScreenOf(int row) {
    return row - 1;
}
RunTimeSubScreen& FirstSub(ProjectBlocks& b, int row) {
    // Screen-level values (loops, ladder comment and its flag) live in the record of the screen's
    // first sub-screen.
    return b.runTimeScreens[ScreenOf(row)][0];
}
const RunTimeSubScreen& FirstSub(const ProjectBlocks& b, int row) {
    return b.runTimeScreens[ScreenOf(row)][0];
}

// One explanation shared by the Loops, LadderComment and LC fields.
const char* const kWelcomeHasNone = "the welcome screen has no loops and no ladder comment";

// Screen-level fields, which the welcome screen does not have.
template <auto Setter>
TableEdit UnlessWelcome(ProjectBlocks& b, int row, std::string_view typed) {
    // Setter is a lambda passed as a template argument, so each field gets its own plain function.
    // The entry is ignored before the rule runs on a screen that ScreenTakesParameter rejects.
    if (!ScreenTakesParameter(ScreenOf(row))) return TableEdit::Ignored();
    return Setter(b, row, typed);
}

// Given as the last member of the screen-level fields; it is the same test that UnlessWelcome
// applies.
bool NotWelcome(const ProjectBlocks&, int row) {
    return ScreenTakesParameter(ScreenOf(row));
}

const TableField kScreenFields[] = {
    {"Loops",
     [](const ProjectBlocks& b, int n, Language) { return std::to_string(FirstSub(b, n).loops); },
     UnlessWelcome<[](ProjectBlocks& b, int n, std::string_view typed) {
         return SetScreenLoops(FirstSub(b, n), typed);
     }>,
     {},
     kWelcomeHasNone,
     nullptr,
     nullptr,
     nullptr,
     NotWelcome},
    {"TotalDuration",
     [](const ProjectBlocks& b, int n, Language l) {
         // Read-only: the value is computed from the screen, and the setter ignores every entry.
         return TotalDurationText(ScreenTotalSeconds(b, ScreenOf(n)), l);
     },
     [](ProjectBlocks&, int, std::string_view) { return TableEdit::Ignored(); },
     {},
     "the total duration follows from the loops and the durations of the active sub-screens"},
    {"LadderComment",
     [](const ProjectBlocks& b, int n, Language) { return TableText(FirstSub(b, n).ladderComment); },
     UnlessWelcome<[](ProjectBlocks& b, int n, std::string_view typed) {
         return SetLadderComment(FirstSub(b, n), typed);
     }>,
     {},
     kWelcomeHasNone,
     nullptr,
     nullptr,
     nullptr,
     NotWelcome},
    {"LC",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(YesNoText(FirstSub(b, n).showLadderComment, l));
     },
     UnlessWelcome<[](ProjectBlocks& b, int n, std::string_view typed) {
         // Item 1 of the yes/no list means yes; the cell turns red while the flag is 1.
         return Choose(typed, kYesNoItems,
                       [&](int item) { return SetScreenShowLadderComment(FirstSub(b, n), item == 1); });
     }>,
     kYesNoItems, kWelcomeHasNone,
     [](const ProjectBlocks& b, int n) { return RedWhen(FirstSub(b, n).showLadderComment == 1); }, nullptr,
     nullptr, NotWelcome},
};

// Sub-screen rows: four per screen, "Screen3.Sub2".
int SubScreenOf(int row) {
    // With four sub-screens per screen, row 7 gives screen 6 / 4 = 1 and sub 6 % 4 + 1 = 3,
    // "Screen1.Sub3".
    return (row - 1) % kSubScreenCount + 1;
}
int ScreenOfSub(int row) {
    return (row - 1) / kSubScreenCount;
}
RunTimeSubScreen& Sub(ProjectBlocks& b, int row) {
    return b.runTimeScreens[ScreenOfSub(row)][SubScreenOf(row) - 1];
}
const RunTimeSubScreen& Sub(const ProjectBlocks& b, int row) {
    return b.runTimeScreens[ScreenOfSub(row)][SubScreenOf(row) - 1];
}

// Every stored entry is followed by the table's refresh, which fits the parameters on row 2.
template <auto Rule>
TableEdit Refreshed(ProjectBlocks& b, int row, std::string_view typed) {
    const TableEdit edit = Rule(b, row, typed);
    // Only a refused edit skips the refit of the whole screen; ignored entries are refit too.
    if (!edit.IsRefused()) FitScreenParameters(b, ScreenOfSub(row));
    return edit;
}

// A choice from the row's list, passed to a rule of (blocks, screen, sub, item).
template <TableEdit (*Rule)(ProjectBlocks&, int, int, int), auto Items>
TableEdit ChooseForSub(ProjectBlocks& b, int row, std::string_view typed) {
    // Items gets the row, so the list can shrink to nothing. Choose receives that list and a
    // callback, and the callback hands the chosen index to Rule with the screen and the 1-based
    // sub number.
    return Choose(typed, Items(b, row),
                  [&](int item) { return Rule(b, ScreenOfSub(row), SubScreenOf(row), item); });
}

std::span<const BilingualText> KindItems(const ProjectBlocks&, int row) {
    // An empty list on the welcome screen leaves nothing to choose.
    if (!ScreenTakesParameter(ScreenOfSub(row))) return {};
    return kScreenParameterKindItems;
}
std::span<const BilingualText> BacklightItems(const ProjectBlocks&, int row) {
    if (!ScreenTakesParameter(ScreenOfSub(row))) return {};
    return kBacklightItems;
}
// Number, row and column lists open only while there is a parameter.
bool SubHasParameter(const ProjectBlocks& b, int row) {
    // Number, row and column need both a screen that takes a parameter and a kind other than
    // kScreenParamNone.
    return ScreenTakesParameter(ScreenOfSub(row)) && Sub(b, row).parameterKind != kScreenParamNone;
}
std::span<const BilingualText> ParameterNumberItems(const ProjectBlocks& b, int row) {
    if (!SubHasParameter(b, row)) return {};
    // How many numbers are offered depends on the parameter kind, and NumberItems caps it at 48.
    return NumberItems(ScreenParameterNumberCount(Sub(b, row).parameterKind));
}
std::span<const BilingualText> RowItems(const ProjectBlocks& b, int row) {
    return SubHasParameter(b, row) ? NumberItems(kParameterRowCount) : std::span<const BilingualText>{};
}
std::span<const BilingualText> ColumnItems(const ProjectBlocks& b, int row) {
    return SubHasParameter(b, row) ? NumberItems(kParameterColumnCount) : std::span<const BilingualText>{};
}

const char* const kWelcomeFixed = "the welcome screen takes no parameter and no backlight choice";
const char* const kNoParameter =
    "the value is not in the list of the sub-screen's parameter (no number, row or column without one)";

template <auto Text>
constexpr TableField SubLineField(const char* name) {
    // Text points to a line member. Only the name, getter and setter are given, so every other
    // member keeps its default.
    return {name, [](const ProjectBlocks& b, int n, Language) { return TableText(Sub(b, n).*Text); },
            Refreshed<[](ProjectBlocks& b, int n, std::string_view typed) {
                return SetLcdLine(Sub(b, n).*Text, typed);
            }>};
}

const TableField kSubScreenFields[] = {
    {"Active",
     [](const ProjectBlocks& b, int n, Language l) {
         return ListItemText(kActiveItems, Sub(b, n).active, l);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kActiveItems, [&](int item) {
             // Asking for what is already there changes nothing; otherwise the double click's rule.
             if ((Sub(b, n).active != 0) == (item == 1)) return TableEdit::Stored();
             // ToggleSubScreenActive decides whether the change is allowed and may refuse it; the
             // explanation below states its rules.
             return ToggleSubScreenActive(b, ScreenOfSub(n), SubScreenOf(n));
         });
     },
     kActiveItems, "a sub-screen becomes active only after an active one, and sub-screen 1 stays active",
     [](const ProjectBlocks& b, int n) { return RedWhen(Sub(b, n).active == 1); }},
    SubLineField<&RunTimeSubScreen::line1>("Line1"),
    SubLineField<&RunTimeSubScreen::line2>("Line2"),
    {"Parameter",
     [](const ProjectBlocks& b, int n, Language l) {
         return ListItemText(kScreenParameterKindItems, Sub(b, n).parameterKind, l);
     },
     Refreshed<ChooseForSub<SetScreenParameterKind, KindItems>>,
     {},
     kWelcomeFixed,
     nullptr,
     nullptr,
     KindItems},
    {"ParamNo",
     [](const ProjectBlocks& b, int n, Language) { return ScreenParameterNumberText(Sub(b, n)); },
     Refreshed<ChooseForSub<SetScreenParameterNumber, ParameterNumberItems>>,
     {},
     kNoParameter,
     nullptr,
     nullptr,
     ParameterNumberItems},
    {"Row",
     [](const ProjectBlocks& b, int n, Language) {
         return ScreenParameterPlaceText(Sub(b, n), Sub(b, n).parameterRow);
     },
     Refreshed<ChooseForSub<SetScreenParameterRow, RowItems>>,
     {},
     kNoParameter,
     nullptr,
     nullptr,
     RowItems},
    {"Col",
     [](const ProjectBlocks& b, int n, Language) {
         return ScreenParameterPlaceText(Sub(b, n), Sub(b, n).parameterColumn);
     },
     Refreshed<ChooseForSub<SetScreenParameterColumn, ColumnItems>>,
     {},
     kNoParameter,
     nullptr,
     nullptr,
     ColumnItems},
    {"Duration",
     [](const ProjectBlocks& b, int n, Language l) { return ScreenDurationText(Sub(b, n), l); },
     Refreshed<[](ProjectBlocks& b, int n, std::string_view typed) {
         return SetScreenDuration(Sub(b, n), typed);
     }>,
     {},
     nullptr,
     nullptr,
     [](const ProjectBlocks& b, int n) { return std::to_string(Sub(b, n).duration); }},
    {"Backlight",
     [](const ProjectBlocks& b, int n, Language l) {
         return ListItemText(kBacklightItems, Sub(b, n).backlight, l);
     },
     Refreshed<ChooseForSub<SetScreenBacklight, BacklightItems>>,
     {},
     kWelcomeFixed,
     [](const ProjectBlocks& b, int n) { return RedWhen(Sub(b, n).backlight != kBacklightOn); },
     nullptr,
     BacklightItems},
    {"Comment", [](const ProjectBlocks& b, int n, Language) { return TableText(Sub(b, n).comment); },
     Refreshed<[](ProjectBlocks& b, int n, std::string_view typed) {
         return SetComment(Sub(b, n).comment, typed);
     }>},
};

template <auto Time>
constexpr TableField FlashingTimeField(const char* name) {
    // The LCD settings table has no rows, so the row argument is ignored; Time selects the on or
    // off time.
    return {name,
            [](const ProjectBlocks& b, int, Language) { return FlashingTimeText(b.lcdBacklight.*Time); },
            [](ProjectBlocks& b, int, std::string_view typed) {
                return SetFlashingTime(b.lcdBacklight.*Time, typed);
            }};
}

const TableField kLcdSettings[] = {
    FlashingTimeField<&LcdBacklightSettings::flashingOnTime>("FlashingON"),
    FlashingTimeField<&LcdBacklightSettings::flashingOffTime>("FlashingOFF"),
    {"IoBacklight",
     [](const ProjectBlocks& b, int, Language l) {
         return ListItemText(kIoBacklightItems, b.lcdBacklight.ioStatesBacklight, l);
     },
     [](ProjectBlocks& b, int, std::string_view typed) {
         return Choose(typed, kIoBacklightItems, [&](int item) {
             // The chosen index is stored as the setting, with no further rule.
             b.lcdBacklight.ioStatesBacklight = item;
             return TableEdit::Stored();
         });
     },
     kIoBacklightItems},
};

// Menu password screens: row n is level n.
MenuPasswordScreen& Password(ProjectBlocks& b, int level) {
    // Level n is array entry n − 1.
    return b.menuPasswords[level - 1];
}
const MenuPasswordScreen& Password(const ProjectBlocks& b, int level) {
    return b.menuPasswords[level - 1];
}
bool PasswordActive(const ProjectBlocks& b, int level) {
    return Password(b, level).passwordActive != 0;
}

const char* const kPasswordInactive = "the password screen takes entries only while its password is active";

// While inactive the cells show dashes: "----" for texts, "--" for row and column.
template <auto Text>
constexpr TableField PasswordLineField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                // An inactive screen shows dashes; the stored text is not touched.
                return PasswordActive(b, n) ? TableText(Password(b, n).*Text) : "----";
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                // The rule receives the whole password screen as well as the line it changes.
                return SetMenuPasswordLine(Password(b, n), Password(b, n).*Text, typed);
            },
            {},
            kPasswordInactive,
            nullptr,
            nullptr,
            nullptr,
            PasswordActive};
}

template <auto Place, TableEdit (*Rule)(MenuPasswordScreen&, int), int Count>
constexpr TableField PasswordPlaceField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                // Place points to the row or column member, and Count sets the list: 2 rows or 16
                // columns.
                return PasswordActive(b, n) ? std::to_string(Password(b, n).*Place) : "--";
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, NumberItems(Count),
                              [&](int item) { return Rule(Password(b, n), item); });
            },
            {},
            kPasswordInactive,
            nullptr,
            nullptr,
            [](const ProjectBlocks& b, int n) {
                // The list closes together with the password, matching the dashes in the cell.
                return PasswordActive(b, n) ? NumberItems(Count) : std::span<const BilingualText>{};
            },
            PasswordActive};
}

const TableField kMenuPasswordFields[] = {
    {"PasswordActive",
     [](const ProjectBlocks& b, int n, Language l) {
         return ListItemText(kActiveItems, Password(b, n).passwordActive, l);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kActiveItems, [&](int item) {
             // Asking for the current state changes nothing. Otherwise ToggleMenuPasswordActive
             // gets the level, which its level 3 rule needs.
             if (PasswordActive(b, n) == (item == 1)) return TableEdit::Stored();
             return ToggleMenuPasswordActive(Password(b, n), n);
         });
     },
     kActiveItems, "level 3 always asks for its password",
     [](const ProjectBlocks& b, int n) { return RedWhen(Password(b, n).passwordActive == 1); }},
    PasswordLineField<&MenuPasswordScreen::line1>("Line1"),
    PasswordLineField<&MenuPasswordScreen::line2>("Line2"),
    {"Password",
     [](const ProjectBlocks& b, int n, Language) {
         return PasswordActive(b, n) ? TableText(Password(b, n).password) : "----";
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         // Unlike the line rules, the password rule also receives the level.
         return SetMenuPassword(Password(b, n), n, typed);
     },
     {},
     kPasswordInactive,
     nullptr,
     nullptr,
     nullptr,
     PasswordActive},
    PasswordPlaceField<&MenuPasswordScreen::passwordRow, SetMenuPasswordRow, kParameterRowCount>("Row"),
    PasswordPlaceField<&MenuPasswordScreen::passwordColumn, SetMenuPasswordColumn, kParameterColumnCount>(
        "Col"),
};

// Menu line rows: 32 per level, "MenuL2.5".
int LevelOf(int row) {
    return (row - 1) / kMenuLineCount + 1;
}
int LineOf(int row) {
    return (row - 1) % kMenuLineCount + 1;
}
MenuLine& Line(ProjectBlocks& b, int row) {
    return b.menuLines[LevelOf(row) - 1][LineOf(row) - 1];
}
const MenuLine& Line(const ProjectBlocks& b, int row) {
    return b.menuLines[LevelOf(row) - 1][LineOf(row) - 1];
}
MenuLines LinesOf(ProjectBlocks& b, int row) {
    // A MenuLines view of the row's whole level, used by the line operations that shift lines
    // within it.
    return MenuLines(b.menuLines[LevelOf(row) - 1]);
}

// Every stored entry is followed by the list's refresh, which fits the parameters on row 2.
template <auto Rule>
TableEdit RefreshedList(ProjectBlocks& b, int row, std::string_view typed) {
    const TableEdit edit = Rule(b, row, typed);
    // Only a refusal skips the refit of the level's lines.
    if (!edit.IsRefused()) FitMenuLines(b, LevelOf(row));
    return edit;
}

template <auto Text>
constexpr TableField MenuLineTextField(const char* name) {
    return {name, [](const ProjectBlocks& b, int n, Language) { return TableText(Line(b, n).*Text); },
            RefreshedList<[](ProjectBlocks& b, int n, std::string_view typed) {
                return SetLcdLine(Line(b, n).*Text, typed);
            }>};
}

std::span<const BilingualText> LineNumberItems(const ProjectBlocks& b, int row) {
    // The number list depends on the parameter kind of the line.
    return MenuParameterNumberItems(Line(b, row).parameterKind);
}

template <auto Place, TableEdit (*Rule)(int32_t&, int), int Count>
TableField MenuLinePlaceField(const char* name) {
    // Unlike on sub-screens, the row and column lists of a menu line are always open, even when
    // the line has no parameter.
    return {name, [](const ProjectBlocks& b, int n, Language) { return std::to_string(Line(b, n).*Place); },
            RefreshedList<[](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, NumberItems(Count),
                              [&](int item) { return Rule(Line(b, n).*Place, item); });
            }>,
            NumberItems(Count)};
}

// Seq is read-only: its setter ignores every entry, and red marks the line that carries the end
// mark.
const TableField kMenuLineFields[] = {
    {"Seq",
     [](const ProjectBlocks& b, int n, Language l) { return MenuLineSequenceText(Line(b, n), LineOf(n), l); },
     [](ProjectBlocks&, int, std::string_view) { return TableEdit::Ignored(); },
     {},
     "the end mark changes through the line operations (mark-last, erase-mark, insert, delete, move)",
     [](const ProjectBlocks& b, int n) { return RedWhen(Line(b, n).endMark == kMenuLineEndMark); }},
    MenuLineTextField<&MenuLine::line1>("Line1"),
    MenuLineTextField<&MenuLine::line2>("Line2"),
    {"Parameter",
     [](const ProjectBlocks& b, int n, Language l) {
         return ListItemText(kMenuParameterKindItems, Line(b, n).parameterKind, l);
     },
     RefreshedList<[](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kMenuParameterKindItems,
                       [&](int item) { return SetMenuParameterKind(Line(b, n), item); });
     }>,
     kMenuParameterKindItems},
    {"ParamNo",
     [](const ProjectBlocks& b, int n, Language) { return MenuParameterNumberText(Line(b, n)); },
     RefreshedList<[](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, LineNumberItems(b, n),
                       [&](int item) { return SetMenuParameterNumber(Line(b, n), item); });
     }>,
     {},
     "the value is not in the number list of the line's parameter",
     nullptr,
     nullptr,
     LineNumberItems},
    MenuLinePlaceField<&MenuLine::parameterRow, SetParameterRow, kParameterRowCount>("Row"),
    MenuLinePlaceField<&MenuLine::parameterColumn, SetParameterColumn, kParameterColumnCount>("Col"),
    {"Comment", [](const ProjectBlocks& b, int n, Language) { return TableText(Line(b, n).comment); },
     [](ProjectBlocks& b, int n, std::string_view typed) { return SetComment(Line(b, n).comment, typed); }},
};

// "move 9": the target line, 1 … 32.
int TargetLine(std::string_view argument) {
    // Only digits are accepted; any other character gives 0. The bound is tested before each
    // further digit, so "9" gives 9, "40" still gives 40, and "400" gives 0 before it can
    // overflow.
    int to = 0;
    for (char c : argument) {
        if (c < '0' || c > '9' || to > kMenuLineCount) return 0;
        to = to * 10 + (c - '0');
    }
    return to;
}

// Insert and delete get the dialogs to ask for confirmation, and move takes its target as argument
// N. mark-last and erase-mark always report success, so their silent refusal is empty.
constexpr RowOperation kMenuLineOperations[] = {
    {.name = "insert",
     .run = [](ProjectBlocks& b, int n, std::string_view,
               UserDialogs& d) { return InsertMenuLine(LinesOf(b, n), LineOf(n), d); },
     .silentRefusal = "not confirmed",
     .label = &kMenuLineOperationItems[0]},
    {.name = "delete",
     .run = [](ProjectBlocks& b, int n, std::string_view,
               UserDialogs& d) { return DeleteMenuLine(LinesOf(b, n), LineOf(n), d); },
     .silentRefusal = "not confirmed",
     .label = &kMenuLineOperationItems[1]},
    {.name = "move",
     .run = [](ProjectBlocks& b, int n, std::string_view to,
               UserDialogs&) { return MoveMenuLine(LinesOf(b, n), LineOf(n), TargetLine(to)); },
     .silentRefusal = "a line moves to a line 1 … 32",
     .argument = "N",
     .label = &kMenuLineOperationItems[2]},
    {.name = "mark-last",
     .run =
         [](ProjectBlocks& b, int n, std::string_view, UserDialogs&) {
             MarkAsLastLine(LinesOf(b, n), LineOf(n));
             return true;
         },
     .silentRefusal = "",
     .label = &kMenuLineOperationItems[3]},
    {.name = "erase-mark",
     .run =
         [](ProjectBlocks& b, int n, std::string_view, UserDialogs&) {
             EraseLastLineMark(LinesOf(b, n), LineOf(n));
             return true;
         },
     .silentRefusal = "",
     .label = &kMenuLineOperationItems[4]},
};

}  // namespace

std::span<const TableFields> LcdTables() {
    // Built once, on the first call. The LCD entry has no rows and lists its fields as settings in
    // the fourth member instead.
    static const TableFields tables[] = {
        {"Screen",
         kRunTimeScreenCount,
         kScreenFields,
         {},
         [](int n) { return "Screen" + std::to_string(ScreenOf(n)); }},
        {"SubScreen",
         kRunTimeScreenCount * kSubScreenCount,
         kSubScreenFields,
         {},
         [](int n) {
             return "Screen" + std::to_string(ScreenOfSub(n)) + ".Sub" + std::to_string(SubScreenOf(n));
         }},
        {"LCD", 0, {}, kLcdSettings},
        {"MenuPswd",
         kMenuLevelCount,
         kMenuPasswordFields,
         {},
         [](int n) { return "MenuL" + std::to_string(n); }},
        {"MenuLine",
         kMenuLevelCount * kMenuLineCount,
         kMenuLineFields,
         {},
         [](int n) { return "MenuL" + std::to_string(LevelOf(n)) + "." + std::to_string(LineOf(n)); },
         kMenuLineOperations},
    };
    return tables;
}

}  // namespace kt7
