// The menu walk-through: password screens of the levels that ask for one, then each level's lines up
// to its first end mark.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lcd/MenuWalkThrough.h"
#include "model/Project.h"

namespace kt7 {
namespace {

std::vector<std::pair<int, int>> Steps(const ProjectBlocks& blocks) {
    std::vector<std::pair<int, int>> steps;
    for (const MenuWalkStep& step : MenuWalkThrough(blocks)) steps.emplace_back(step.level, step.line);
    return steps;
}

TEST(MenuWalkThroughTest, ANewProjectShowsOnlyTheLevelThreePassword) {
    Project project;
    const std::vector<MenuWalkStep> steps = MenuWalkThrough(project.Blocks());
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].level, 3);
    EXPECT_EQ(steps[0].line, 0);
    EXPECT_EQ(std::string(steps[0].preview.Line(2)), "L3:   ####      ");
}

TEST(MenuWalkThroughTest, LevelsInOrderLinesUpToTheFirstEndMark) {
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    blocks.menuPasswords[0].passwordActive = 1;
    // Level 2: lines 1 and 2, then the end mark; line 4 after it never shows.
    for (int line : {1, 2, 4}) blocks.menuLines[1][line - 1].endMark = kMenuLineInMenu;
    blocks.menuLines[1][1].line1.Set("Fill time");
    // Level 3: all 32 lines.
    for (MenuLine& line : blocks.menuLines[2]) line.endMark = kMenuLineInMenu;

    std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 1}, {2, 2}, {3, 0}};
    for (int line = 1; line <= kMenuLineCount; ++line) expected.emplace_back(3, line);
    EXPECT_EQ(Steps(blocks), expected);

    const MenuWalkStep second = MenuWalkThrough(blocks)[2];
    EXPECT_EQ(std::string(second.preview.Line(1)), "Fill time       ");
    EXPECT_EQ(second.preview.marked, MenuLinePreview(blocks, 2, 2).marked);
    EXPECT_NE(second.preview.marked, 0u);
}

}  // namespace
}  // namespace kt7
