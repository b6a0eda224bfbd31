#include "tables/ClockAlarmRules.h"

namespace kt7 {

namespace {

constexpr int64_t kMinutesPerWeek = int64_t{kWeekdayCount} * kMinutesPerDay;

// How recently an event at minute-of-week t last occurred, seen from minute e: the larger, the
// more recent (an event at the current minute is the most recent of all).
int64_t Recency(int64_t t, int64_t e) {
    return e < t ? t - e : t + (kMinutesPerWeek - 1) - e;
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
    return latestOn > latestOff;
}

bool WeeklyAlarmState(const ProjectBlocks& project, int n, int day, int minute) {
    if (n < 1 || n > kAlarmCount) return false;
    return WeeklyAlarmState(project.weeklyAlarms[n - 1], day, minute);
}

bool YearlyAlarmState(const YearlyAlarmRecord& record, int yearIndex, int month, int day) {
    auto date = [](int64_t year, int64_t month, int64_t day) { return year * 10000 + month * 100 + day; };
    auto now = [&](int32_t yearField, int32_t monthField, int32_t dayField) {
        return date(yearField != 0 ? yearIndex : 0, monthField != 0 ? month : 0, dayField != 0 ? day : 0);
    };
    const int64_t onDate = date(record.onYear, record.onMonth, record.onDay);
    const int64_t offDate = date(record.offYear, record.offMonth, record.offDay);
    bool state = onDate != 0 && now(record.onYear, record.onMonth, record.onDay) >= onDate;
    if (offDate != 0 && now(record.offYear, record.offMonth, record.offDay) > offDate) state = false;
    return state;
}

bool YearlyAlarmState(const ProjectBlocks& project, int n, int yearIndex, int month, int day) {
    if (n < 1 || n > kAlarmCount) return false;
    return YearlyAlarmState(project.yearlyAlarms[n - 1][0], yearIndex, month, day);
}

}  // namespace kt7
