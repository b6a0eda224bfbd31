// Placeholder defaults (all zero); replaced by the table's real defaults.
#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetAnalogInputs(ProjectBlocks& project) { std::memset(&project.analogInputs, 0, sizeof(project.analogInputs)); }

void ResetAnalogComparators(ProjectBlocks& project) { std::memset(&project.analogComparators, 0, sizeof(project.analogComparators)); }

}  // namespace kt7
