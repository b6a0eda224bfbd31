/*
 * Checks the run-time screen records a freshly constructed Project holds, read through
 * Blocks().runTimeScreens by screen and then zero-based sub-screen. It also checks the welcome
 * text of each edition, the LCD backlight settings and how many numbers each screen parameter kind
 * offers. Each case table is walked under SCOPED_TRACE, so a failing expectation names the screen,
 * sub-screen or edition it came from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/Project.h"
#include "model/RunTimeScreenRecords.h"

namespace kt7 {
namespace {

// Screen 0 sub-screen 1 carries the welcome lines. The first sub-screen of every other screen is
// active and carries its own number in both lines, while later sub-screens are inactive and blank.
// The cases 9 and 10 show that one- and two-digit numbers are written without padding.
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
        // Cases number sub-screens from 1 but storage counts from 0, hence c.sub - 1; sub 4
        // reaching index 3 requires at least four sub-screens per screen.
        const RunTimeSubScreen& record = project.Blocks().runTimeScreens[c.screen][c.sub - 1];
        EXPECT_EQ(record.active, c.active);
        EXPECT_EQ(record.line1.Get(), c.line1);
        EXPECT_EQ(record.line2.Get(), c.line2);
    }
}

// Walks every screen and sub-screen, screen 0 included, for the fields the first test leaves out;
// active and inactive records share these values.
TEST(RunTimeScreenDefaults, EverySubScreenHasTheCommonDefaults) {
    const Project project;
    for (int screen = 0; screen < kRunTimeScreenCount; ++screen) {
        for (int sub = 0; sub < kSubScreenCount; ++sub) {
            // sub + 1 keeps the trace in the same one-based numbering as the first test.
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

// Both halves of the flashing cycle default to 5, and the I/O states screen starts with its
// backlight on.
TEST(RunTimeScreenDefaults, BacklightSettings) {
    const Project project;
    const LcdBacklightSettings& settings = project.Blocks().lcdBacklight;
    EXPECT_EQ(settings.flashingOnTime, 5);
    EXPECT_EQ(settings.flashingOffTime, 5);
    EXPECT_EQ(settings.ioStatesBacklight, kIoBacklightOn);
}

// ScreenParameterNumberCount gives how many numbers a parameter kind offers. Kinds that take no
// number give 0, and values outside the known kinds, here 21 and -1, also give 0 rather than
// failing.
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
