#include "model/AlarmRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

// A new project has no switching times and no notes: both blocks are all zero, including the
// unused yearly records.
void ResetClockAlarms(ProjectBlocks& project) {
    for (auto& alarm : project.weeklyAlarms) {
        for (WeeklyAlarmChannel& channel : alarm) channel = WeeklyAlarmChannel{};
    }
    for (auto& alarm : project.yearlyAlarms) {
        for (YearlyAlarmRecord& record : alarm) record = YearlyAlarmRecord{};
    }
}

}  // namespace kt7
