// The LCD walk-through of a screen: the simulator's timing and LCD composition, frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/ScreenRules.h"
#include "model/Project.h"
#include "sim/ScreenWalkthrough.h"

namespace kt7 {
namespace {

// What the LCD shows for a stretch of time: consecutive frames that look alike taken together.
struct Shown {
    // One stretch of alike frames. tenths is its total length. The defaulted operator== compares
    // tenths too, so Play equalises tenths before comparing.
    std::string line1, line2;
    bool backlight;
    int subScreen, loop, tenths;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "[" << s.line1 << "|" << s.line2 << "] light " << s.backlight << " sub " << s.subScreen
               << " loop " << s.loop << " for " << s.tenths;
}

CalendarDateTime FixedClock() {
    return {2024, 3, 1, 7, 5, 9};
}

class ScreenWalkthroughTest : public ::testing::Test {
  protected:
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    RunTimeSubScreen& Sub(int screen, int sub) { return blocks.runTimeScreens[screen][sub - 1]; }

    // Plays the screen to its end (at most `limit` frames) and joins alike frames.
    std::vector<Shown> Play(int screen, int limit = 10000) {
        // Next returns an empty frame once the screen has ended. Before comparing, Play copies the
        // previous tenths into the new frame so that only content decides. A match adds the
        // frame's length to the stretch; otherwise the real length is restored and a new stretch
        // begins.
        ScreenWalkthrough walk(blocks, screen, &FixedClock);
        std::vector<Shown> shown;
        for (int n = 0; n < limit; ++n) {
            const auto frame = walk.Next();
            if (!frame) break;
            EXPECT_GE(frame->tenths, 1);
            EXPECT_LE(frame->tenths, 10);  // live values are read again every second
            EXPECT_EQ(frame->lcd.marked, 0u);
            Shown next{std::string(frame->lcd.Line(1)),
                       std::string(frame->lcd.Line(2)),
                       frame->backlightOn,
                       frame->subScreen,
                       frame->loop,
                       frame->tenths};
            if (!shown.empty()) {
                Shown& last = shown.back();
                next.tenths = last.tenths;
                if (next == last) {
                    last.tenths += frame->tenths;
                    continue;
                }
                next.tenths = frame->tenths;
            }
            shown.push_back(next);
        }
        return shown;
    }
};

int TotalTenths(const std::vector<Shown>& shown) {
    int total = 0;
    for (const Shown& s : shown) total += s.tenths;
    return total;
}

TEST_F(ScreenWalkthroughTest, TimedScreenCyclesItsSubScreensForItsLoopsWithTheFlashingBacklight) {
    // Sub-screen 1 lasts 20 tenths. Sub-screen 2 lasts 10 tenths, which the 3-on, 2-off flashing
    // splits into two lit-and-dark pairs. Two loops give 2 × (20 + 10) = 60 tenths, which must
    // equal ScreenTotalSeconds × 10.
    Sub(5, 1).line1.Set("Pump");
    Sub(5, 1).duration = 2;
    Sub(5, 1).loops = 2;
    Sub(5, 2).active = 1;
    Sub(5, 2).line1.Set("Alarm");
    Sub(5, 2).line2.Set("");
    Sub(5, 2).duration = 1;
    Sub(5, 2).backlight = kBacklightFlashing;
    blocks.lcdBacklight.flashingOnTime = 3;
    blocks.lcdBacklight.flashingOffTime = 2;
    const std::string blank(16, ' ');
    const std::string pump = "Pump" + std::string(12, ' '), alarm = "Alarm" + std::string(11, ' ');
    // Sub-screen 1's second line keeps its stored text, padded to 16 cells.
    const std::string second = "5. Screen" + std::string(7, ' ');
    std::vector<Shown> expected;
    for (int loop = 1; loop <= 2; ++loop) {
        expected.push_back({pump, second, true, 1, loop, 20});
        for (int half = 0; half < 2; ++half) {
            expected.push_back({alarm, blank, true, 2, loop, 3});
            expected.push_back({alarm, blank, false, 2, loop, 2});
        }
    }
    const std::vector<Shown> shown = Play(5);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(TotalTenths(shown), ScreenTotalSeconds(blocks, 5) * 10);
}

TEST_F(ScreenWalkthroughTest, WelcomeScreenRunsItsCycleOnceWhateverItsLoops) {
    // Loops 7 on the welcome screen are ignored, so it plays once. Sub-screen 1 keeps its stored
    // text and duration, then sub-screen 2 shows "Hello" for 20 tenths in loop 1.
    Sub(0, 2).active = 1;
    Sub(0, 2).line1.Set("Hello");
    Sub(0, 2).duration = 2;
    Sub(0, 1).loops = 7;
    const std::vector<Shown> shown = Play(kWelcomeScreen);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].line1,
              std::string(Sub(0, 1).line1.View()) + std::string(16 - Sub(0, 1).line1.View().size(), ' '));
    EXPECT_EQ(shown[0].tenths, Sub(0, 1).duration * 10);
    EXPECT_EQ(shown[1].line1, "Hello" + std::string(11, ' '));
    EXPECT_EQ(shown[1].tenths, 20);
    EXPECT_EQ(shown[1].loop, 1);
}

TEST_F(ScreenWalkthroughTest, LiveValuesStandWhereThePreviewHasItsPlaceholders) {
    // A date on row 1 at column 12 runs on into line 2, as on the device.
    Sub(3, 1).line1.Set("Date:");
    Sub(3, 1).line2.Set("");
    Sub(3, 1).parameterKind = kScreenParamDate;
    Sub(3, 1).parameterColumn = 12;
    Sub(3, 1).loops = 1;
    Sub(3, 1).duration = 1;
    const std::vector<Shown> shown = Play(3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].line1, "Date:      01/03");
    EXPECT_EQ(shown[0].line2, "/2024           ");
}

TEST_F(ScreenWalkthroughTest, DamagedTimingKeepsShowingAndOtherScreenNumbersShowNothing) {
    // Duration 0 never moves on and loops 0 never end: the device keeps the screen, frame by frame.
    Sub(7, 1).duration = 0;
    Sub(7, 1).loops = 0;
    Sub(7, 1).backlight = 99;
    Sub(7, 1).parameterKind = 77;
    Sub(7, 1).parameterRow = -3;
    const std::vector<Shown> shown = Play(7, 50);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].tenths, 500);
    EXPECT_FALSE(shown[0].backlight);
    // Screen numbers below 0 or at kRunTimeScreenCount produce no frame at all.
    for (int screen : {-1, kRunTimeScreenCount}) EXPECT_FALSE(ScreenWalkthrough(blocks, screen).Next());
}

}  // namespace
}  // namespace kt7
