// The weekly and yearly alarm states and the value rules of the two alarm tables.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/tables/TableEditExpect.h"
#include "model/Calendar.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {
namespace {

using Channels = WeeklyAlarmChannel[kAlarmChannelCount];

// Days are numbered from 1 for Monday to 7 for Sunday. They are passed this way to
// WeeklyAlarmState and stored at weekdays[day - 1].
constexpr int kMonday = 1, kFriday = 5, kSaturday = 6, kSunday = 7;

// Minute of the day, for example Minute(7, 30) is 450.
int Minute(int hour, int minute) {
    return hour * 60 + minute;
}

class WeeklyAlarmTest : public ::testing::Test {
  protected:
    Channels channels;
    // Clearing the channels before each test leaves every switch off and every weekday unflagged.
    void SetUp() override { std::memset(channels, 0, sizeof(channels)); }
    // k is 1-based. Each listed day's weekday field is set to 1.
    void Channel(int k, int on, int onTime, int off, int offTime, std::initializer_list<int> days) {
        WeeklyAlarmChannel& channel = channels[k - 1];
        channel.on = on;
        channel.onTime = onTime;
        channel.off = off;
        channel.offTime = offTime;
        for (int day : days) channel.weekdays[day - 1] = 1;
    }
};

TEST_F(WeeklyAlarmTest, WorkingHoursMondayToFriday) {
    Channel(1, 1, Minute(7, 0), 1, Minute(17, 0), {1, 2, 3, 4, 5});
    struct Case {
        int day, minute;
        bool on;
    };
    // The ON at 7:00 counts from that minute and the OFF at 17:00 likewise, so 6:59 is off, 7:00
    // on and 17:00 off. At the weekend the most recent event is Friday's 17:00 OFF.
    const Case cases[] = {{kMonday, Minute(6, 59), false},  {kMonday, Minute(7, 0), true},
                          {kMonday, Minute(16, 59), true},  {kMonday, Minute(17, 0), false},
                          {kFriday, Minute(12, 0), true},   {kSaturday, Minute(12, 0), false},
                          {kSunday, Minute(23, 59), false}, {kSunday, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(WeeklyAlarmState(channels, c.day, c.minute), c.on) << c.day << " " << c.minute;
}

TEST_F(WeeklyAlarmTest, OnlyOnKeepsTheAlarmOnAllWeek) {
    Channel(1, 1, Minute(8, 0), 0, 0, {kMonday});
    // With a single ON event the most recent event at any moment, wrapping back to last week, is
    // that ON. Monday 00:00 is therefore on before the Monday 8:00 ON.
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(WeeklyAlarmState(channels, day, 0));
}

TEST_F(WeeklyAlarmTest, OnAndOffAtTheSameMinuteGiveOff) {
    Channel(1, 1, Minute(9, 0), 1, Minute(9, 0), {kMonday});
    // When ON and OFF fall on the same minute OFF wins. 8:59 is off too, because the most recent
    // events are last week's same pair.
    EXPECT_FALSE(WeeklyAlarmState(channels, kMonday, Minute(9, 0)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kMonday, Minute(9, 1)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kMonday, Minute(8, 59)));
}

TEST_F(WeeklyAlarmTest, ChannelsCombineAndDaysWithoutFlagsDoNothing) {
    Channel(1, 1, Minute(22, 0), 0, 0, {kSaturday});
    Channel(2, 0, 0, 1, Minute(6, 0), {kSunday});
    Channel(3, 1, Minute(1, 0), 1, Minute(2, 0), {});  // no weekday: no events
    // Events from all channels merge: Saturday 22:00 ON comes from channel 1 and Sunday 6:00 OFF
    // from channel 2. Channel 3 flags no day and adds nothing, so Monday 1:30 still follows
    // Sunday's OFF.
    EXPECT_FALSE(WeeklyAlarmState(channels, kSaturday, Minute(21, 59)));
    EXPECT_TRUE(WeeklyAlarmState(channels, kSaturday, Minute(22, 0)));
    EXPECT_TRUE(WeeklyAlarmState(channels, kSunday, Minute(5, 59)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kSunday, Minute(6, 0)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kMonday, Minute(1, 30)));
}

// Values no window stores, as a damaged file may hold them: times are used as stored, in 64-bit
// arithmetic, and only the flag value 1 counts.
TEST_F(WeeklyAlarmTest, OutOfRangeValuesFollowTheRecencyRule) {
    const std::vector<int> everyDay = {1, 2, 3, 4, 5, 6, 7};
    struct Case {
        const char* name;
        int on, onTime, off, offTime;
        std::vector<int> days;
        int dayFlag;  // stored in the weekday fields of `days`
        int day, minute;
        bool expected;
    };
    // Each case places one channel's events at stored times far outside a day. The expected state
    // shows which event counts as most recent.
    const Case cases[] = {
        // The ON event lies after every moment of the week, so it is the most recent one; the OFF
        // event lies before the week began, the least recent.
        {"ON far ahead, OFF far back", 1, 2000000000, 1, -2000000000, everyDay, 1, 3, Minute(12, 0), true},
        {"ON far back, OFF far ahead", 1, -2000000000, 1, 2000000000, everyDay, 1, 3, Minute(12, 0), false},
        // Sunday's ON event at minute 6 * 1440 + INT32_MAX of the week does not fit 32 bits.
        {"largest ON time on Sunday", 1, INT32_MAX, 1, 0, {kSunday}, 1, kMonday, Minute(12, 0), true},
        {"weekday flag 5", 1, 0, 0, 0, everyDay, 5, kMonday, Minute(12, 0), false},
        {"ON flag 2", 2, 0, 0, 0, everyDay, 1, kMonday, Minute(12, 0), false},
        {"day 0, minute -5", 1, 0, 0, 0, everyDay, 1, 0, -5, true},
        {"day 8, minute 99999", 1, 0, 0, 0, everyDay, 1, 8, 99999, true},
    };
    for (const Case& c : cases) {
        // The fixture clears only once per test, so each case clears again before building its
        // channel.
        std::memset(channels, 0, sizeof(channels));
        // Channel always writes 1 into the weekdays, so it is given no days. The case's own flag
        // value is written directly on the next line.
        Channel(1, c.on, c.onTime, c.off, c.offTime, {});
        for (int day : c.days) channels[0].weekdays[day - 1] = c.dayFlag;
        EXPECT_EQ(WeeklyAlarmState(channels, c.day, c.minute), c.expected) << c.name;
    }
}

// ON is Sunday 22:00 and OFF Monday 6:00, so the state crosses the week's end. Saturday 23:00
// follows Monday's OFF, the most recent event before it.
TEST_F(WeeklyAlarmTest, OnBeforeMidnightOffAfterItSpansTheNight) {
    Channel(1, 1, Minute(22, 0), 0, 0, {kSunday});
    Channel(2, 0, 0, 1, Minute(6, 0), {kMonday});  // the week wraps from Sunday night to Monday
    EXPECT_FALSE(WeeklyAlarmState(channels, kSunday, Minute(21, 59)));
    EXPECT_TRUE(WeeklyAlarmState(channels, kSunday, Minute(23, 59)));
    EXPECT_TRUE(WeeklyAlarmState(channels, kMonday, Minute(0, 0)));
    EXPECT_TRUE(WeeklyAlarmState(channels, kMonday, Minute(5, 59)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kMonday, Minute(6, 0)));
    EXPECT_FALSE(WeeklyAlarmState(channels, kSaturday, Minute(23, 0)));
}

// Starts from a zeroed record, so every other field is 0. Years are stored as offsets from
// kYearlyAlarmBaseYear, as the span example maps 2 to 2010, and 0 leaves a part blank.
YearlyAlarmRecord Yearly(int onDay, int onMonth, int onYear, int offDay, int offMonth, int offYear) {
    YearlyAlarmRecord record{};
    record.onDay = onDay;
    record.onMonth = onMonth;
    record.onYear = onYear;
    record.offDay = offDay;
    record.offMonth = offMonth;
    record.offYear = offYear;
    return record;
}

TEST(YearlyAlarmTest, Rules) {
    // Blank years repeat the dates every year and both ends are inclusive. A blank ON date never
    // switches on. A blank month with day 1 at both ends is on only the first day of each month.
    const YearlyAlarmRecord summer = Yearly(1, 6, 0, 31, 8, 0);
    const YearlyAlarmRecord offOnly = Yearly(0, 0, 0, 1, 1, 0);
    const YearlyAlarmRecord span = Yearly(15, 3, 2, 10, 2, 4);  // 15.03.2010 … 10.02.2012
    const YearlyAlarmRecord everyFirst = Yearly(1, 0, 0, 1, 0, 0);
    // Without years the dates compare within one year, so 20.12 … 06.01 is past its OFF date
    // whenever it has reached its ON date: the device never switches it on, and neither do we.
    const YearlyAlarmRecord openYearsEnd = Yearly(20, 12, 0, 6, 1, 0);
    struct Case {
        const YearlyAlarmRecord* record;
        int year, month, day;
        bool on;
    };
    const Case cases[] = {
        {&summer, 2015, 5, 31, false},      {&summer, 2015, 6, 1, true},
        {&summer, 2030, 8, 31, true},       {&summer, 2030, 9, 1, false},
        {&offOnly, 2020, 1, 1, false},      {&offOnly, 2020, 7, 1, false},
        {&span, 2010, 3, 14, false},        {&span, 2010, 3, 15, true},
        {&span, 2011, 1, 1, true},          {&span, 2012, 2, 10, true},
        {&span, 2012, 2, 11, false},        {&everyFirst, 2020, 4, 1, true},
        {&everyFirst, 2020, 4, 2, false},   {&openYearsEnd, 2020, 12, 25, false},
        {&openYearsEnd, 2021, 1, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearlyAlarmState(*c.record, c.year - kYearlyAlarmBaseYear, c.month, c.day), c.on)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(YearlyAlarmTest, DatedAlarmRunsOverTheYearsEnd) {
    // With years given, ON and OFF are ordered across the year's end, so the alarm runs from 20
    // December through 6 January.
    const YearlyAlarmRecord holidays = Yearly(20, 12, 12, 6, 1, 13);  // 20.12.2020 … 06.01.2021
    EXPECT_FALSE(YearlyAlarmState(holidays, 12, 12, 19));
    EXPECT_TRUE(YearlyAlarmState(holidays, 12, 12, 31));
    EXPECT_TRUE(YearlyAlarmState(holidays, 13, 1, 1));
    EXPECT_TRUE(YearlyAlarmState(holidays, 13, 1, 6));
    EXPECT_FALSE(YearlyAlarmState(holidays, 13, 1, 7));
}

// Counted over the real days of a year, as the simulated clock passes them.
int DaysOn(const YearlyAlarmRecord& record, int year) {
    // Only real calendar days are queried through MonthLength, so 29 February is asked about only
    // in leap years.
    int days = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= MonthLength(month, year); ++day)
            days += YearlyAlarmState(record, year - kYearlyAlarmBaseYear, month, day) ? 1 : 0;
    return days;
}

TEST(YearlyAlarmTest, TwentyNinthOfFebruaryComesOnlyInLeapYears) {
    const YearlyAlarmRecord leapDay = Yearly(29, 2, 0, 29, 2, 0);
    EXPECT_EQ(DaysOn(leapDay, 2024), 1);
    EXPECT_EQ(DaysOn(leapDay, 2023), 0);
    EXPECT_EQ(DaysOn(leapDay, 2100 - 4), 1);
    // Through the end of February: 29 days in a leap year, 28 in another.
    const YearlyAlarmRecord february = Yearly(1, 2, 0, 29, 2, 0);
    EXPECT_EQ(DaysOn(february, 2024), 29);
    EXPECT_EQ(DaysOn(february, 2025), 28);
}

TEST(YearlyAlarmTest, ProjectLookupRangeChecksTheAlarmNumber) {
    // Zero-initialised blocks. yearlyAlarms[7][0] is the first record of alarm 8, because the
    // lookup's alarm number is 1-based.
    ProjectBlocks* blocks = new ProjectBlocks{};
    blocks->yearlyAlarms[7][0] = Yearly(1, 0, 0, 0, 0, 0);
    // Alarm 8 is found and is on for day 1, month 1. Alarm numbers 9 and 0 lie outside the table
    // and give false, as does weekly alarm 9.
    EXPECT_TRUE(YearlyAlarmState(*blocks, 8, 1, 1, 1));
    EXPECT_FALSE(YearlyAlarmState(*blocks, 9, 1, 1, 1));
    EXPECT_FALSE(YearlyAlarmState(*blocks, 0, 1, 1, 1));
    EXPECT_FALSE(WeeklyAlarmState(*blocks, 9, 1, 0));
    delete blocks;
}

TEST(AlarmTimeTest, TextShowsHoursAndMinutesAndDamagedValuesAsNumbers) {
    // Minutes 0 … 1439 show as HH:MM, while 1440 and above or negative values show as plain
    // numbers.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00"}, {450, "07:30"}, {1439, "23:59"}, {1440, "1440"}, {99 * 60 + 99, "6039"}, {-1, "-1"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(AlarmTimeText(minutes), text) << minutes;
}

TEST(AlarmTimeTest, TypedTimesAreStoredOrRefusedWithWrongTimeValue) {
    WeeklyAlarmChannel channel{};
    channel.on = channel.off = 1;
    const std::pair<const char*, int32_t> stored[] = {
        {"07:30", 450}, {"0730", 450}, {"7:30", 450}, {"23:59", 1439}, {"00:00", 0}, {"  :  ", 0},
    };
    for (const auto& [typed, minutes] : stored) {
        // onTime is reset to 1 before each edit, so a store of 0 is still visible as a change.
        channel.onTime = 1;
        test::ExpectEdit(SetAlarmTime(channel, AlarmSwitch::On, typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(channel.onTime, minutes) << typed;
    }
    // A nonzero OFF time lets the unchanged check catch any write the refused texts might make:
    // hour 24 or more, minute 60 or more, a three-digit hour, letters or a minus sign.
    channel.offTime = 17 * 60;
    for (const char* typed : {"24:00", "12:60", "99:99", "123:45", "ab:cd", "-1:00"})
        test::ExpectRefusedUnchanged<WeeklyAlarmChannel>(
            channel, MessageId::WrongTimeValue,
            [&](WeeklyAlarmChannel& c) { return SetAlarmTime(c, AlarmSwitch::Off, typed); });
}

TEST(AlarmTimeTest, TimesAndWeekdaysWaitForTheirSwitch) {
    WeeklyAlarmChannel channel{};
    channel.onTime = 5;
    // With both switches off, the ON time and the weekdays are refused without a message.
    test::ExpectRefusedUnchanged<WeeklyAlarmChannel>(channel, std::nullopt, [](WeeklyAlarmChannel& c) {
        return SetAlarmTime(c, AlarmSwitch::On, "08:00");
    });
    test::ExpectRefusedUnchanged<WeeklyAlarmChannel>(
        channel, std::nullopt, [](WeeklyAlarmChannel& c) { return SetAlarmWeekday(c, 1, true); });
    channel.off = 1;  // OFF alone lets the weekdays change, but not the ON time
    test::ExpectRefusedUnchanged<WeeklyAlarmChannel>(channel, std::nullopt, [](WeeklyAlarmChannel& c) {
        return SetAlarmTime(c, AlarmSwitch::On, "08:00");
    });
    // Weekday 7 lands in weekdays[6], and weekday 8 is refused.
    test::ExpectEdit(SetAlarmWeekday(channel, kSunday, true), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(channel.weekdays[kSunday - 1], 1);
    test::ExpectRefusedUnchanged<WeeklyAlarmChannel>(
        channel, std::nullopt, [](WeeklyAlarmChannel& c) { return SetAlarmWeekday(c, 8, true); });
}

TEST(DatePartTest, ItemsTextsAndDamagedValues) {
    // Item counts of the three date lists.
    EXPECT_EQ(DatePartItems(DatePart::Day).size(), 32u);
    EXPECT_EQ(DatePartItems(DatePart::Month).size(), 13u);
    EXPECT_EQ(DatePartItems(DatePart::Year).size(), 92u);
    struct Case {
        DatePart part;
        int32_t stored;
        const char* text;
    } cases[] = {
        {DatePart::Day, 0, "---"},    {DatePart::Day, 31, "31"},    {DatePart::Day, 40, "40"},
        {DatePart::Month, 12, "12"},  {DatePart::Month, -1, "-1"},  {DatePart::Year, 0, "---"},
        {DatePart::Year, 1, "9"},     {DatePart::Year, 2, "10"},    {DatePart::Year, 91, "99"},
        {DatePart::Year, 92, "2100"}, {DatePart::Year, -1, "2007"}, {DatePart::Year, INT32_MAX, "2147485655"},
    };
    for (const Case& c : cases) EXPECT_EQ(DatePartText(c.part, c.stored), c.text) << c.stored;
}

TEST(DatePartTest, ChosenItemIsStoredAndOtherIndexesChangeNothing) {
    YearlyAlarmRecord record = Yearly(0, 0, 0, 0, 0, 0);
    test::ExpectEdit(SetDatePart(record.onDay, DatePart::Day, 31), EditOutcome::Stored, std::nullopt);
    test::ExpectEdit(SetDatePart(record.onMonth, DatePart::Month, 2), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(record.onDay, 31);  // 31 February is kept: no check across the parts
    // Indexes one past each list's end, and -1, are refused, and the record keeps its earlier
    // parts.
    for (const auto& [part, item] :
         {std::pair{DatePart::Day, 32}, {DatePart::Month, 13}, {DatePart::Year, 92}, {DatePart::Year, -1}})
        test::ExpectRefusedUnchanged<YearlyAlarmRecord>(
            record, std::nullopt, [&](YearlyAlarmRecord& r) { return SetDatePart(r.onYear, part, item); });
}

}  // namespace
}  // namespace kt7
