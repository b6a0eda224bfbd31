#pragma once
// Conversion of version 1.1 project files (25 760 bytes, 120 diagram lines, smaller tables).

#include <cstdint>
#include <vector>

#include "model/Project.h"

namespace kt7 {

constexpr int kVersion11Lines = 120;

// Converts the bytes of a version 1.1 file into `project`, which must hold a new project. Returns
// false (and leaves `project` new) when the magic, the checksum, the format id 11 or the second
// marker 1 do not match.
bool Convert_From_Ver1_1(Project& project, const std::vector<uint8_t>& file);

}  // namespace kt7
