// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetLcdMenuSettingsItems(ProjectBlocks& project) { std::memset(&project.menuSetItems, 0, sizeof(project.menuSetItems)); }

void ResetLcdMenuSettingsPasswords(ProjectBlocks& project) { std::memset(&project.menuCodeFlag, 0, sizeof(project.menuCodeFlag)); }

}  // namespace kt7
