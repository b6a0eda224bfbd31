/*
 * Checks the run-time screen records and LCD backlight settings that a new Project starts with:
 * the default texts and flags per screen and sub-screen, the values every sub-screen shares, the
 * welcome lines of each edition, and where fields sit in the saved bytes. Screens are indexed from
 * 0, with screen 0 the welcome screen, and sub-screens from 1. It also checks that Initialize_All
 * rewrites every byte of both blocks, and how many parameter numbers each screen parameter kind
 * offers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lcd/RunTimeScreenRecords.h"
#include "model/Project.h"

namespace kt7 {
namespace {

// File offsets of the screen block and the backlight settings block; BodyOffset maps a file offset
// to an index into Bytes().
constexpr size_t kScreensFileOffset = 50757;
constexpr size_t kSettingsFileOffset = 69237;

// memcpy reads the four bytes at any alignment and in host byte order, without an aliasing cast.
int32_t Int32AtFileOffset(const Project& project, size_t fileOffset) {
    int32_t value;
    std::memcpy(&value, project.Bytes() + BodyOffset(fileOffset), sizeof(value));
    return value;
}

// By default only the first sub-screen of each screen is active, with a screen-numbered name in
// both lines. Later sub-screens are inactive and blank.
TEST(RunTimeScreenDefaults, FirstSubScreenIsActiveAndNamedAfterItsScreen) {
    const Project project;
    struct Case {
        int screen, sub;
        int32_t active;
        std::string line1, line2;
    };
    for (const Case& c : {
             Case{0, 1, 1, "   ZEVO - KT7", "www.zevo.com.tr"},
             Case{0, 2, 0, "", ""},
             Case{1, 1, 1, "1. Ekran", "1. Screen"},
             Case{9, 1, 1, "9. Ekran", "9. Screen"},
             Case{10, 1, 1, "10. Ekran", "10. Screen"},
             Case{32, 1, 1, "32. Ekran", "32. Screen"},
             Case{32, 3, 0, "", ""},
             Case{32, 4, 0, "", ""},
         }) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " sub " << c.sub);
        // The screen index is used as given, while sub counts from 1.
        const RunTimeSubScreen& record = project.Blocks().runTimeScreens[c.screen][c.sub - 1];
        EXPECT_EQ(record.active, c.active);
        EXPECT_EQ(record.line1.Get(), c.line1);
        EXPECT_EQ(record.line2.Get(), c.line2);
    }
}

TEST(RunTimeScreenDefaults, EverySubScreenHasTheCommonDefaults) {
    const Project project;
    // The loop covers the welcome screen 0 too.
    for (int screen = 0; screen < kRunTimeScreenCount; ++screen) {
        for (int sub = 0; sub < kSubScreenCount; ++sub) {
            SCOPED_TRACE(testing::Message() << "screen " << screen << " sub " << sub + 1);
            const RunTimeSubScreen& record = project.Blocks().runTimeScreens[screen][sub];
            EXPECT_EQ(record.parameterColumn, 12);
            EXPECT_EQ(record.parameterRow, 1);
            EXPECT_EQ(record.duration, 3);
            EXPECT_EQ(record.backlight, kBacklightOn);
            EXPECT_EQ(record.parameterKind, kScreenParamNone);
            EXPECT_EQ(record.parameterNumber, 1);
            EXPECT_EQ(record.loops, 10);
            EXPECT_EQ(record.showLadderComment, 0);
            EXPECT_TRUE(record.ladderComment.Empty());
            EXPECT_TRUE(record.comment.Empty());
        }
    }
}

TEST(RunTimeScreenDefaults, WelcomeTextsOfEveryEditionFitTheDisplay) {
    struct Case {
        int edition;
        std::string line1;
        size_t line2Length;
        bool line2StartsWithBlank;
    };
    for (const Case& c : {Case{1, "   ZEVO - KT7", 15, false}, Case{2, "     PELAR", 14, true},
                          Case{3, "     TOLVI", 16, false}}) {
        SCOPED_TRACE(c.edition);
        const WelcomeScreenLines lines = DefaultWelcomeScreenLines(c.edition);
        EXPECT_EQ(lines.line1, c.line1);
        EXPECT_EQ(lines.line2.size(), c.line2Length);
        EXPECT_EQ(lines.line2.front() == ' ', c.line2StartsWithBlank);
    }
}

TEST(RunTimeScreenDefaults, BacklightSettings) {
    const Project project;
    const LcdBacklightSettings& settings = project.Blocks().lcdBacklight;
    EXPECT_EQ(settings.flashingOnTime, 5);
    EXPECT_EQ(settings.flashingOffTime, 5);
    EXPECT_EQ(settings.ioStatesBacklight, kIoBacklightOn);
}

TEST(RunTimeScreenDefaults, FieldsSitAtTheirFileOffsets) {
    const Project project;
    const uint8_t* body = project.Bytes();
    // Screen s, sub-screen k starts at s * 560 + (k - 1) * 140 within the block.
    const size_t screen32 = kScreensFileOffset + 32 * 560;
    EXPECT_EQ(Int32AtFileOffset(project, screen32), 1);  // active
    // Texts are stored with their length first: 9 and 10 are the lengths of "32. Ekran" and "32.
    // Screen". The first character '3' follows the second length byte at +22.
    EXPECT_EQ(body[BodyOffset(screen32 + 4)], 9);        // "32. Ekran"
    EXPECT_EQ(body[BodyOffset(screen32 + 21)], 10);      // "32. Screen"
    EXPECT_EQ(body[BodyOffset(screen32 + 22)], '3');
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 40), 12);            // column
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 48), 3);             // duration
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 60), 1);             // parameter number
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 64), 10);            // loops
    // Sub-screen 4 starts 3 * 140 = 420 bytes into screen 32.
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 3 * 140), 0);        // sub-screen 4 inactive
    EXPECT_EQ(Int32AtFileOffset(project, screen32 + 3 * 140 + 52), 1);   // its backlight
    EXPECT_EQ(Int32AtFileOffset(project, kScreensFileOffset + 140), 0);  // screen 0, sub 2
    EXPECT_EQ(body[BodyOffset(kScreensFileOffset + 4)], 13);             // welcome line 1 length
    // The settings block holds the flashing on time, the flashing off time and the I/O states
    // backlight, in that order.
    EXPECT_EQ(Int32AtFileOffset(project, kSettingsFileOffset), 5);
    EXPECT_EQ(Int32AtFileOffset(project, kSettingsFileOffset + 4), 5);
    EXPECT_EQ(Int32AtFileOffset(project, kSettingsFileOffset + 8), 1);
}

// Both blocks are filled with a byte pattern before Initialize_All, and the raw bytes are then
// compared with a fresh project. This shows that every byte within the blocks' size, padding and
// unused text tails included, is rewritten.
TEST(RunTimeScreenDefaults, NewProjectOverwritesEveryFieldOfEditedBlocks) {
    const Project fresh;
    Project edited;
    ProjectBlocks& blocks = edited.Blocks();
    std::memset(&blocks.runTimeScreens, 0xA5, sizeof(blocks.runTimeScreens));
    std::memset(&blocks.lcdBacklight, 0xA5, sizeof(blocks.lcdBacklight));
    Initialize_All(edited);
    EXPECT_EQ(
        std::memcmp(&blocks.runTimeScreens, &fresh.Blocks().runTimeScreens, sizeof(blocks.runTimeScreens)),
        0);
    EXPECT_EQ(std::memcmp(&blocks.lcdBacklight, &fresh.Blocks().lcdBacklight, sizeof(blocks.lcdBacklight)),
              0);
}

// Kinds without numbers, such as none, the SmA timer and the date, give 0, and so do kinds outside
// the table, such as 21 and -1.
TEST(RunTimeScreenDefaults, ParameterNumberRanges) {
    struct Case {
        int32_t kind;
        int count;
    };
    for (const Case& c :
         {Case{kScreenParamNone, 0}, Case{kScreenParamTimer, 32}, Case{kScreenParamCntCmpPreset, 32},
          Case{kScreenParamSmATimer, 0}, Case{kScreenParamSmBTimerSetMinusTimer, 0},
          Case{kScreenParamPtcReading, 2}, Case{kScreenParamAnInReading, 4},
          Case{kScreenParamAnCmpPreset, 16}, Case{kScreenParamDate, 0}, Case{21, 0}, Case{-1, 0}}) {
        EXPECT_EQ(ScreenParameterNumberCount(c.kind), c.count) << "kind " << c.kind;
    }
}

}  // namespace
}  // namespace kt7
