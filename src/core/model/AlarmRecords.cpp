// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetClockAlarms(ProjectBlocks& project) {
    std::memset(&project.weeklyAlarms, 0, sizeof(project.weeklyAlarms));
    std::memset(&project.yearlyAlarms, 0, sizeof(project.yearlyAlarms));
}

}  // namespace kt7
