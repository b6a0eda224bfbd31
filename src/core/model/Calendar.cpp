/*
 * Gregorian calendar helpers: leap years, month lengths, weekday numbers, date checks, parsing of
 * YYYY-MM-DD and the local clock. MonthLength and Weekday accept an invalid month instead of
 * failing. ReadIsoDate checks only the form of the text, so IsCalendarDay must confirm that the
 * date exists.
 */
#include "model/Calendar.h"

#include <ctime>

namespace kt7 {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int month, int year) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An invalid month gives 31 rather than an error.
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kLengths[month - 1];
}

int Weekday(int day, int month, int year) {
    static constexpr int kMonthTable[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    if (month < 1 || month > 12) month = 1;
    int t = kMonthTable[month - 1];
    // In a leap year, January and February use month values one less, because y / 4 already counts
    // that year's leap day.
    if (IsLeapYear(year) && month <= 2) t = month == 1 ? 6 : 2;
    const int y = year - 2000;
    // Returns 1 for Monday to 7 for Sunday. Example: 2000-01-01 gives t = 6, y = 0, w = (6 + 0 + 6
    // + 0 + 1) % 7 = 6, a Saturday.
    int w = (t + y + 6 + y / 4 + day) % 7;
    // Before 2000, y is negative and % can be negative; adding 7 brings the value back to 0 … 6.
    if (w < 0) w += 7;
    return w == 0 ? 7 : w;
}

bool IsCalendarDay(const CalendarDate& date) {
    return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= MonthLength(date.month, date.year);
}

bool ReadIsoDate(std::string_view text, CalendarDate& date) {
    // Requires exactly YYYY-MM-DD with digits only; "2024-02-30" is accepted here and rejected
    // only by IsCalendarDay.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    auto number = [&](size_t from, size_t count, int& value) {
        value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    CalendarDate read;
    if (!number(0, 4, read.year) || !number(5, 2, read.month) || !number(8, 2, read.day)) return false;
    // date is written only when all three fields read.
    date = read;
    return true;
}

CalendarDateTime LocalDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    const bool ok = localtime_s(&local, &now) == 0;
#else
    const bool ok = localtime_r(&now, &local) != nullptr;
#endif
    // When the local time cannot be read, a default-constructed CalendarDateTime is returned.
    if (!ok) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

CalendarDate TodayLocalDate() {
    const CalendarDateTime now = LocalDateTimeNow();
    return {now.year, now.month, now.day};
}

}  // namespace kt7
