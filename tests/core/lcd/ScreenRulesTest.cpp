// Run-time screen rules: entries, activation, parameter choices, the row-2 fit and the total duration.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/tables/TableEditExpect.h"
#include "lcd/LcdPlaceholders.h"
#include "lcd/ScreenRules.h"
#include "model/Project.h"
#include "model/TimerRecords.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Each test starts from a fresh Project.
class ScreenRulesTest : public ::testing::Test {
  protected:
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    // The screen index counts from 0, with 0 the welcome screen, and sub counts from 1.
    RunTimeSubScreen& Sub(int screen, int sub) { return blocks.runTimeScreens[screen][sub - 1]; }
    // Returns one '1' or '0' per sub-screen in order, so two active sub-screens read "1100".
    std::string Actives(int screen) {
        std::string flags;
        for (int sub = 1; sub <= kSubScreenCount; ++sub) flags += Sub(screen, sub).active ? '1' : '0';
        return flags;
    }
};

// Duration takes 1 to 240 and loops take 1 to 250. A leading blank is skipped, and empty, blank,
// non-digit or out-of-range text is refused with the range message.
TEST_F(ScreenRulesTest, TypedNumbersInAndOutOfRange) {
    using Rule = TableEdit (*)(RunTimeSubScreen&, std::string_view);
    struct Case {
        Rule rule;
        // A pointer to the member the rule writes, so one loop checks both setters.
        int32_t RunTimeSubScreen::*field;
        const char* typed;
        std::optional<int32_t> stored;  // nullopt: refused
        MessageId refusal;
    } cases[] = {
        {SetScreenDuration, &RunTimeSubScreen::duration, "1", 1, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "240", 240, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, " 7", 7, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "0", {}, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "", {}, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "241", {}, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "1000", {}, MessageId::ValidRange1To240Seconds},
        {SetScreenDuration, &RunTimeSubScreen::duration, "x", {}, MessageId::ValidRange1To240Seconds},
        {SetScreenLoops, &RunTimeSubScreen::loops, "250", 250, MessageId::ValidRange1To250},
        {SetScreenLoops, &RunTimeSubScreen::loops, "251", {}, MessageId::ValidRange1To250},
        {SetScreenLoops, &RunTimeSubScreen::loops, "  ", {}, MessageId::ValidRange1To250},
    };
    for (const Case& c : cases) {
        // A copy of a default sub-screen, so every case starts from the same values and the
        // project itself is never edited.
        RunTimeSubScreen record = Sub(1, 1);
        SCOPED_TRACE(c.typed);
        if (c.stored) {
            ExpectEdit(c.rule(record, c.typed), EditOutcome::Stored, std::nullopt);
            EXPECT_EQ(record.*c.field, *c.stored);
        } else {
            ExpectRefusedUnchanged<RunTimeSubScreen>(record, c.refusal,
                                                     [&](RunTimeSubScreen& r) { return c.rule(r, c.typed); });
        }
    }
}

// Flashing times are stored in tenths of a second, from 2 to 20. Text without a point is read as
// tenths, so "15" and "1.5" both store 15, while "21" is out of range.
TEST_F(ScreenRulesTest, FlashingTimesInTenths) {
    struct Case {
        const char* typed;
        std::optional<int32_t> stored;
    } cases[] = {{"0.2", 2},  {"2.0", 20}, {"1.5", 15}, {"15", 15},
                 {"0.1", {}}, {"2.1", {}}, {"21", {}},  {"", {}}};
    for (const Case& c : cases) {
        // Reset for each case, so the refusal check starts from a known value.
        int32_t tenths = 5;
        SCOPED_TRACE(c.typed);
        if (c.stored) {
            ExpectEdit(SetFlashingTime(tenths, c.typed), EditOutcome::Stored, std::nullopt);
            EXPECT_EQ(tenths, *c.stored);
        } else {
            ExpectRefusedUnchanged<int32_t>(tenths, MessageId::ValidRangeFlashingTime,
                                            [&](int32_t& t) { return SetFlashingTime(t, c.typed); });
        }
    }
    // Tenths are shown with one decimal, so 5 reads "0.5". A negative value from a damaged file is
    // shown as the plain number.
    EXPECT_EQ(FlashingTimeText(5), "0.5");
    EXPECT_EQ(FlashingTimeText(20), "2.0");
    EXPECT_EQ(FlashingTimeText(-3), "-3");  // from a damaged file
}

// Active sub-screens form one run from sub-screen 1. Clicking the first inactive one after the run
// extends it, and clicking an active one other than 1 switches it and all after it off. Clicking
// an active sub-screen 1, or one past the next inactive, is refused.
TEST_F(ScreenRulesTest, ActivationKeepsTheActiveSubScreensContiguous) {
    struct Case {
        const char* before;
        int clicked;
        const char* after;
        EditOutcome outcome;
    } cases[] = {
        {"1000", 3, "1000", EditOutcome::Refused},  // 2 is inactive: nothing happens
        {"1000", 2, "1100", EditOutcome::Stored},  {"1100", 3, "1110", EditOutcome::Stored},
        {"1110", 4, "1111", EditOutcome::Stored},  {"1111", 2, "1000", EditOutcome::Stored},
        {"1110", 3, "1100", EditOutcome::Stored},  {"1100", 1, "1100", EditOutcome::Refused},
        {"0000", 1, "1000", EditOutcome::Stored},  // a damaged file: the first comes back
    };
    for (const Case& c : cases) {
        // The flags come from the case string, one character per sub-screen.
        for (int sub = 1; sub <= kSubScreenCount; ++sub) Sub(4, sub).active = c.before[sub - 1] == '1';
        SCOPED_TRACE(std::string(c.before) + " click " + std::to_string(c.clicked));
        EXPECT_EQ(ToggleSubScreenActive(blocks, 4, c.clicked).outcome, c.outcome);
        EXPECT_EQ(Actives(4), c.after);
    }
}

TEST_F(ScreenRulesTest, NewKindResetsTheNumberAndTheWelcomeScreenTakesNone) {
    RunTimeSubScreen& sub = Sub(2, 1);
    // The number setter takes a 0-based list index, so 16 stores 17.
    ExpectEdit(SetScreenParameterKind(blocks, 2, 1, kScreenParamTimer), EditOutcome::Stored, std::nullopt);
    ExpectEdit(SetScreenParameterNumber(blocks, 2, 1, 16), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(sub.parameterNumber, 17);
    SetScreenParameterKind(blocks, 2, 1, kScreenParamTimer);
    EXPECT_EQ(sub.parameterNumber, 17) << "the same kind keeps its number";
    // A new kind resets the number to 1.
    SetScreenParameterKind(blocks, 2, 1, kScreenParamPtcReading);
    EXPECT_EQ(sub.parameterNumber, 1);
    EXPECT_EQ(sub.parameterKind, kScreenParamPtcReading);
    // PTC has two sensors; the time of day no number at all.
    ExpectRefusedUnchanged<ProjectBlocks>(
        blocks, std::nullopt, [](ProjectBlocks& b) { return SetScreenParameterNumber(b, 2, 1, 2); });
    // The time of day has no numbers, so its number shows "---" and even index 0 is refused.
    SetScreenParameterKind(blocks, 2, 1, kScreenParamTime);
    EXPECT_EQ(ScreenParameterNumberText(sub), "---");
    ExpectRefusedUnchanged<ProjectBlocks>(
        blocks, std::nullopt, [](ProjectBlocks& b) { return SetScreenParameterNumber(b, 2, 1, 0); });

    // The welcome screen refuses a kind, backlight or row change. The unary plus again gives the
    // three lambdas one function pointer type.
    for (auto rule : {+[](ProjectBlocks& b) { return SetScreenParameterKind(b, kWelcomeScreen, 1, 19); },
                      +[](ProjectBlocks& b) { return SetScreenBacklight(b, kWelcomeScreen, 1, 0); },
                      +[](ProjectBlocks& b) { return SetScreenParameterRow(b, kWelcomeScreen, 1, 1); }})
        ExpectRefusedUnchanged<ProjectBlocks>(blocks, std::nullopt, rule);
    // Kind 0: no row or column to choose.
    ExpectRefusedUnchanged<ProjectBlocks>(
        blocks, std::nullopt, [](ProjectBlocks& b) { return SetScreenParameterColumn(b, 3, 1, 3); });
    // Screen 3 keeps the default kind none, so its column is refused and its place shows "---".
    EXPECT_EQ(ScreenParameterPlaceText(Sub(3, 1), Sub(3, 1).parameterColumn), "---");
}

// On row 2 the column is pulled left so the placeholder ends by column 16. The date goes from 12
// to 7, taking ten columns; the time goes from 10 to 9, taking eight; counter and PTC go to 12,
// taking five. On row 1 the date keeps 12.
TEST_F(ScreenRulesTest, RowTwoFitOnRefresh) {
    struct Case {
        int32_t kind;
        int32_t row, column;
        int32_t fitted;
    } cases[] = {
        {kScreenParamDate, 2, 12, 7},     {kScreenParamDate, 1, 12, 12},  // row 1 runs on into line 2
        {kScreenParamTime, 2, 9, 9},      {kScreenParamTime, 2, 10, 9},
        {kScreenParamCounter, 2, 16, 12}, {kScreenParamPtcReading, 2, 13, 12},
        {kScreenParamNone, 2, 16, 16},    {99, 2, 16, 16},  // a kind from a damaged file reserves nothing
    };
    for (const Case& c : cases) {
        // The same sub-screen is reused, and each case sets kind, row and column before fitting.
        RunTimeSubScreen& sub = Sub(6, 2);
        sub.parameterKind = c.kind;
        sub.parameterRow = c.row;
        sub.parameterColumn = c.column;
        FitScreenParameters(blocks, 6);
        EXPECT_EQ(sub.parameterColumn, c.fitted) << c.kind << " at " << c.row << "/" << c.column;
    }
}

// Every kind from kScreenParamTimer to kScreenParamTimerBMinusTimer follows the unit of Timer 7
// (timers[6]). kUnitHours and kUnitTmrTick2 give "#####".
TEST_F(ScreenRulesTest, PlaceholdersFollowTheTimersUnit) {
    struct Case {
        int32_t unit;
        const char* placeholder;
    } cases[] = {{kUnitHundredths, "##.##"}, {kUnitTenths, "###.#"}, {kUnitMinSec, "##:##"},
                 {kUnitHrMin, "##:##"},      {kUnitHours, "#####"},  {kUnitTmrTick2, "#####"}};
    for (const Case& c : cases) {
        blocks.timers[6].timeUnit = c.unit;
        for (int32_t kind = kScreenParamTimer; kind <= kScreenParamTimerBMinusTimer; ++kind)
            EXPECT_EQ(ScreenPlaceholder(blocks, kind, 7), c.placeholder) << c.unit;
    }
    EXPECT_EQ(ScreenPlaceholder(blocks, kScreenParamPtcReading, 1),
              "###\xB0"
              "C");
    EXPECT_EQ(ScreenPlaceholder(blocks, kScreenParamSmBTimer, 1), "#####");
    // Kind none and a negative kind give no placeholder; a timer number past the timers gives
    // "#####".
    EXPECT_EQ(ScreenPlaceholder(blocks, kScreenParamNone, 1), "");
    EXPECT_EQ(ScreenPlaceholder(blocks, kScreenParamTimer, 40), "#####");  // number from a damaged file
    EXPECT_EQ(ScreenPlaceholder(blocks, -4, 1), "");
}

TEST_F(ScreenRulesTest, TotalDurationCountsTheActiveCycle) {
    // A new project has one active sub-screen of 3 s repeated 10 times, so screen 5 totals 30 s.
    EXPECT_EQ(ScreenTotalSeconds(blocks, 5), 30);
    EXPECT_EQ(ActiveSubScreenCount(blocks, 5), 1);
    EXPECT_EQ(TotalDurationText(30, Language::English), "Total Duration: 00:30 min:sec");
    EXPECT_EQ(TotalDurationText(30, Language::Turkish), "Toplam S\xC3\xBCre: 00:30 dak:san");
    // Loops come from sub-screen 1, and the cycle counts active sub-screens up to the first
    // inactive one: (3 + 20) * 3 = 69 s. Sub-screen 4 lies past the gap, so its 100 s is left out.
    Sub(5, 2).active = 1;
    Sub(5, 2).duration = 20;
    Sub(5, 4).duration = 100;  // inactive: 3 is not active
    Sub(5, 1).loops = 3;
    Sub(5, 4).active = 1;  // from a file: a gap ends the cycle
    EXPECT_EQ(ActiveSubScreenCount(blocks, 5), 2);
    EXPECT_EQ(ScreenTotalSeconds(blocks, 5), 69);
    EXPECT_EQ(TotalDurationText(69, Language::English), "Total Duration: 01:09 min:sec");
    // 250 loops of four 240 s sub-screens make 240000 s, shown as 4000 minutes with no wrap into
    // hours.
    EXPECT_EQ(TotalDurationText(250 * 960, Language::English), "Total Duration: 4000:00 min:sec");
}

TEST_F(ScreenRulesTest, TotalDurationOfADamagedFileSaturates) {
    // INT32_MAX squared is about 4.6e18 and fits. Four such durations make about 1.8e19 and clamp
    // to the maximum. A negative loop count clamps to the minimum, and two negatives give a
    // positive product that clamps to the maximum.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int32_t loops, duration;
        int activeSubs;
        int64_t total;
    } cases[] = {
        {INT32_MAX, INT32_MAX, 1, int64_t{INT32_MAX} * INT32_MAX},  // still fits
        {INT32_MAX, INT32_MAX, 4, kMax},
        {INT32_MIN, INT32_MAX, 4, kMin},
        {INT32_MIN, INT32_MIN, 4, kMax},
        {INT32_MIN, 0, 4, 0},
    };
    for (const Case& c : cases) {
        for (int sub = 1; sub <= 4; ++sub) {
            Sub(5, sub).active = sub <= c.activeSubs;
            Sub(5, sub).duration = c.duration;
        }
        // Loops are read from sub-screen 1 only.
        Sub(5, 1).loops = c.loops;
        EXPECT_EQ(ScreenTotalSeconds(blocks, 5), c.total)
            << c.loops << " " << c.duration << " " << c.activeSubs;
        // The text stays non-empty even for the clamped limits.
        EXPECT_FALSE(TotalDurationText(c.total, Language::English).empty());
    }
}

TEST_F(ScreenRulesTest, TextsOfTheSubScreenTable) {
    // A new sub-screen lasts 3 s.
    EXPECT_EQ(ScreenDurationText(Sub(1, 1), Language::English), "3 sec.");
    EXPECT_EQ(ScreenDurationText(Sub(1, 1), Language::Turkish), "3 san.");
    // Unknown kinds show the stored number and the given column as plain numbers.
    Sub(1, 1).parameterKind = 77;  // from a damaged file: shown as numbers
    Sub(1, 1).parameterNumber = -2;
    EXPECT_EQ(ScreenParameterNumberText(Sub(1, 1)), "-2");
    EXPECT_EQ(ScreenParameterPlaceText(Sub(1, 1), 40), "40");
}

TEST_F(ScreenRulesTest, ScreenAndSubScreenLabels) {
    // Screen 0 has its own label, while other screens show their number and Scr name.
    EXPECT_EQ(ScreenLabel(0, Language::English), "Welcome Screen");
    EXPECT_EQ(SubScreenLabel(0, 1, Language::Turkish),
              "A\xC3\xA7\xC4\xB1l\xC4\xB1\xC5\x9F Ekran\xC4\xB1    -    1. Alt Ekran");
    EXPECT_EQ(SubScreenLabel(32, 4, Language::English), "Screen No: 32  -  Scr32    -    4. Sub Screen");
    EXPECT_EQ(ScreenLabel(7, Language::Turkish), "Ekran No: 7  -  Scr7");
}

// The flag can be set while the ladder comment is empty, as it is in a new project.
TEST_F(ScreenRulesTest, ShowLadderCommentIsChosenFreely) {
    RunTimeSubScreen& first = Sub(8, 1);
    ExpectEdit(SetScreenShowLadderComment(first, true), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(first.showLadderComment, 1) << "without a ladder comment";
}

}  // namespace
}  // namespace kt7
