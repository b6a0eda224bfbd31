// The designers' LCD preview: texts, placeholder cells and their marks, and the same cells as the
// simulated LCD fills with live values.

#include <gtest/gtest.h>

#include <string>

#include "core/sim/SimTestSupport.h"
#include "lcd/LcdFieldRules.h"
#include "lcd/LcdPlaceholders.h"
#include "lcd/LcdPreview.h"
#include "model/TimerRecords.h"
#include "sim/LcdComposer.h"

namespace kt7::test {
namespace {

// Joins the two lines with '|', lining up with the '|' that Marks puts after cell kLcdLineLength,
// so both strings read column by column.
std::string Cells(const LcdPreview& preview) {
    return std::string(preview.Line(1)) + "|" + std::string(preview.Line(2));
}

// One character per cell: 'x' marked, '.' not.
std::string Marks(const LcdPreview& preview) {
    std::string marks;
    for (int cell = 1; cell <= kLcdCells; ++cell) {
        marks += preview.IsMarked(cell) ? 'x' : '.';
        if (cell == kLcdLineLength) marks += '|';
    }
    return marks;
}

class LcdPreviewTest : public SimTest {
  protected:
    // The screen number indexes runTimeScreens as given, while the sub-screen number is 1-based.
    RunTimeSubScreen& Sub(int screen, int sub) { return Blocks().runTimeScreens[screen][sub - 1]; }
    void Parameter(RunTimeSubScreen& sub, int32_t kind, int32_t number, int32_t row, int32_t column) {
        sub.parameterKind = kind;
        sub.parameterNumber = number;
        sub.parameterRow = row;
        sub.parameterColumn = column;
    }
};

TEST_F(LcdPreviewTest, DateOnRowOneRunsOnIntoLineTwo) {
    RunTimeSubScreen& sub = Sub(3, 1);
    Parameter(sub, kScreenParamDate, 1, 1, 12);
    const LcdPreview preview = ScreenPreview(Blocks(), 3, 1);
    EXPECT_EQ(Cells(preview), "3. Ekran   ##/##|/####reen       ");
    EXPECT_EQ(Marks(preview), "...........xxxxx|xxxxx...........");
}

TEST_F(LcdPreviewTest, TimerPlaceholderByUnitAndNoParameter) {
    // Timer 2 is timers[1]. With its minutes:seconds unit, the placeholder is 5 cells starting at
    // row 2, column 3.
    Blocks().timers[1].timeUnit = kUnitMinSec;
    Parameter(Sub(4, 1), kScreenParamTimerA, 2, 2, 3);
    EXPECT_EQ(Cells(ScreenPreview(Blocks(), 4, 1)), "4. Ekran        |4.##:##en       ");
    EXPECT_EQ(Marks(ScreenPreview(Blocks(), 4, 1)), "................|..xxxxx.........");
    // Screen 5 has no parameter set, so nothing is marked, and its second sub-screen previews as
    // blank lines.
    EXPECT_EQ(Marks(ScreenPreview(Blocks(), 5, 1)), "................|................");
    EXPECT_EQ(Cells(ScreenPreview(Blocks(), 5, 2)), "                |                ");
}

TEST_F(LcdPreviewTest, ValuesFromADamagedFileStayInsideTheCells) {
    struct Case {
        int32_t row, column;
        uint32_t marked;
    } cases[] = {
        {3, 1, 0},
        {0, 1, 0},
        {1, -3, 0x3Fu},  // cells 1 … 6 of the ten
        {2, 15, 0xC0000000u},
        {-2147483647 - 1, 2147483647, 0},
        {2147483647, 2147483647, 0},
    };
    RunTimeSubScreen& sub = Sub(6, 1);
    sub.line1.length = 200;  // clamped to 16 when read
    for (const Case& c : cases) {
        Parameter(sub, kScreenParamDate, 1, c.row, c.column);
        // marked holds one bit per cell, bit n - 1 for cell n. Row 2, column 15 starts the date at
        // cell 16 + 15 = 31, so only cells 31 and 32 fit, giving 0xC0000000. Rows outside 1 and 2,
        // and the extreme values, mark nothing.
        EXPECT_EQ(ScreenPreview(Blocks(), 6, 1).marked, c.marked) << c.row << "/" << c.column;
    }
    EXPECT_EQ(Cells(ScreenPreview(Blocks(), 40, 1)), std::string(16, ' ') + "|" + std::string(16, ' '));
}

TEST_F(LcdPreviewTest, TypedDoubleQuoteIsTheDegreeSignInLineAndPreview) {
    // A typed double quote is stored as byte 0xB0 in the line and shows in the preview, while
    // LcdTypedText turns each quote into the UTF-8 degree sign.
    ASSERT_FALSE(SetLcdLine(Sub(7, 1).line1, "25\"C").IsRefused());
    EXPECT_EQ(Sub(7, 1).line1.Get(),
              "25\xB0"
              "C");
    EXPECT_EQ(ScreenPreview(Blocks(), 7, 1).Line(1).substr(0, 4),
              "25\xB0"
              "C");
    EXPECT_EQ(LcdTypedText("\"\""), "\xC2\xB0\xC2\xB0");
    // Overlong input is clipped to 16 characters rather than refused.
    ASSERT_FALSE(SetLcdLine(Sub(7, 1).line2, "12345678901234567890").IsRefused());
    EXPECT_EQ(Sub(7, 1).line2.Get(), "1234567890123456");
}

// What the preview marks is exactly where the simulated LCD writes the live value; every other cell
// shows the same text.
TEST_F(LcdPreviewTest, PreviewMatchesTheSimulatedLcd) {
    struct Case {
        int32_t kind, number, row, column;
    } cases[] = {
        {kScreenParamCounter, 3, 2, 9}, {kScreenParamTime, 1, 1, 10},      {kScreenParamDate, 1, 1, 12},
        {kScreenParamTimerA, 5, 2, 12}, {kScreenParamPtcReading, 1, 2, 1}, {kScreenParamSmATimerSet, 1, 1, 1},
        {kScreenParamNone, 1, 1, 1},
    };
    Line(1, {C(kDIn, 1)}, Coil(kScr, 9));
    Blocks().runTimeScreens[0][0].duration = 1;
    Blocks().timers[4].timeUnit = kUnitMinSec;
    Start();
    // A fixed wall clock makes the time and date values the same on every run.
    image.wallClock = [] { return CalendarDateTime{2024, 3, 1, 7, 5, 9}; };
    Ticks(10);
    Press(1);
    for (const Case& c : cases) {
        Parameter(Sub(9, 1), c.kind, c.number, c.row, c.column);
        // One tick lies between setting the parameter and reading image.display.
        Ticks(1);
        ASSERT_EQ(image.display.displayedScreen, 9);
        const LcdPreview preview = ScreenPreview(Blocks(), 9, 1);
        const FixedText value = ScreenParameterText(image, Blocks(), c.kind, c.number);
        const std::string_view placeholder = ScreenPlaceholder(Blocks(), c.kind, c.number);
        // The live value must be exactly as long as the placeholder, so the marked cells and the
        // written value cover the same cells.
        EXPECT_EQ(static_cast<size_t>(value.length), placeholder.size()) << c.kind;
        std::string shown;
        for (int cell = 1; cell <= kLcdCells; ++cell) {
            // Marked cells collect the live characters, and every other cell must equal the
            // preview. With kScreenParamNone nothing is marked, and the value must be empty.
            if (preview.IsMarked(cell))
                shown += image.display.text[cell - 1];
            else
                EXPECT_EQ(preview.cells[cell - 1], image.display.text[cell - 1])
                    << c.kind << " cell " << cell;
        }
        EXPECT_EQ(shown, value.Str()) << c.kind;
    }
}

}  // namespace
}  // namespace kt7::test
