// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetStateMachines(ProjectBlocks& project) { std::memset(&project.stateMachines, 0, sizeof(project.stateMachines)); }

}  // namespace kt7
