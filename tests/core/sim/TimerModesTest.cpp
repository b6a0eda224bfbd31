// The twelve timer modes, GATE and RESET, the time units and the pulse units, driven through
// coils the way a diagram drives them. Each case is a timeline: at step i the START, RESET and
// GATE inputs take the i-th character of their pattern (a change runs a Scan, as a panel press
// does), then one Tick runs and the timer output is recorded.

#include <string>

#include "core/sim/SimTestSupport.h"
#include "model/TimerRecords.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

// Each pattern has one character per step, and a missing character counts as '0', so an empty
// pattern keeps that input off. The length of expected sets the number of steps.
struct TimerCase {
    const char* name;
    int32_t mode;
    int32_t unit;
    int32_t tA;
    int32_t tB;
    std::string start;
    std::string reset;
    std::string gate;
    std::string expected;
};

// DIn1, DIn2 and DIn3 drive timer 1's coil types 0, 1 and 2, in the START, RESET and GATE order
// that Run uses. DQ1 follows the timer contact.
class TimerModesTest : public SimTest {
  protected:
    void SetUp() override {
        Line(1, {C(kDIn, 1)}, Coil(kTmr, 1, 0));
        Line(2, {C(kDIn, 2)}, Coil(kTmr, 1, 1));
        Line(3, {C(kDIn, 3)}, Coil(kTmr, 1, 2));
        Line(4, {C(kTmr, 1)}, Coil(kDQ, 1));
    }

    // Writes timer 1's parameters into the blocks. Run calls it before StartSettled, so each case
    // starts from a fresh simulation with its own settings, even though all Timelines cases share
    // one fixture.
    void Configure(int32_t mode, int32_t unit, int32_t tA, int32_t tB) {
        TimerParams& timer = Blocks().timers[0];
        timer.function = mode;
        timer.timeUnit = unit;
        timer.tA = tA;
        timer.tB = tB;
    }

    // Per step: set the inputs, run one tick, append the timer contact as '0' or '1'. The result
    // is a string of the same length as expected, so a failure shows where the timelines part.
    std::string Run(const TimerCase& c) {
        Configure(c.mode, c.unit, c.tA, c.tB);
        StartSettled();
        std::string outputs;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Past a pattern's end the level is off, so patterns may be shorter than expected.
            auto level = [i](const std::string& pattern) { return i < pattern.size() && pattern[i] == '1'; };
            for (int din = 1; din <= 3; ++din) {
                const bool wanted = level(din == 1 ? c.start : din == 2 ? c.reset : c.gate);
                // Only a changed input is pressed or released. A character change is therefore one
                // edge with its scan, and a steady level adds no extra scan.
                if (wanted != static_cast<bool>(Read(kDIn, din))) SetInput(din, wanted);
            }
            Ticks(1);
            outputs += Read(kTmr, 1) ? '1' : '0';
            EXPECT_EQ(Dq(1), Read(kTmr, 1));  // the contact drives the line after every scan
        }
        return outputs;
    }
};

// Builds n copies of c, for long runs in the timelines.
std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

// For "A on delay", tA 3 tenths with START from step 0 gives '0' at steps 0 and 1 and '1' at step
// 2. Ending START at step 6 drops the output in that same step, and START again at 7 turns it on
// at 9. In hundredths a tick is ten units, so tA 25 needs three ticks and tA 5 needs one.
TEST_F(TimerModesTest, Timelines) {
    const TimerCase cases[] = {
        {"A on delay, off with START", kTimerModeA, kUnitTenths, 3, 0, "1111110111", "", "", "0011110001"},
        {"A reset while running and held", kTimerModeA, kUnitTenths, 3, 0, "111111", "010111", "", "000000"},
        {"A tA 0 turns on at the next tick", kTimerModeA, kUnitTenths, 0, 0, "11", "", "", "11"},
        {"A 1/100 s tA 5 expires at the first tick", kTimerModeA, kUnitHundredths, 5, 0, "11", "", "", "11"},
        {"A 1/100 s tA 25 needs three ticks", kTimerModeA, kUnitHundredths, 25, 0, "1111", "", "", "0011"},
        {"A Min:Sec counts a second per 10 ticks", kTimerModeA, kUnitMinSec, 2, 0, Repeat('1', 21), "", "",
         Repeat('0', 19) + "11"},
        {"B once per edge until RESET", kTimerModeB, kUnitTenths, 3, 0, "1000101000", "0000001000", "",
         "0011110000"},
        {"C retriggered every 0.5 s stays on", kTimerModeC, kUnitTenths, 10, 0,
         "10000100001000010000000000000", "", "", Repeat('1', 24) + Repeat('0', 5)},
        {"D ignores edges while on", kTimerModeD, kUnitTenths, 10, 0, "10000100001000010000000000000", "", "",
         Repeat('1', 9) + "0" + Repeat('1', 9) + Repeat('0', 10)},
        {"E ignores START and RESET", kTimerModeE, kUnitTenths, 8, 0, "1010101", "1111111", "", "0011111"},
        {"F off delay", kTimerModeF, kUnitTenths, 3, 0, "1100000000", "", "", "1111000000"},
        {"F reset", kTimerModeF, kUnitTenths, 3, 0, "1100000000", "0010000000", "", "1100000000"},
        {"G one shot after OFF", kTimerModeG, kUnitTenths, 3, 0, "1100000000", "", "", "0011000000"},
        {"H one shot at both edges", kTimerModeH, kUnitTenths, 3, 0, "1100000000", "", "", "1111000000"},
        {"I flashes symmetric when tB is 0", kTimerModeI, kUnitTenths, 5, 0, Repeat('1', 20) + "00", "", "",
         "1111"
         "00000"
         "11111"
         "00000"
         "1"
         "00"},
        {"J flashes after an edge until RESET", kTimerModeJ, kUnitTenths, 2, 3, "1000000000000",
         "0000000000010", "", "1000110001100"},
        {"K off tA then on tB after the falling edge", kTimerModeK, kUnitTenths, 2, 3, "11000000000", "", "",
         "00011100000"},
        {"L on delay then off delay", kTimerModeL, kUnitMinSec, 3, 2, Repeat('1', 35) + Repeat('0', 30), "",
         "", Repeat('0', 29) + Repeat('1', 25) + Repeat('0', 11)},
        {"L falls during the on delay: on at 3 s, off at 4 s", kTimerModeL, kUnitMinSec, 3, 2,
         Repeat('1', 20) + Repeat('0', 30), "", "", Repeat('0', 29) + Repeat('1', 10) + Repeat('0', 11)},
        {"L falls too early: never on", kTimerModeL, kUnitMinSec, 3, 2, Repeat('1', 5) + Repeat('0', 45), "",
         "", Repeat('0', 50)},
        {"GATE holds the count", kTimerModeA, kUnitTenths, 3, 0, Repeat('1', 10), "", "0111000000",
         "0000011111"},
        {"an unknown mode never runs", 12, kUnitTenths, 0, 0, "1111", "", "", "0000"},
        {"a negative tA expires at the next tick", kTimerModeA, kUnitTenths, -5, 0, "11", "", "", "11"},
    };
    for (const TimerCase& c : cases) {
        // The case name in the message tells which timeline failed.
        EXPECT_EQ(Run(c), c.expected) << c.name;
    }
}

// The running value counts down from tA: 3.0 after four ticks shows 002.6, in red. With GATE held
// four more ticks change nothing, and the caption turns yellow. Releasing START makes it blue.
// Mode A shows no tB, only dashes.
TEST_F(TimerModesTest, GatedTimerShowsYellowRunningCaption) {
    Configure(kTimerModeA, kUnitTenths, 30, 0);
    StartSettled();
    Press(1);
    Ticks(4);
    TimerPanelItem item = BuildPanelView(image, Blocks(), Language::English).timers[0];
    EXPECT_EQ(item.runningColor, CaptionColor::Red);
    EXPECT_EQ(item.running, "002.6");
    EXPECT_EQ(item.type, "1:A");
    EXPECT_EQ(item.tA, "003.0");
    EXPECT_EQ(item.tB, "  ---.-");
    Press(3);
    Ticks(4);
    item = BuildPanelView(image, Blocks(), Language::English).timers[0];
    EXPECT_EQ(item.runningColor, CaptionColor::Yellow);
    EXPECT_EQ(item.running, "002.6");
    Release(1);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).timers[0].runningColor, CaptionColor::Blue);
}

TEST_F(TimerModesTest, FastCounterUnitCountsOnlyPulses) {
    Configure(kTimerModeA, kUnitFstCnt1, 2, 0);
    Blocks().fastCounters[0].preset = 1;
    StartSettled();
    Press(3);  // GATE is irrelevant here; START comes from DIn1 below without counting edges twice
    Release(3);
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 1, MouseButton::Left,
                    true);  // START, one edge
    // Ticks alone do not advance a pulse-unit timer, so the count stays at the single pulse from
    // the press.
    Ticks(3);
    EXPECT_EQ(image.timers[0].count, 1);  // the press itself was the first pulse
    // The right-button press is the second pulse and reaches tA 2, but the contact changes only
    // with the next tick.
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 1, MouseButton::Right, true);
    EXPECT_EQ(Read(kTmr, 1), 0);
    Ticks(1);
    EXPECT_EQ(Read(kTmr, 1), 1);
}

// Each rising edge of the TmrTick coil 1 (DIn4) counts only at the following tick. After three
// edges and ticks the contact is on.
TEST_F(TimerModesTest, TimerTickUnitAdvancesOnTheTickAfterEachCoilEdge) {
    Configure(kTimerModeA, kUnitTmrTick1, 3, 0);
    Line(5, {C(kDIn, 4)}, Coil(kTmrTick, 1));
    StartSettled();
    Press(1);
    for (int edge = 1; edge <= 3; ++edge) {
        Press(4);
        Release(4);
        EXPECT_EQ(Read(kTmr, 1), 0);
        Ticks(1);
    }
    EXPECT_EQ(Read(kTmr, 1), 1);
}

// Two edges before any tick are both queued and not merged. Each tick takes one, so tA 2 is
// reached only at the second tick.
TEST_F(TimerModesTest, TimerTickEdgesWithinOneTickAreConsumedOnePerTick) {
    Configure(kTimerModeA, kUnitTmrTick2, 2, 0);
    Line(5, {C(kDIn, 4)}, Coil(kTmrTick, 2));
    StartSettled();
    Press(1);
    for (int edge = 0; edge < 2; ++edge) {
        Press(4);
        Release(4);
    }
    EXPECT_EQ(image.pendingPulses[3], 2);
    Ticks(1);
    EXPECT_EQ(Read(kTmr, 1), 0);
    Ticks(1);
    EXPECT_EQ(Read(kTmr, 1), 1);
}

// The timer turns on inside a tick, and the next scan sees that as one rising edge of its contact.
// The counter therefore reads exactly 1 after the three ticks.
TEST_F(TimerModesTest, RisingEdgeContactOfATimerSeesTheTickEdge) {
    Configure(kTimerModeA, kUnitTenths, 2, 0);
    Line(5, {Rise(kTmr, 1)}, Coil(kCnt, 1, 0));
    StartSettled();
    Press(1);
    Ticks(3);
    EXPECT_EQ(Read(kTmr, 1), 1);
    EXPECT_EQ(image.counters[0].count, 1);
}

}  // namespace
}  // namespace kt7::test
