// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetTimers(ProjectBlocks& project) { std::memset(&project.timers, 0, sizeof(project.timers)); }

void ResetTimerTicks(ProjectBlocks& project) { std::memset(&project.timerTicks, 0, sizeof(project.timerTicks)); }

}  // namespace kt7
