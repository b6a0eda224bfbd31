/*
 * Keeps the simulated clock in step with the clock track bars and derives the alarm contacts from
 * it. UpdateRTCCurrentValues copies the bars, computes the weekday and raises clockChanged. The
 * next ClockPassStep then recomputes every weekly and yearly alarm once, clears the flag and marks
 * the pass changed.
 */
#include "sim/SimulatedClock.h"

#include "sim/SimulationSteps.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {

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
