// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetMenuDesigner(ProjectBlocks& project) { std::memset(&project.menuLines, 0, sizeof(project.menuLines)); }

}  // namespace kt7
