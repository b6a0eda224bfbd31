// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetCounterComparators(ProjectBlocks& project) { std::memset(&project.counterComparators, 0, sizeof(project.counterComparators)); }

}  // namespace kt7
