// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetCounters(ProjectBlocks& project) { std::memset(&project.counters, 0, sizeof(project.counters)); }

void ResetFastCounters(ProjectBlocks& project) { std::memset(&project.fastCounters, 0, sizeof(project.fastCounters)); }

}  // namespace kt7
