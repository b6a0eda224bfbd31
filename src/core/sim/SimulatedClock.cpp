#include "sim/SimulatedClock.h"

#include "sim/SimulationSteps.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {

int MonthLength(int month, int year) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    if (month == 2 && year % 4 == 0) return 29;
    return kLengths[month - 1];
}

int Weekday(int day, int month, int year) {
    static constexpr int kMonthTable[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    if (month < 1 || month > 12) month = 1;
    int t = kMonthTable[month - 1];
    if (year % 4 == 0 && month <= 2) t = month == 1 ? 6 : 2;
    const int y = year - 2000;
    int w = (t + y + 6 + y / 4 + day) % 7;
    if (w < 0) w += 7;
    return w == 0 ? 7 : w;
}

void UpdateRTCCurrentValues(SimulationImage& image) {
    SimulatedClock& clock = image.clock;
    const TrackBarPositions& bars = image.trackBars;
    clock.day = bars.day;
    clock.month = bars.month;
    clock.year = bars.year;
    clock.minuteOfDay = bars.minuteOfDay;
    clock.weekday = Weekday(clock.day, clock.month, clock.year);
    clock.clockChanged = 1;
}

namespace sim {

void ClockPassStep(SimulationImage& image, const ProjectBlocks& project) {
    SimulatedClock& clock = image.clock;
    if (!clock.clockChanged) return;
    clock.clockChanged = 0;
    image.changeFlag = 1;
    for (int n = 1; n <= kAlarmCount; ++n) {
        clock.weeklyAlarms[n - 1] = WeeklyAlarmState(project, n, clock.weekday, clock.minuteOfDay);
        clock.yearlyAlarms[n - 1] =
            YearlyAlarmState(project, n, clock.year - kYearlyAlarmBaseYear, clock.month, clock.day);
    }
}

}  // namespace sim
}  // namespace kt7
