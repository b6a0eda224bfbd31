#pragma once
// The blocks of the project image by name, for reports (kt7 info) and for layout checks.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kt7 {

struct ProjectBlockInfo {
    const char* name;
    size_t offset;  // in the block image (file offset − 20)
    size_t recordSize;
    int recordCount;
    int32_t firstLayout;  // oldest file layout that carries the block (514, 515 or 516)
};

// Every table block of the project in file order (the diagram and single settings excluded).
std::span<const ProjectBlockInfo> TableBlocks();

}  // namespace kt7
