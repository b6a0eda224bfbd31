/*
 * Checks the default-constructed Project's menu designer blocks. The menu line lists of levels 1
 * to 3 must hold placeholder texts, an end mark on every line, and a parameter at column 6, row 2.
 * The level password screens share one prompt, and only level 3 is active. As in the other
 * defaults test, values are read through ProjectBlocks and as bytes at fixed file offsets via
 * BodyOffset, and Initialize_All must restore both blocks after they are overwritten.
 * MenuParameterNumberCount is checked for every kind and for kinds just outside the range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lcd/MenuDesignerRecords.h"
#include "model/Project.h"

namespace kt7 {
namespace {

// These are file offsets. Line records are 100 bytes, 3200 per level, and password screens are 56
// bytes.
constexpr size_t kLinesFileOffset = 69249;
constexpr size_t kPasswordsFileOffset = 78849;

int32_t Int32AtFileOffset(const Project& project, size_t fileOffset) {
    int32_t value;
    std::memcpy(&value, project.Bytes() + BodyOffset(fileOffset), sizeof(value));
    return value;
}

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
    // Every line of every list carries the end mark, not just the sampled ones, so a new project's
    // menus are empty.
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

TEST(MenuDesignerDefaults, FieldsSitAtTheirFileOffsets) {
    const Project project;
    const uint8_t* body = project.Bytes();
    // Line k of level L starts at (L - 1) * 3200 + (k - 1) * 100 within the block.
    const size_t lastLine = kLinesFileOffset + 2 * 3200 + 31 * 100;
    EXPECT_EQ(body[BodyOffset(lastLine)], 1);       // end mark
    EXPECT_EQ(body[BodyOffset(lastLine + 1)], 14);  // "  Parameter 32"
    EXPECT_EQ(body[BodyOffset(lastLine + 18)], 2);  // "L3"
    EXPECT_EQ(body[BodyOffset(lastLine + 19)], 'L');
    EXPECT_EQ(Int32AtFileOffset(project, lastLine + 36), 6);  // column
    EXPECT_EQ(Int32AtFileOffset(project, lastLine + 40), 2);  // row
    EXPECT_EQ(Int32AtFileOffset(project, lastLine + 44), 0);  // kind
    EXPECT_EQ(Int32AtFileOffset(project, lastLine + 48), 1);  // number
    EXPECT_EQ(body[BodyOffset(kLinesFileOffset + 100)], 1);   // level 1, line 2 end mark

    const size_t level1 = kPasswordsFileOffset;
    // The level 3 screen starts at 78849 + 112 = 78961. Its line1 length is at +0 (16 characters),
    // its line2 length at +17, the column at +36, the active flag at +44, and the password length
    // and characters at +48 and +49.
    const size_t level3 = kPasswordsFileOffset + 2 * 56;
    EXPECT_EQ(body[BodyOffset(level1)], 16);
    EXPECT_EQ(body[BodyOffset(level1 + 1)], 0xDE);  // Ş
    EXPECT_EQ(body[BodyOffset(level1 + 17)], 3);    // "L1:"
    EXPECT_EQ(Int32AtFileOffset(project, level1 + 36), 7);
    EXPECT_EQ(Int32AtFileOffset(project, level1 + 44), 0);
    EXPECT_EQ(Int32AtFileOffset(project, level3 + 44), 1);
    EXPECT_EQ(body[BodyOffset(level3 + 48)], 4);
    EXPECT_EQ(std::memcmp(body + BodyOffset(level3 + 49), "7294", 4), 0);
}

TEST(MenuDesignerDefaults, NewProjectOverwritesEveryFieldOfEditedBlocks) {
    const Project fresh;
    Project edited;
    ProjectBlocks& blocks = edited.Blocks();
    std::memset(&blocks.menuLines, 0xA5, sizeof(blocks.menuLines));
    std::memset(&blocks.menuPasswords, 0xA5, sizeof(blocks.menuPasswords));
    Initialize_All(edited);
    // The test compares against a fresh Project, so it holds whatever the defaults are.
    EXPECT_EQ(std::memcmp(&blocks.menuLines, &fresh.Blocks().menuLines, sizeof(blocks.menuLines)), 0);
    EXPECT_EQ(std::memcmp(&blocks.menuPasswords, &fresh.Blocks().menuPasswords, sizeof(blocks.menuPasswords)),
              0);
}

TEST(MenuDesignerDefaults, ParameterNumberRanges) {
    const int expected[kMenuParameterKindCount] = {32, 32, 32, 32, 48, 48, 16, 16, 4, 2, 4, 4};
    for (int kind = 0; kind < kMenuParameterKindCount; ++kind) {
        EXPECT_EQ(MenuParameterNumberCount(kind), expected[kind]) << "kind " << kind;
    }
    // A kind below 0 or at kMenuParameterKindCount must give a count of 0, not read past the
    // table.
    EXPECT_EQ(MenuParameterNumberCount(-1), 0);
    EXPECT_EQ(MenuParameterNumberCount(kMenuParameterKindCount), 0);
}

}  // namespace
}  // namespace kt7
