// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetRunTimeScreens(ProjectBlocks& project) { std::memset(&project.runTimeScreens, 0, sizeof(project.runTimeScreens)); }

void ResetRunTimeScreenSettings(ProjectBlocks& project) { std::memset(&project.lcdBacklight, 0, sizeof(project.lcdBacklight)); }

}  // namespace kt7
