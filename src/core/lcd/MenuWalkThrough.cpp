#include "lcd/MenuWalkThrough.h"

#include "device/ProgramTables.h"

namespace kt7 {

std::vector<MenuWalkStep> MenuWalkThrough(const ProjectBlocks& blocks) {
    std::vector<MenuWalkStep> steps;
    for (int level = 1; level <= kMenuLevelCount; ++level) {
        if (blocks.menuPasswords[level - 1].passwordActive != 0)
            steps.push_back({level, 0, MenuPasswordPreview(blocks, level)});
        // The device image carries the lines before the first end mark; so does the walk.
        const int lines = MenuItemCount(blocks, level);
        for (int line = 1; line <= lines; ++line)
            steps.push_back({level, line, MenuLinePreview(blocks, level, line)});
    }
    return steps;
}

}  // namespace kt7
