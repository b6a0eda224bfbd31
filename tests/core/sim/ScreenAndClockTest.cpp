// Run-time screens, the LCD, its backlight and the simulated clock with the alarm contacts.

#include <string>

#include "core/sim/SimTestSupport.h"
#include "lang/Messages.h"
#include "model/RunTimeScreenRecords.h"
#include "model/TimerRecords.h"
#include "sim/LcdComposer.h"
#include "sim/PanelView.h"
#include "sim/SimulatedClock.h"

namespace kt7::test {
namespace {

// SetUp cuts the welcome screen to one second, so it ends after 10 ticks. Tests that want a longer
// welcome screen overwrite this setting themselves.
class ScreenTest : public SimTest {
  protected:
    void SetUp() override {
        // A one-second welcome screen, so the tests start from the I/O states screen quickly.
        Blocks().runTimeScreens[0][0].duration = 1;
    }
    // Sub-screens are numbered from 1 but stored from index 0. Screen index 0 is the welcome
    // screen.
    RunTimeSubScreen& Sub(int screen, int sub) { return Blocks().runTimeScreens[screen][sub - 1]; }
    // Start and wait until the welcome screen has ended (10 ticks).
    void StartPastWelcome() {
        Start();
        Ticks(10);
        ASSERT_EQ(image.display.displayedScreen, kIoStatesScreen);
    }
    int32_t Shown() const { return image.display.displayedScreen; }
    std::string Lcd() const { return LcdTextUtf8(image); }
};

TEST_F(ScreenTest, WelcomeScreenRunsOnceThenTheIoStatesScreen) {
    // A 3-second welcome screen lasts 30 ticks: after 29 it is still shown, and the 30th tick
    // switches to the I/O states screen.
    Blocks().runTimeScreens[0][0].duration = 3;
    Start();
    EXPECT_EQ(Shown(), kWelcomeScreen);
    EXPECT_EQ(Lcd(), "   ZEVO - KT7   |www.zevo.com.tr ");
    Ticks(29);
    EXPECT_EQ(Shown(), kWelcomeScreen);
    Ticks(1);
    EXPECT_EQ(Shown(), kIoStatesScreen);
}

TEST_F(ScreenTest, WelcomeScreenHoldsBackRunTimeScreens) {
    // The screen coil is powered during the welcome screen but held back. Screen 4 appears on the
    // very tick that ends the welcome screen, 10 ticks after Start.
    Line(1, {C(kDIn, 1)}, Coil(kScr, 4));
    Start();
    Press(1);
    Ticks(9);
    EXPECT_EQ(Shown(), kWelcomeScreen);
    Ticks(1);
    EXPECT_EQ(Shown(), 4);
}

TEST_F(ScreenTest, IoStatesScreenShowsInputsOutputsAndTheBlinkingAsterisk) {
    Line(1, {C(kDIn, 1)}, Coil(kDQ, 10));
    StartPastWelcome();
    Press(1);
    const std::string text(image.display.text, kLcdCellCount);
    EXPECT_EQ(text.substr(0, 15), "IX0000000000000");
    EXPECT_EQ(text.substr(16, 15), "Q000000000X run");
    const bool firstHalf = image.display.secondDivider > 5;
    EXPECT_EQ(text[firstHalf ? 31 : 15], '*');
    EXPECT_EQ(text[firstHalf ? 15 : 31], ' ');
    Ticks(5);
    const std::string later(image.display.text, kLcdCellCount);
    EXPECT_EQ(later[firstHalf ? 15 : 31], '*');
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).lcdCaption,
              MessageString(MessageId::IoStatesScreen, Language::English));
}

TEST_F(ScreenTest, IoStatesBacklightSettings) {
    Line(1, {C(kDIn, 1)}, Coil(kAux, 48));
    // With this setting the backlight follows Aux48, switching in the same step as the press,
    // before any tick.
    Blocks().lcdBacklight.ioStatesBacklight = kIoBacklightAux48;
    StartPastWelcome();
    EXPECT_EQ(image.display.backlightOn, 0);
    Press(1);
    EXPECT_EQ(image.display.backlightOn, 1);
    EXPECT_EQ(image.display.changedCells, 0xFFFFFFFFu);  // a backlight change repaints every cell
    Ticks(1);
    EXPECT_NE(image.display.changedCells, 0xFFFFFFFFu);
}

TEST_F(ScreenTest, PlainCoilScreenShowsWhilePoweredAndHighestNumberWins) {
    // A plain coil shows its screen only while powered, starting at the next tick, and the highest
    // active number wins. The variant 2 coil keeps screen 7 after DIn2 is released, and the
    // variant 3 coil on DIn3 takes it away, so screen 3 shows again.
    Line(1, {C(kDIn, 1)}, Coil(kScr, 3));
    Line(2, {C(kDIn, 2)}, Coil(kScr, 7, 2));
    Line(3, {C(kDIn, 3)}, Coil(kScr, 7, 3));
    StartPastWelcome();
    Press(1);
    EXPECT_EQ(Shown(), kIoStatesScreen);  // the display follows at the next tick
    Ticks(1);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Lcd(), "3. Ekran        |3. Screen       ");
    Press(2);
    Release(2);
    Ticks(1);
    EXPECT_EQ(Shown(), 7);
    Press(3);
    Ticks(1);
    EXPECT_EQ(Shown(), 3);
    Release(1);
    Ticks(1);
    EXPECT_EQ(Shown(), kIoStatesScreen);
}

TEST_F(ScreenTest, TimedScreenRunsItsLoopsWhateverTheCoil) {
    Line(1, {C(kDIn, 1)}, Coil(kScr, 3, 1));
    Line(2, {C(kDIn, 2)}, Coil(kScr, 3, 3));
    // Sub-screen 1 lasts 3 s and sub-screen 2 lasts 2 s, and two loops make 10 s, that is 100
    // ticks. Trace: 1 tick to appear, 29 more to reach sub-screen 2, 69 more still on screen 3,
    // and the 100th tick returns to the I/O states screen.
    Sub(3, 1).duration = 3;
    Sub(3, 1).loops = 2;
    Sub(3, 2).active = 1;
    Sub(3, 2).duration = 2;
    Sub(3, 2).line1.Set("second");
    StartPastWelcome();
    Press(1);
    Release(1);
    Ticks(1);
    EXPECT_EQ(Shown(), 3);
    Ticks(29);
    EXPECT_EQ(image.screens[3].subScreen, 2);
    EXPECT_EQ(Lcd().substr(0, 6), "second");
    Ticks(69);
    EXPECT_EQ(Shown(), 3);
    Ticks(1);
    EXPECT_EQ(Shown(), kIoStatesScreen);
    // A new edge restarts the count; a RESET coil removes it at the next tick.
    Press(1);
    Release(1);
    // The second edge comes 50 ticks in and restarts the 100-tick count. That is why the screen is
    // still shown 99 ticks later.
    Ticks(50);
    Press(1);
    Release(1);
    Ticks(99);
    EXPECT_EQ(Shown(), 3);
    Press(2);
    Ticks(1);
    EXPECT_EQ(Shown(), kIoStatesScreen);
}

TEST_F(ScreenTest, FlashingAndAux48Backlight) {
    Line(1, {C(kDIn, 1)}, Coil(kScr, 1));
    Line(2, {C(kDIn, 2)}, Coil(kScr, 2));
    Line(3, {C(kDIn, 3)}, Coil(kAux, 48));
    // With 5 tenths on and 5 off, one tick has already passed before recording. The pattern
    // therefore starts with 4 lit samples, then alternates 5 dark and 5 lit.
    Sub(1, 1).backlight = kBacklightFlashing;
    Sub(2, 1).backlight = kBacklightAux48;
    Blocks().lcdBacklight.flashingOnTime = 5;
    Blocks().lcdBacklight.flashingOffTime = 5;
    StartPastWelcome();
    Press(1);
    Ticks(1);
    std::string pattern;
    for (int i = 0; i < 20; ++i) {
        pattern += image.display.backlightOn ? '1' : '0';
        Ticks(1);
    }
    EXPECT_EQ(pattern, "11110000011111000001");
    Press(2);
    Ticks(1);
    // The Aux48 backlight mode stays dark until the Aux48 coil is powered and then lights in the
    // same step.
    EXPECT_EQ(image.display.backlightOn, 0);
    Press(3);
    EXPECT_EQ(image.display.backlightOn, 1);
}

TEST_F(ScreenTest, ParameterValuesAreWrittenIntoTheText) {
    // Timer 1 counts tenths from tA = 50, i.e. 5.0 s. Twelve ticks after DIn1 the timer parameter
    // reads 3.8. One tick later, tA minus the timer reads 1.3, i.e. 50 − 37 = 13 tenths, so the
    // timer value falls from tA.
    Blocks().timers[0].timeUnit = kUnitTenths;
    Blocks().timers[0].tA = 50;
    Line(1, {C(kDIn, 1)}, Coil(kTmr, 1, 0));
    Line(2, {C(kDIn, 2)}, Coil(kScr, 1));
    Sub(1, 1).parameterKind = kScreenParamTimer;
    Sub(1, 1).parameterRow = 2;
    Sub(1, 1).parameterColumn = 12;
    Sub(1, 1).line2.Set("Time left:");
    StartPastWelcome();
    Press(2);
    Press(1);
    Ticks(12);
    EXPECT_EQ(Lcd(), "1. Ekran        |Time left:   3.8");
    Sub(1, 1).parameterKind = kScreenParamTimerAMinusTimer;
    Ticks(1);
    EXPECT_EQ(Lcd().substr(17), "Time left:   1.3");
    struct Case {
        int32_t kind, number, row, column;
        const char* lcd;
    };
    Blocks().counters[4].preset = 17;
    image.wallClock = [] { return CalendarDateTime{2024, 3, 1, 7, 5, 9}; };
    const Case cases[] = {
        {kScreenParamCounterPreset, 5, 1, 1, "   17ran        |Time left:      "},
        // A value that runs past the end of line 1 continues on line 2.
        {kScreenParamCounterPresetMinusCounter, 5, 1, 14, "1. Ekran        |17me left:      "},
        {kScreenParamPtcReading, 1, 1, 1,
         " 25\xC2\xB0"
         "Cran        |Time left:      "},
        {kScreenParamTime, 1, 1, 9, "1. Ekran07:05:09|Time left:      "},
        {kScreenParamDate, 1, 2, 7, "1. Ekran        |Time l01/03/2024"},
        {kScreenParamCounter, 33, 1, 1, "1. Ekran        |Time left:      "},  // no such counter
        {kScreenParamCounter, 1, 3, 1, "1. Ekran        |Time left:      "},   // outside the LCD
        {kScreenParamCounter, 1, 1, -3, "0. Ekran        |Time left:      "},  // only cells 1 … 32
        {99, 1, 1, 1, "1. Ekran        |Time left:      "},
    };
    for (const Case& c : cases) {
        Sub(1, 1).parameterKind = c.kind;
        Sub(1, 1).parameterNumber = c.number;
        Sub(1, 1).parameterRow = c.row;
        Sub(1, 1).parameterColumn = c.column;
        Ticks(1);
        EXPECT_EQ(Lcd(), c.lcd) << c.kind;
    }
}

TEST_F(ScreenTest, LcdCaptionFollowsTheDisplayedScreen) {
    Line(1, {C(kDIn, 1)}, Coil(kScr, 12));
    // At Start the caption names the welcome screen. Once screen 12 is shown, the caption is the
    // active-screen message followed by the number 12.
    Start();
    EXPECT_EQ(LcdCaption(image, Language::English),
              MessageString(MessageId::WelcomeScreen, Language::English));
    Ticks(10);
    Press(1);
    Ticks(1);
    EXPECT_EQ(LcdCaption(image, Language::English),
              std::string(MessageString(MessageId::ActiveScreenNo, Language::English)) + "12");
}

using ClockTest = SimTest;

TEST_F(ClockTest, TrackBarsClampAndAlarmContactsFollow) {
    // Channel 1 of weekly alarm 1 switches on at 7:00 (minute 420) and off at 17:00 (minute 1020)
    // on weekday entries 0 to 4. Yearly alarm 8 runs from 1 June to 31 August.
    WeeklyAlarmChannel& channel = Blocks().weeklyAlarms[0][0];
    channel.on = 1;
    channel.onTime = 7 * 60;
    channel.off = 1;
    channel.offTime = 17 * 60;
    for (int day = 0; day < 5; ++day) channel.weekdays[day] = 1;
    YearlyAlarmRecord& yearly = Blocks().yearlyAlarms[7][0];
    yearly.onDay = 1;
    yearly.onMonth = 6;
    yearly.offDay = 31;
    yearly.offMonth = 8;
    Line(1, {C(kRTCWA, 1)}, Coil(kDQ, 1));
    Line(2, {C(kRTCYA, 8)}, Coil(kDQ, 2));
    Start();
    EXPECT_EQ(Dq(1), 0);                                     // 1 January 2009, 00:00, a Thursday
    // Monday 4 March 2024 at 07:00 turns the weekly contact on, and Saturday 9 March turns it off.
    SetClockTrackBars(image, Blocks(), 4, 3, 2024, 7 * 60);  // Monday 07:00
    EXPECT_EQ(Dq(1), 1);
    SetClockTrackBars(image, Blocks(), 9, 3, 2024, 7 * 60);  // Saturday
    EXPECT_EQ(Dq(1), 0);
    // Out-of-range track bar values are clamped. 31 June becomes 30, 31 February 2012 becomes 29
    // because 2012 is a leap year, minute 5000 becomes 1439, and year 1990 is raised to 2009. The
    // 30 June date also falls in the yearly alarm.
    SetClockTrackBars(image, Blocks(), 31, 6, 2030, 0);
    EXPECT_EQ(image.trackBars.day, 30);
    EXPECT_EQ(Dq(2), 1);
    SetClockTrackBars(image, Blocks(), 31, 2, 2012, 5000);
    EXPECT_EQ(image.trackBars.day, 29);
    EXPECT_EQ(image.trackBars.minuteOfDay, 1439);
    SetClockTrackBars(image, Blocks(), 1, 1, 1990, 0);
    EXPECT_EQ(image.trackBars.year, 2009);
    // Minute 754 is 12 × 60 + 34, so the clock shows 12:34.
    SetClockTrackBars(image, Blocks(), 1, 3, 2024, 754);
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    EXPECT_EQ(view.clock.time, "12:34");
    EXPECT_EQ(view.clock.weekday, "Friday");
    EXPECT_EQ(view.clock.month, "March");
    EXPECT_EQ(view.clock.day, "1");
    EXPECT_EQ(view.clock.year, "2024");
    const PanelView turkish = BuildPanelView(image, Blocks(), Language::Turkish);
    EXPECT_EQ(turkish.clock.weekday, "Cuma");
    EXPECT_EQ(turkish.clock.month, "Mart");
    SetClockTrackBars(image, Blocks(), 1, 2, 2013, 0);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).clock.dayMaximum, 28);
}

TEST_F(ClockTest, TrackBarPositionsSurviveARestart) {
    Start();
    // A second Start keeps the clock year set by the date track bars and the analog track bar of
    // AnIn3, which is stored at index 2.
    SetClockTrackBars(image, Blocks(), 5, 5, 2055, 100);
    SetAnalogTrackBar(image, Blocks(), AnalogBar::AnIn3, 77);
    Start();
    EXPECT_EQ(image.clock.year, 2055);
    EXPECT_EQ(image.trackBars.anIn[2], 77);
}

}  // namespace
}  // namespace kt7::test
