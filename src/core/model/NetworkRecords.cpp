// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetNetwork(ProjectBlocks& project) { std::memset(&project.netInputs, 0, sizeof(project.netInputs)); }

}  // namespace kt7
