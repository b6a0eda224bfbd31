// Timer presets, their limits, unit changes and the cell texts.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/TimerRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;
using P = TimerPreset;

// Returned by value, so each test gets its own copy taken from a new project.
TimerParams NewTimer() {
    return Project().Blocks().timers[0];  // mode A, 1/10 s, tA 1.0 s, limits 0 … 9999
}

// The mode is set first; SetTimerUnit then resets the presets to the unit's defaults, as the
// unit-change test below shows.
TimerParams Timer(int32_t unit, int32_t mode = kTimerModeA) {
    TimerParams timer = NewTimer();
    timer.function = mode;
    SetTimerUnit(timer, unit);
    return timer;
}

// Typed text is read against the unit's mask: in hundredths "12.4" means 12.40 and stores 1240,
// while "12. 4" and "12 4" store 1204. In MinSec "5:30" is 5·60+30 = 330 and "0130" is 90; in
// HrMin "01:00" is 60. An empty entry stores 0.
TEST(TimerRulesTest, PresetEntriesAreReadOnTheUnitsMask) {
    struct Case {
        int32_t unit;
        const char* typed;
        int32_t stored;
    } cases[] = {
        {kUnitHundredths, "", 0},        {kUnitHundredths, "12. 4", 1204}, {kUnitHundredths, "12 4", 1204},
        {kUnitHundredths, "12.4", 1240}, {kUnitHundredths, "99.99", 9999}, {kUnitHundredths, "5", 5},
        {kUnitTenths, "001.5", 15},      {kUnitTenths, "1.5", 15},         {kUnitTenths, "999.9", 9999},
        {kUnitMinSec, "99:59", 5999},    {kUnitMinSec, "5:30", 330},       {kUnitMinSec, "0130", 90},
        {kUnitHrMin, "01:00", 60},       {kUnitHours, "9999", 9999},       {kUnitFstCnt1, "65535", 65535},
        {kUnitTmrTick2, " 7", 7},
    };
    for (const Case& c : cases) {
        TimerParams timer = Timer(c.unit);
        // Every case must be stored as typed, without an adjustment or a message.
        ExpectEdit(SetTimerPreset(timer, P::TA, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(timer.tA, c.stored) << c.unit << " '" << c.typed << "'";
    }
}

// The refusal message depends on the preset: tA names tA.Min … tA.Max, tAMax names tA.Min up to
// the unit maximum, and tAMin names 0 … tA.Max. "12:75" and "1260" have 75 seconds or 60 minutes,
// and 65536 is one above the 65535 that FstCnt1 accepts.
TEST(TimerRulesTest, RefusedEntriesKeepTheRecord) {
    struct Case {
        int32_t unit;
        P preset;
        const char* typed;
        std::optional<MessageId> message;
    } cases[] = {
        {kUnitMinSec, P::TA, "12:75", MessageId::WrongTimeValue},
        {kUnitHrMin, P::TAMax, "1260", MessageId::WrongTimeValue},
        {kUnitMinSec, P::TA, "ab", MessageId::WrongTimeValue},
        {kUnitHundredths, P::TAMax, "100.00", MessageId::ValidRangeTaMinTo},  // five digits do not fit
        {kUnitTenths, P::TA, "-1", MessageId::ValidRangeTaMinToTaMax},
        {kUnitTenths, P::TA, "1.2.3", MessageId::ValidRangeTaMinToTaMax},
        {kUnitFstCnt1, P::TA, "65536", MessageId::ValidRangeTaMinToTaMax},
        {kUnitFstCnt1, P::TAMax, "65536", MessageId::ValidRangeTaMinTo},
        {kUnitHours, P::TAMin, "12345", MessageId::ValidRange0ToTaMax},
    };
    for (const Case& c : cases) {
        TimerParams timer = Timer(c.unit);
        SCOPED_TRACE(c.typed);
        // The template argument is given explicitly because a lambda cannot be deduced as the
        // std::function parameter.
        ExpectRefusedUnchanged<TimerParams>(
            timer, c.message, [&](TimerParams& t) { return SetTimerPreset(t, c.preset, c.typed); });
    }
}

// With limits 5 … 50 (0.5 … 5.0 s in tenths), 4 and 51 are refused and 50 is stored. After that,
// tAMin 51 exceeds tAMax 50 and tAMax 4 is below tAMin 5.
TEST(TimerRulesTest, TaStaysWithinItsLimits) {
    TimerParams timer = NewTimer();
    timer.tAMin = 5;
    timer.tAMax = 50;
    ExpectRefusedUnchanged<TimerParams>(timer, MessageId::ValidRangeTaMinToTaMax,
                                        [](TimerParams& t) { return SetTimerPreset(t, P::TA, "000.4"); });
    ExpectRefusedUnchanged<TimerParams>(timer, MessageId::ValidRangeTaMinToTaMax,
                                        [](TimerParams& t) { return SetTimerPreset(t, P::TA, "5.1"); });
    ExpectEdit(SetTimerPreset(timer, P::TA, "5.0"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(timer.tA, 50);
    ExpectRefusedUnchanged<TimerParams>(timer, MessageId::ValidRange0ToTaMax,
                                        [](TimerParams& t) { return SetTimerPreset(t, P::TAMin, "5.1"); });
    ExpectRefusedUnchanged<TimerParams>(timer, MessageId::ValidRangeTaMinTo,
                                        [](TimerParams& t) { return SetTimerPreset(t, P::TAMax, "0.4"); });
}

// Starting from tA = tB = 10 (1.0 s): a limit that passes the value moves the value to it and
// returns Adjusted with a message, so tAMin "2.0" gives limit 20 and tA 20. A limit equal to the
// value is stored silently.
TEST(TimerRulesTest, LimitsPassingTheValueMoveItAndInform) {
    struct Case {
        P preset;
        const char* typed;
        std::optional<MessageId> message;
        int32_t limit, tA, tB;
    } cases[] = {
        {P::TAMin, "2.0", MessageId::TaMinAboveTa, 20, 20, 10},
        {P::TAMin, "1.0", std::nullopt, 10, 10, 10},
        {P::TAMax, "0.5", MessageId::TaMaxBelowTa, 5, 5, 10},
        {P::TAMax, "1.0", std::nullopt, 10, 10, 10},
        {P::TBMin, "3.0", MessageId::TbMinAboveTb, 30, 10, 30},
        {P::TBMax, "0.2", MessageId::TbMaxBelowTb, 2, 10, 2},
    };
    for (const Case& c : cases) {
        TimerParams timer = Timer(kUnitTenths, kTimerModeI);
        timer.tA = timer.tB = 10;
        const TableEdit edit = SetTimerPreset(timer, c.preset, c.typed);
        ExpectEdit(edit, c.message ? EditOutcome::Adjusted : EditOutcome::Stored, c.message);
        EXPECT_EQ(timer.tA, c.tA) << c.typed;
        EXPECT_EQ(timer.tB, c.tB) << c.typed;
        EXPECT_EQ(TimerPresetValue(timer, c.preset), c.limit) << c.typed;
    }
}

// tAMin 500 is 5.00 s, so tAMax 4.99 (499) is refused, and the message shows the unit's maximum in
// its display form rather than as a count.
TEST(TimerRulesTest, MaximumRefusalNamesTheUnitMaximum) {
    TimerParams timer = Timer(kUnitHundredths);
    timer.tAMin = 500;
    const TableEdit edit = SetTimerPreset(timer, P::TAMax, "04.99");
    EXPECT_EQ(edit.message.Render(Language::English), "Valid range: tA.Min ... 99.99. Enter a new value...");
    // Mode K allows tB; tBMin 60 is 01:00, so 00:59 falls below it.
    TimerParams minSec = Timer(kUnitMinSec, kTimerModeK);
    minSec.tBMin = 60;
    EXPECT_EQ(SetTimerPreset(minSec, P::TBMax, "00:59").message.Render(Language::English),
              "Valid range: tB.Min ... 99:59. Enter a new value...");
}

// A new timer is in mode A, where every tB preset is refused without a message.
TEST(TimerRulesTest, TbSideIsLockedForModesWithoutTb) {
    for (P preset : {P::TB, P::TBMin, P::TBMax}) {
        TimerParams timer = NewTimer();
        ExpectRefusedUnchanged<TimerParams>(timer, std::nullopt,
                                            [&](TimerParams& t) { return SetTimerPreset(t, preset, "1.0"); });
    }
    struct Case {
        int32_t unit;
        const char* dashes;
    } cases[] = {{kUnitHundredths, "--.--"},
                 {kUnitTenths, "---.-"},
                 {kUnitMinSec, "--:--"},
                 {kUnitHours, "----"},
                 {kUnitTmrTick1, "-----"}};
    for (const Case& c : cases) {
        const TimerParams timer = Timer(c.unit, kTimerModeH);
        // The dashes follow the unit's mask, such as "--.--" for hundredths and "--:--" for
        // MinSec.
        for (P preset : {P::TB, P::TBMin, P::TBMax}) EXPECT_EQ(TimerPresetText(timer, preset), c.dashes);
        // Mode L has a tB side, so its tBMax shows a value instead of dashes.
        EXPECT_NE(TimerPresetText(Timer(c.unit, kTimerModeL), P::TBMax), c.dashes);
    }
}

// A new unit zeroes tA, tB, tAMin and tBMin and sets both maxima to the unit's largest value, 5999
// (99:59) for MinSec, while choosing the same unit again keeps tA at 42.
TEST(TimerRulesTest, NewUnitResetsThePresetsTheSameUnitChangesNothing) {
    TimerParams timer = NewTimer();
    timer.tB = 7;
    timer.tAMin = 3;
    ExpectEdit(SetTimerUnit(timer, kUnitMinSec), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(timer.timeUnit, kUnitMinSec);
    for (int32_t value : {timer.tA, timer.tB, timer.tAMin, timer.tBMin}) EXPECT_EQ(value, 0);
    EXPECT_EQ(timer.tAMax, 5999);
    EXPECT_EQ(timer.tBMax, 5999);
    timer.tA = 42;
    ExpectEdit(SetTimerUnit(timer, kUnitMinSec), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(timer.tA, 42);
    // kTimeUnitCount is one past the last unit and is refused silently.
    ExpectRefusedUnchanged<TimerParams>(timer, std::nullopt,
                                        [](TimerParams& t) { return SetTimerUnit(t, kTimeUnitCount); });
}

TEST(TimerRulesTest, ModeAndRetentiveChangeOnlyThemselves) {
    TimerParams timer = NewTimer();
    ExpectEdit(SetTimerMode(timer, kTimerModeL), EditOutcome::Stored, std::nullopt);
    ExpectEdit(SetTimerRetentive(timer, true), EditOutcome::Stored, std::nullopt);
    TimerParams expected = NewTimer();
    expected.function = kTimerModeL;
    expected.retentive = 1;
    // Comparing against a new timer with only those two fields changed proves that neither setter
    // wrote anything else.
    EXPECT_EQ(std::memcmp(&timer, &expected, sizeof timer), 0);
    // -1 and kTimerModeCount lie just outside the valid mode range on either side.
    for (int32_t mode : {-1, kTimerModeCount})
        ExpectRefusedUnchanged<TimerParams>(timer, std::nullopt,
                                            [&](TimerParams& t) { return SetTimerMode(t, mode); });
}

TEST(TimerRulesTest, CellTextsOfANewTimerAndOfDamagedCodes) {
    TimerParams timer = NewTimer();
    EXPECT_EQ(TimerModeText(timer, Language::English), "A:ON delay");
    EXPECT_EQ(TimerModeText(timer, Language::Turkish), "A:ON ile gecikme");
    EXPECT_EQ(TimeUnitText(timer, Language::Turkish), "1/10 san.");
    EXPECT_EQ(TimerPresetText(timer, P::TA), "001.0");
    EXPECT_EQ(TimerPresetText(timer, P::TAMax), "999.9");
    // Out-of-range codes are shown as their plain numbers instead of list texts.
    timer.function = 99;
    timer.timeUnit = -3;
    EXPECT_EQ(TimerModeText(timer, Language::English), "99");
    EXPECT_EQ(TimeUnitText(timer, Language::English), "-3");
    // An unknown unit allows no count above 0, so nothing but 0 can be entered.
    ExpectRefusedUnchanged<TimerParams>(timer, MessageId::ValidRangeTaMinTo,
                                        [](TimerParams& t) { return SetTimerPreset(t, P::TAMax, "1"); });
}

}  // namespace
}  // namespace kt7
