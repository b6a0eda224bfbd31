// Menu designer rules: parameter kinds and numbers, placeholders, the row-2 fit, the password screen.

#include <gtest/gtest.h>

#include <optional>

#include "core/tables/TableEditExpect.h"
#include "lcd/LcdPlaceholders.h"
#include "lcd/LcdPreview.h"
#include "lcd/MenuRules.h"
#include "model/AnalogRecords.h"
#include "model/Project.h"
#include "model/TimerRecords.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Each test gets a fresh Project, so edits never carry over between tests. Line and Password take
// the 1-based level and line numbers the tests use and index the 0-based arrays, so Line(2, 4) is
// menuLines[1][3].
class MenuRulesTest : public ::testing::Test {
  protected:
    Project project;
    // Declared after project so the reference binds only once project exists, since members
    // initialise in declaration order.
    ProjectBlocks& blocks = project.Blocks();
    MenuLine& Line(int level, int line) { return blocks.menuLines[level - 1][line - 1]; }
    MenuPasswordScreen& Password(int level) { return blocks.menuPasswords[level - 1]; }
};

// Short entries get leading zeros and letters become upper case, so "ab" stores "00AB" and " 1f"
// stores "001F". Only level 3 refuses C7A0 to C7AF, with its own message; level 2 keeps C7AF, and
// level 3 keeps C79F and C7B0, which lie just outside that range.
TEST_F(MenuRulesTest, PasswordsAreNormalisedAndLevelThreeKeepsItsReservedRange) {
    struct Case {
        int level;
        const char* typed;
        std::optional<const char*> stored;  // nullopt: refused
        // Cases that name no message expect the one for characters outside 0-9 and A-F.
        MessageId refusal = MessageId::ValidPasswordCharacters;
    } cases[] = {
        {3, "ab", "00AB"},
        {3, " 1f", "001F"},
        {1, "c7a5", "C7A5"},
        {2, "C7AF", "C7AF"},
        {3, "C7B0", "C7B0"},
        {3, "C79F", "C79F"},
        {3, "c7a0", {}, MessageId::PasswordsC7A0ToC7AFReserved},
        {3, "C7AF", {}, MessageId::PasswordsC7A0ToC7AFReserved},
        {3, "12G4", {}},
        {1, "x", {}},
        {3, "\xC5\x9F", {}},  // a Turkish letter
    };
    // Levels 1 and 2 are switched on first, because an inactive screen refuses every entry (see
    // PasswordScreenTakesEntriesOnlyWhileActive). Level 3 is used as a new project leaves it.
    Password(1).passwordActive = Password(2).passwordActive = 1;
    for (const Case& c : cases) {
        // The screen is reused across cases, so each stored case overwrites the password of the
        // one before.
        MenuPasswordScreen& screen = Password(c.level);
        SCOPED_TRACE(c.typed);
        if (c.stored) {
            ExpectEdit(SetMenuPassword(screen, c.level, c.typed), EditOutcome::Stored, std::nullopt);
            EXPECT_EQ(screen.password.Get(), *c.stored);
        } else {
            ExpectRefusedUnchanged<MenuPasswordScreen>(screen, c.refusal, [&](MenuPasswordScreen& s) {
                return SetMenuPassword(s, c.level, c.typed);
            });
        }
    }
}

// The refusal is shown once per character outside 0-9, A-F, however the entry came in.
TEST_F(MenuRulesTest, PasswordRefusalCountsEachRefusedCharacter) {
    // The blank in "x y" is not counted. The last entry counts three although five of its bytes
    // lie outside 0-9 and A-F, so refusals are counted per character, not per byte.
    const struct {
        const char* typed;
        int times;
    } cases[] = {
        {"12G4", 1},
        {"xy", 2},
        {"x y", 2},
        {"\xC5\x9F"
         "1\xC3\xB6z",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case is refused, so the level 3 screen keeps its password from one case to the
        // next.
        const TableEdit edit = SetMenuPassword(Password(3), 3, c.typed);
        EXPECT_TRUE(edit.IsRefused());
        EXPECT_EQ(edit.times, c.times);
    }
    EXPECT_EQ(SetMenuPassword(Password(3), 3, "c7a1").times, 1) << "the reserved range is one refusal";
}

TEST_F(MenuRulesTest, PasswordScreenTakesEntriesOnlyWhileActive) {
    MenuPasswordScreen& first = Password(1);
    ASSERT_EQ(first.passwordActive, 0);
    // The unary plus turns each captureless lambda into a plain function pointer, so the three
    // share one type and fit one initializer list.
    for (auto rule : {+[](MenuPasswordScreen& s) { return SetMenuPassword(s, 1, "1234"); },
                      +[](MenuPasswordScreen& s) { return SetMenuPasswordLine(s, s.line1, "x"); },
                      +[](MenuPasswordScreen& s) { return SetMenuPasswordRow(s, 0); }})
        ExpectRefusedUnchanged<MenuPasswordScreen>(first, std::nullopt, rule);
    // marked is a bit mask of preview cells, and it stays 0 while the screen is off.
    EXPECT_EQ(MenuPasswordPreview(blocks, 1).marked, 0u);

    ExpectEdit(ToggleMenuPasswordActive(first, 1), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(first.passwordActive, 1);
    // Once level 3 is on, it cannot be switched off.
    ExpectRefusedUnchanged<MenuPasswordScreen>(
        Password(3), std::nullopt, [](MenuPasswordScreen& s) { return ToggleMenuPasswordActive(s, 3); });
    Password(3).passwordActive = 0;  // from a damaged file: it can be switched back on
    ExpectEdit(ToggleMenuPasswordActive(Password(3), 3), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(Password(3).passwordActive, 1);
    // Row 2 leaves room for the four characters; row 1 takes any column.
    SetMenuPasswordColumn(first, 15);
    // The column argument counts from 0, so 15 asks for column 16. On row 2 it is pulled back to
    // 13, so the four characters fill columns 13 to 16.
    EXPECT_EQ(first.passwordColumn, 13);
    // Row 0 is the first row, where column 16 stays as asked.
    SetMenuPasswordRow(first, 0);
    SetMenuPasswordColumn(first, 15);
    EXPECT_EQ(first.passwordColumn, 16);
    SetMenuPasswordRow(first, 1);
    // Moving back to the second row fits the column again, from 16 down to 13.
    EXPECT_EQ(first.passwordColumn, 13);
    EXPECT_EQ(std::string(MenuPasswordPreview(blocks, 1).Line(2)), "L1:         ####");
}

// Placeholders follow the unit or LCD format of the record they name, and numbers count from 1, so
// Timer B 3 reads timers[2]. A number past the kind's range, such as 49 of 48, or an unknown kind
// gives "#####".
TEST_F(MenuRulesTest, PlaceholdersByKindAndFormat) {
    blocks.timers[2].timeUnit = kUnitTenths;
    blocks.stateMachines.State(kSmMachineA, 9).timeUnit = kUnitHundredths;
    blocks.stateMachines.State(kSmMachineB, 9).timeUnit = kUnitHrMin;
    blocks.analogComparators[3].presetLcdFormat = kAnalogFormatHundredths;
    // In tenths the hysteresis shows "##.#" but the analog input offset shows "###.#", so the
    // width depends on the kind as well as the format. Comparator 5 keeps its default and shows
    // "####".
    blocks.analogComparators[3].hysteresisLcdFormat = kAnalogFormatTenths;
    blocks.analogInputs[1].lcdFormat = kAnalogFormatTenths;
    struct Case {
        int32_t kind, number;
        const char* placeholder;
    } cases[] = {
        {kMenuParamTimerB, 3, "###.#"},         {kMenuParamSmBTimerSet, 9, "##:##"},
        {kMenuParamSmATimerSet, 9, "##.##"},    {kMenuParamAnCmpPreset, 4, "##.##"},
        {kMenuParamAnCmpHysteresis, 4, "##.#"}, {kMenuParamAnCmpHysteresis, 5, "####"},
        {kMenuParamAnInOffset, 2, "###.#"},     {kMenuParamPtcOffset, 1, "#####"},
        {kMenuParamCfgFlg, 1, "###"},           {kMenuParamSpecialPassword, 4, "####"},
        {kMenuParamSmATimerSet, 49, "#####"},   {42, 1, "#####"},  // from a damaged file
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuPlaceholder(blocks, c.kind, c.number), c.placeholder) << c.kind << "/" << c.number;
}

TEST_F(MenuRulesTest, KindNumbersAndRowTwoFit) {
    MenuLine& line = Line(2, 4);
    ExpectEdit(SetMenuParameterKind(line, kMenuParamSmATimerSet), EditOutcome::Stored, std::nullopt);
    // SmA timer set offers 48 numbers. The number setter takes a 0-based list index, so 47 stores
    // 48.
    EXPECT_EQ(MenuParameterNumberItems(line.parameterKind).size(), 48u);
    ExpectEdit(SetMenuParameterNumber(line, 47), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(line.parameterNumber, 48);
    SetMenuParameterKind(line, kMenuParamSmATimerSet);
    EXPECT_EQ(line.parameterNumber, 48) << "the same kind keeps its number";
    // A different kind resets the number to 1.
    SetMenuParameterKind(line, kMenuParamAnInOffset);
    EXPECT_EQ(line.parameterNumber, 1);
    EXPECT_EQ(MenuParameterNumberText(line), "AnIn1 Offset");
    // AnIn offset has at most four numbers, so index 4 is refused.
    ExpectRefusedUnchanged<MenuLine>(line, std::nullopt,
                                     [](MenuLine& l) { return SetMenuParameterNumber(l, 4); });
    line.parameterKind = 30;  // from a damaged file
    // An unknown kind shows its stored number bare.
    EXPECT_EQ(MenuParameterNumberText(line), "1");

    // The longest placeholder has five characters: column 12 at most on row 2.
    line.parameterKind = kMenuParamCounterPreset;
    line.parameterRow = 2;
    line.parameterColumn = 16;
    Line(2, 5).parameterKind = kMenuParamCfgFlg;
    Line(2, 5).parameterColumn = 16;
    Line(2, 6).parameterRow = 1;
    Line(2, 6).parameterColumn = 16;
    // One call fits every line of level 2.
    FitMenuLines(blocks, 2);
    EXPECT_EQ(line.parameterColumn, 12);
    EXPECT_EQ(Line(2, 5).parameterColumn, 14);
    EXPECT_EQ(Line(2, 6).parameterColumn, 16);
}

TEST_F(MenuRulesTest, SequenceTextAndPreviewOfAnEndMarkedLine) {
    // A new line carries the end mark, so it reads "3 - End", previews blank and marks nothing.
    EXPECT_EQ(MenuLineSequenceText(Line(1, 3), 3, Language::English), "3 - End");
    EXPECT_EQ(MenuLineSequenceText(Line(1, 3), 3, Language::Turkish), "3 - Son");
    EXPECT_EQ(MenuLinePreview(blocks, 1, 3).marked, 0u);
    EXPECT_EQ(std::string(MenuLinePreview(blocks, 1, 3).Line(1)), std::string(16, ' '));
    Line(1, 3).endMark = kMenuLineInMenu;
    EXPECT_EQ(MenuLineSequenceText(Line(1, 3), 3, Language::English), "3");
    const LcdPreview preview = MenuLinePreview(blocks, 1, 3);
    EXPECT_EQ(std::string(preview.Line(1)), "  Parameter 3   ");
    EXPECT_EQ(std::string(preview.Line(2)), "L1   ###.#      ");  // Tmr1 in 1/10 s
    EXPECT_EQ(preview.marked, 0x1Fu << 21);
}

}  // namespace
}  // namespace kt7
