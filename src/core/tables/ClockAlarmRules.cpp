/*
 * Evaluates weekly and yearly clock alarms and checks the edits of both alarm tables. The weekly
 * state places each enabled ON and OFF event on a minute of the week and compares the most recent
 * of each kind, as seen from now. The yearly state compares dates packed into one number, and any
 * part the record leaves at zero is zeroed in the current date too. The date lists are built once
 * into function-local statics whose texts live in a static deque, and DatePartText and SetDatePart
 * check stored values against those same lists.
 */
#include "tables/ClockAlarmRules.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace kt7 {

namespace {

constexpr int64_t kMinutesPerWeek = int64_t{kWeekdayCount} * kMinutesPerDay;

// How recently an event at minute-of-week t last occurred, seen from minute e: the larger, the
// more recent (an event at the current minute is the most recent of all).
int64_t Recency(int64_t t, int64_t e) {
    // An event not later than e gets t + W − 1 − e, where W is the minutes per week; a later one
    // counts as last week's and gets t − e. With e = 100: t = 100 gives 10079, the largest; t = 50
    // gives 10029; t = 150 gives only 50.
    return e < t ? t - e : t + (kMinutesPerWeek - 1) - e;
}

constexpr int kLastYearItem = 91;  // 2099

// "---" and the numbers first … last, each written as `number % modulus`.
std::vector<BilingualText> NumberItems(int first, int last, int modulus) {
    // Only DatePartItems calls this, once per list, so the deque gains each list's texts once; the
    // returned items keep c_str pointers into it.
    static std::deque<std::string> texts;  // owns the item texts for the program's lifetime; never moves them
    std::vector<BilingualText> items = {{"---", "---"}};
    for (int number = first; number <= last; ++number) {
        texts.push_back(std::to_string(number % modulus));
        items.push_back({texts.back().c_str(), texts.back().c_str()});
    }
    return items;
}

}  // namespace

bool WeeklyAlarmState(const WeeklyAlarmChannel (&channels)[kAlarmChannelCount], int day, int minute) {
    // Times are used as stored: no index depends on them, so any file value is safe.
    const int64_t now = int64_t{day - 1} * kMinutesPerDay + minute;
    int64_t latestOn = -1, latestOff = -1;
    bool anyOn = false, anyOff = false;
    for (int weekday = 1; weekday <= kWeekdayCount; ++weekday) {
        const int64_t dayStart = int64_t{weekday - 1} * kMinutesPerDay;
        for (const WeeklyAlarmChannel& channel : channels) {
            if (channel.weekdays[weekday - 1] != 1) continue;
            if (channel.on == 1) {
                anyOn = true;
                const int64_t recency = Recency(dayStart + channel.onTime, now);
                if (recency > latestOn) latestOn = recency;
            }
            if (channel.off == 1) {
                anyOff = true;
                const int64_t recency = Recency(dayStart + channel.offTime, now);
                if (recency > latestOff) latestOff = recency;
            }
        }
    }
    if (!anyOff) return anyOn;
    // The comparison is strict, so equal recencies (an ON and an OFF at the same minute) give OFF.
    return latestOn > latestOff;
}

bool WeeklyAlarmState(const ProjectBlocks& project, int n, int day, int minute) {
    if (n < 1 || n > kAlarmCount) return false;
    return WeeklyAlarmState(project.weeklyAlarms[n - 1], day, minute);
}

bool YearlyAlarmState(const YearlyAlarmRecord& record, int yearIndex, int month, int day) {
    auto date = [](int64_t year, int64_t month, int64_t day) { return year * 10000 + month * 100 + day; };
    auto now = [&](int32_t yearField, int32_t monthField, int32_t dayField) {
        // A zero part in the record also zeroes that part of the current date, so it never decides
        // the comparison: an ON date with month 0 matches in every month.
        return date(yearField != 0 ? yearIndex : 0, monthField != 0 ? month : 0, dayField != 0 ? day : 0);
    };
    const int64_t onDate = date(record.onYear, record.onMonth, record.onDay);
    const int64_t offDate = date(record.offYear, record.offMonth, record.offDay);
    bool state = onDate != 0 && now(record.onYear, record.onMonth, record.onDay) >= onDate;
    // This is checked after the ON test so it overrides it; the strict > keeps the OFF date itself
    // ON.
    if (offDate != 0 && now(record.offYear, record.offMonth, record.offDay) > offDate) state = false;
    return state;
}

bool YearlyAlarmState(const ProjectBlocks& project, int n, int yearIndex, int month, int day) {
    if (n < 1 || n > kAlarmCount) return false;
    return YearlyAlarmState(project.yearlyAlarms[n - 1][0], yearIndex, month, day);
}

std::string AlarmTimeText(int32_t minutes) {
    if (minutes < 0 || minutes >= kMinutesPerDay) return std::to_string(minutes);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

bool AlarmTimeInUse(const WeeklyAlarmChannel& channel, AlarmSwitch which) {
    return (which == AlarmSwitch::On ? channel.on : channel.off) == 1;
}

bool AlarmWeekdaysInUse(const WeeklyAlarmChannel& channel) {
    return channel.on == 1 || channel.off == 1;
}

TableEdit SetAlarmTime(WeeklyAlarmChannel& channel, AlarmSwitch which, std::string_view typed) {
    const bool on = which == AlarmSwitch::On;
    // This is checked before parsing, so typing into an unused time is ignored with no refusal
    // message.
    if (!AlarmTimeInUse(channel, which)) return TableEdit::Ignored();
    const auto entered = ReadEnteredNumber(typed, kAlarmTimeMask);
    // The entry is taken as HHMM: 730 gives 7 × 60 + 30 = 450 minutes. 1260 is refused for its
    // minutes, and 2400 because 1440 passes the end of the day.
    if (!entered || *entered % 100 > 59 || *entered / 100 * 60 + *entered % 100 >= kMinutesPerDay)
        return TableEdit::Refused(MessageText::Of(MessageId::WrongTimeValue));
    (on ? channel.onTime : channel.offTime) = static_cast<int32_t>(*entered / 100 * 60 + *entered % 100);
    return TableEdit::Stored();
}

TableEdit SetAlarmWeekday(WeeklyAlarmChannel& channel, int weekday, bool on) {
    if (weekday < 1 || weekday > kWeekdayCount || !AlarmWeekdaysInUse(channel)) return TableEdit::Ignored();
    channel.weekdays[weekday - 1] = on ? 1 : 0;
    return TableEdit::Stored();
}

std::span<const BilingualText> DatePartItems(DatePart part) {
    static const std::vector<BilingualText> days = NumberItems(1, 31, 100);
    static const std::vector<BilingualText> months = NumberItems(1, 12, 100);
    static const std::vector<BilingualText> years =
        NumberItems(kYearlyAlarmBaseYear + 1, kYearlyAlarmBaseYear + kLastYearItem, 100);
    switch (part) {
        case DatePart::Day:
            return days;
        case DatePart::Month:
            return months;
        case DatePart::Year:
            break;
    }
    return years;
}

std::string DatePartText(DatePart part, int32_t stored) {
    const std::span<const BilingualText> items = DatePartItems(part);
    if (stored >= 0 && static_cast<size_t>(stored) < items.size())
        return items[static_cast<size_t>(stored)].english;
    // Two digits would pass for a year in range.
    if (part == DatePart::Year) return std::to_string(int64_t{kYearlyAlarmBaseYear} + stored);
    return std::to_string(stored);
}

TableEdit SetDatePart(int32_t& field, DatePart part, int item) {
    if (item < 0 || static_cast<size_t>(item) >= DatePartItems(part).size()) return TableEdit::Ignored();
    field = item;
    return TableEdit::Stored();
}

}  // namespace kt7
