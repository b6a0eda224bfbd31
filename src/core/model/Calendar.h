#pragma once
// The calendar, written once for the command line, the simulator and the image builder: leap
// years, month lengths, weekdays, reading a written date and the computer's local date and time.

#include <string_view>

namespace kt7 {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
};

// A moment on the computer's local clock.
struct CalendarDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool IsLeapYear(int year);
// Days of `month` (1 … 12) in `year`; 31 for a month outside the year.
int MonthLength(int month, int year);
// 1 = Monday … 7 = Sunday (the device's table formula, valid for 2001 … 2099).
int Weekday(int day, int month, int year);
// A day that exists: year 1 or later, month 1 … 12, day within the month.
bool IsCalendarDay(const CalendarDate& date);

// Reads "YYYY-MM-DD" (exactly four, two and two digits); whether the day exists is not checked.
bool ReadIsoDate(std::string_view text, CalendarDate& date);

CalendarDateTime LocalDateTimeNow();
CalendarDate TodayLocalDate();

}  // namespace kt7
