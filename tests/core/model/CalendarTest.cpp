/*
 * Checks the calendar helpers: the Gregorian leap rule and month lengths, weekdays counted with
 * Monday as 1, and reading YYYY-MM-DD text apart from checking that the date exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Calendar.h"

namespace kt7 {
namespace {

// Centuries are leap years only when divisible by 400, so 2000 is one and 1900 and 2100 are not.
// MonthLength takes the month first.
TEST(CalendarTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2012));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2013));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(MonthLength(2, 2012), 29);
    EXPECT_EQ(MonthLength(2, 2013), 28);
    EXPECT_EQ(MonthLength(2, 2100), 28);
    EXPECT_EQ(MonthLength(12, 2013), 31);
    EXPECT_EQ(MonthLength(4, 2013), 30);
}

TEST(CalendarTest, WeekdaysOverTheClockRange) {
    // Arguments are day, month, year; 1 January 2024 was a Monday, which reads 1.
    EXPECT_EQ(Weekday(1, 1, 2024), 1);
    EXPECT_EQ(Weekday(1, 3, 2024), 5);
    EXPECT_EQ(Weekday(1, 1, 2009), 4);
    EXPECT_EQ(Weekday(29, 2, 2012), 3);
    EXPECT_EQ(Weekday(31, 12, 2099), 4);
}

TEST(CalendarTest, ReadsWrittenDatesAndKnowsWhichDaysExist) {
    struct Case {
        const char* text;
        bool read;
        bool exists;
    };
    // Only four, two and two digits joined by hyphens are read. Values are not range checked on
    // reading, so month 13 or year 0 is read but is no calendar day.
    const Case cases[] = {
        {"2024-02-29", true, true},   {"2023-02-29", true, false},  {"1900-02-29", true, false},
        {"2000-02-29", true, true},   {"2024-04-31", true, false},  {"2024-12-31", true, true},
        {"2024-13-01", true, false},  {"2024-00-10", true, false},  {"0000-01-01", true, false},
        {"2024-1-01", false, false},  {"2024/01/01", false, false}, {"20240101", false, false},
        {"2024-01-0x", false, false}, {"+024-01-01", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Seeded so that a refused read can be shown to leave the date untouched.
        CalendarDate date{1999, 9, 9};
        EXPECT_EQ(ReadIsoDate(c.text, date), c.read);
        if (c.read)
            EXPECT_EQ(IsCalendarDay(date), c.exists);
        else
            EXPECT_EQ(date.year, 1999);  // untouched
    }
    CalendarDate date;
    ASSERT_TRUE(ReadIsoDate("2031-07-05", date));
    EXPECT_EQ(date.year, 2031);
    EXPECT_EQ(date.month, 7);
    EXPECT_EQ(date.day, 5);
}

}  // namespace
}  // namespace kt7
