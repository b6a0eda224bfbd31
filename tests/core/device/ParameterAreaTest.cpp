// The parameter memory image: fixed words, the summer-time byte, calibration defaults, presets and
// the clock alarm entries.
#include <gtest/gtest.h>

#include "core/device/ImageTestSupport.h"
#include "device/ParameterArea.h"
#include "device/SummerTime.h"

namespace kt7 {
namespace {

using test::Build;

TEST(ParameterArea, NewProjectHead) {
    Project project;
    const auto built = Build(project);
    EXPECT_EQ(built.ParameterWordAt(0), 0x0D30);
    EXPECT_EQ(built.ParameterWordAt(2), 0x27F6);
    EXPECT_EQ(built.ParameterWordAt(4), 0x27F6);
    EXPECT_EQ(built.ParameterWordAt(6), 0x55F0);
    EXPECT_EQ(built.Parameter(8), 0);  // a January date
    EXPECT_EQ(built.Parameter(9), 0);
    EXPECT_EQ(built.Parameter(10), 100);
    EXPECT_EQ(built.Parameter(11), 100);
    for (size_t offset = 12; offset < 20; offset += 2)
        EXPECT_EQ(built.ParameterWordAt(offset), 2000) << offset;
    // ParameterWord takes a word index, not a byte offset: word 5 is bytes 10 and 11,
    // little-endian, so 100 + 100 × 256 = 25700.
    EXPECT_EQ(ParameterWord(built.images->parameters, 5), 100 * 257);
    // Everything after the eight six-byte yearly entries that end at 725, up to byte 1023, stays
    // zero.
    for (size_t offset = 725; offset < 1024; ++offset) ASSERT_EQ(built.Parameter(offset), 0) << offset;
}

// Each date is checked against IsEuropeanSummerTime and as byte 8 of an image built on that date;
// one project serves every case because building only reads it.
TEST(ParameterArea, SummerTimeFromLastSundayOfMarchToTheDayBeforeLastSundayOfOctober) {
    struct Case {
        CalendarDate date;
        bool summer;
    };
    const Case cases[] = {
        {{2024, 3, 30}, false},  {{2024, 3, 31}, true},   {{2024, 10, 26}, true}, {{2024, 10, 27}, false},
        {{2025, 3, 29}, false},  {{2025, 3, 30}, true},   {{2025, 10, 25}, true}, {{2025, 10, 26}, false},
        {{2026, 3, 28}, false},  {{2026, 3, 29}, true},   {{2026, 7, 1}, true},   {{2026, 10, 24}, true},
        {{2026, 10, 25}, false}, {{2026, 12, 31}, false}, {{2026, 1, 1}, false},
    };
    Project project;
    for (const Case& c : cases) {
        EXPECT_EQ(IsEuropeanSummerTime(c.date), c.summer)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(Build(project, c.date).Parameter(8), c.summer ? 1 : 0);
    }
}

TEST(ParameterArea, PresetsAndAlarms) {
    Project project;
    ProjectBlocks& b = project.Blocks();
    // Timer i owns four bytes at 20 + 4i, tA then tB, so Tmr32 lands at 144 and 146.
    b.timers[31].tA = 0x1234, b.timers[31].tB = 9999;
    b.counters[0].preset = 65535;
    b.counterComparators[31].preset = 300;
    // State timer sets are words: machine A at 276 + 2 × state, machine B after A's 48 states at
    // 372.
    b.stateMachines.states[0][47].timerSet = 0x0ABC;
    b.stateMachines.states[1][0].timerSet = 7;
    // A preset of -20 is written as 1980, not as its two's complement.
    b.analogComparators[0].preset = -20;
    b.analogComparators[15].hysteresis = 250;
    // Flags 0 and 3 give bits 0 and 3, 0x09, while flag 1 holds 2 and sets no bit.
    b.configurationFlags[0].value = 1, b.configurationFlags[1].value = 2, b.configurationFlags[3].value = 1;
    WeeklyAlarmChannel& first = b.weeklyAlarms[0][0];
    // Times are minutes since midnight, written as BCD hours and minutes: 450 is 07:30 and 1085 is
    // 18:05. Each weekday is one bit, so days 0 to 4 give 0x1F.
    first.onTime = 450, first.offTime = 1085;
    for (int d = 0; d < 7; ++d) first.weekdays[d] = d < 5 ? 1 : 0;
    WeeklyAlarmChannel& last = b.weeklyAlarms[7][3];
    // The 32nd channel sits at 517 + 31 × 5; 1439 minutes is 23:59 and day 6 is bit 6, 0x40.
    last.onTime = 0, last.offTime = 1439, last.weekdays[6] = 1;
    YearlyAlarmRecord& yearly = b.yearlyAlarms[0][0];
    yearly = {0, 31, 12, 91, 1, 1, 0, {}, {}, 0, {}, {}};
    // Each yearly alarm takes six bytes from 677, so alarm 8 starts at 677 + 42, where its day 9
    // appears as 0x09.
    b.yearlyAlarms[7][0].onDay = 9;
    b.yearlyAlarms[7][1].onDay = 10;  // only the first record counts

    const auto built = Build(project);
    EXPECT_EQ(built.ParameterWordAt(20 + 31 * 4), 0x1234);
    EXPECT_EQ(built.ParameterWordAt(22 + 31 * 4), 9999);
    EXPECT_EQ(built.ParameterWordAt(148), 65535);
    EXPECT_EQ(built.ParameterWordAt(212 + 62), 300);
    EXPECT_EQ(built.ParameterWordAt(276 + 94), 0x0ABC);
    EXPECT_EQ(built.ParameterWordAt(372), 7);
    EXPECT_EQ(built.ParameterWordAt(468), 1980);
    EXPECT_EQ(built.Parameter(515), 250);
    EXPECT_EQ(built.Parameter(516), 0x09);  // only a value of exactly 1 is ON

    const uint8_t weekly[] = {0x07, 0x30, 0x18, 0x05, 0x1F};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(built.Parameter(517 + i), weekly[i]) << i;
    const uint8_t weeklyLast[] = {0x00, 0x00, 0x23, 0x59, 0x40};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(built.Parameter(517 + 31 * 5 + i), weeklyLast[i]) << i;

    const uint8_t yearlyFirst[] = {0x31, 0x12, 0x99, 0x01, 0x01, 0x08};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(built.Parameter(677 + i), yearlyFirst[i]) << i;
    EXPECT_EQ(built.Parameter(677 + 42), 0x09);
}

TEST(ParameterArea, OutOfRangeAlarmValuesStayInTheirBytes) {
    Project project;
    ProjectBlocks& b = project.Blocks();
    // Values too large for their byte or word must not spill: byte 725, just past the last yearly
    // entry, stays zero and timer 1's word keeps its value.
    b.weeklyAlarms[0][0].onTime = -1;
    b.weeklyAlarms[0][0].offTime = 2147483647;
    b.yearlyAlarms[0][0].onYear = 2147483647;
    b.analogComparators[0].preset = 2147483647;
    const auto built = Build(project);
    EXPECT_EQ(built.Parameter(725), 0);
    EXPECT_EQ(built.ParameterWordAt(20), project.Blocks().timers[0].tA & 0xFFFF);
}

}  // namespace
}  // namespace kt7
