#include "model/TimerRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetTimers(ProjectBlocks& project) {
    for (TimerParams& timer : project.timers) {
        timer = TimerParams{};  // texts and padding zero, so every new project has the same image
        timer.function = kTimerModeA;
        timer.retentive = 0;
        timer.timeUnit = kUnitTenths;
        timer.tA = 10;  // 1.0 s
        timer.tB = 0;
        timer.tAMin = 0;
        timer.tAMax = UnitMaximum(kUnitTenths);
        timer.tBMin = 0;
        timer.tBMax = UnitMaximum(kUnitTenths);
        timer.showLadderComment = 0;
    }
}

void ResetTimerTicks(ProjectBlocks& project) {
    for (TimerTickParams& tick : project.timerTicks) tick = TimerTickParams{};
}

}  // namespace kt7
