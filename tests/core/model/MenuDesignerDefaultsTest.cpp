/*
 * Checks the menu-designer defaults that a new Project starts with: sampled lines of the three
 * 32-line levels, the three password screens, and the count of parameter numbers for each
 * parameter kind. The loops take one-based level and line numbers and subtract one for the array
 * index. SCOPED_TRACE tags each failure with its case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/MenuDesignerRecords.h"
#include "model/Project.h"

namespace kt7 {
namespace {

TEST(MenuDesignerDefaults, EveryListIsEmptyWithPlaceholderLines) {
    const Project project;
    struct Case {
        int level, line;
        std::string line1, line2;
    };
    for (const Case& c : {Case{1, 1, "  Parameter 1", "L1"}, Case{1, 32, "  Parameter 32", "L1"},
                          Case{2, 17, "  Parameter 17", "L2"}, Case{3, 1, "  Parameter 1", "L3"},
                          Case{3, 32, "  Parameter 32", "L3"}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " line " << c.line);
        const MenuLine& line = project.Blocks().menuLines[c.level - 1][c.line - 1];
        EXPECT_EQ(line.endMark, kMenuLineEndMark);
        EXPECT_EQ(line.line1.Get(), c.line1);
        EXPECT_EQ(line.line2.Get(), c.line2);
        EXPECT_EQ(line.parameterColumn, 6);
        EXPECT_EQ(line.parameterRow, 2);
        EXPECT_EQ(line.parameterKind, kMenuParamTimerA);
        EXPECT_EQ(line.parameterNumber, 1);
        EXPECT_TRUE(line.comment.Empty());
    }
    // Beyond the sampled lines, every line of every level must carry the end mark.
    for (const auto& list : project.Blocks().menuLines) {
        for (const MenuLine& line : list) EXPECT_EQ(line.endMark, kMenuLineEndMark);
    }
}

TEST(MenuDesignerDefaults, OnlyLevelThreeAsksForItsPassword) {
    const Project project;
    const std::string prompt =
        "\xDE"
        "ifre / Password";  // code page 1254
    struct Case {
        int level;
        std::string line2;
        int32_t active;
    };
    // All three screens share the prompt, position and password; only passwordActive differs, and
    // it is 1 only for level 3.
    for (const Case& c : {Case{1, "L1:", 0}, Case{2, "L2:", 0}, Case{3, "L3:", 1}}) {
        SCOPED_TRACE(c.level);
        const MenuPasswordScreen& screen = project.Blocks().menuPasswords[c.level - 1];
        EXPECT_EQ(screen.line1.Get(), prompt);
        EXPECT_EQ(screen.line2.Get(), c.line2);
        EXPECT_EQ(screen.passwordColumn, 7);
        EXPECT_EQ(screen.passwordRow, 2);
        EXPECT_EQ(screen.passwordActive, c.active);
        EXPECT_EQ(screen.password.Get(), "7294");
    }
}

TEST(MenuDesignerDefaults, ParameterNumberRanges) {
    // One expected count per kind, indexed from 0 to kMenuParameterKindCount - 1.
    const int expected[kMenuParameterKindCount] = {32, 32, 32, 32, 48, 48, 16, 16, 4, 2, 4, 4};
    for (int kind = 0; kind < kMenuParameterKindCount; ++kind) {
        EXPECT_EQ(MenuParameterNumberCount(kind), expected[kind]) << "kind " << kind;
    }
    // A kind just below or just past the valid range gives a count of 0.
    EXPECT_EQ(MenuParameterNumberCount(-1), 0);
    EXPECT_EQ(MenuParameterNumberCount(kMenuParameterKindCount), 0);
}

}  // namespace
}  // namespace kt7
