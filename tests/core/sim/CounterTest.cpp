// Counters, fast counters and counter comparators.

#include "core/sim/SimTestSupport.h"
#include "model/CounterComparatorRecords.h"
#include "model/CounterRecords.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

class CounterTest : public SimTest {
  protected:
    // DIn1 counts, DIn2 resets, DIn3 reverses counter 1; Cnt1 drives DQ1.
    void SetUp() override {
        Line(1, {C(kDIn, 1)}, Coil(kCnt, 1, 0));
        Line(2, {C(kDIn, 2)}, Coil(kCnt, 1, 1));
        Line(3, {C(kDIn, 3)}, Coil(kCnt, 1, 2));
        Line(4, {C(kCnt, 1)}, Coil(kDQ, 1));
    }
    void Configure(int32_t direction, int32_t preset) {
        Blocks().counters[0].countDirection = direction;
        Blocks().counters[0].preset = preset;
    }
    // Each press and release pair is one rising edge on the count input, so Count(n) adds n edges.
    void Count(int edges) {
        for (int i = 0; i < edges; ++i) {
            Press(1);
            Release(1);
        }
    }
    int32_t Value() const { return image.counters[0].count; }
};

// With preset 3, DQ1 comes on once the count reaches the preset. Holding reset returns the count
// to 0 and keeps it there.
TEST_F(CounterTest, UpCounterReachesPresetAndResetHoldsIt) {
    Configure(kCountUp, 3);
    Start();
    Count(2);
    EXPECT_EQ(Value(), 2);
    EXPECT_EQ(Dq(1), 0);
    Press(1);
    Ticks(10);  // a held Count IN counts once
    Release(1);
    EXPECT_EQ(Value(), 3);
    EXPECT_EQ(Dq(1), 1);
    Press(2);
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(Dq(1), 0);
    Count(1);  // Reset IN is a level: the count edge is overwritten
    EXPECT_EQ(Value(), 0);
}

// An up counter is on while count ≥ preset, so with preset 0 even the reset count of 0 turns DQ1
// on.
TEST_F(CounterTest, UpCounterWithPresetZeroIsOnWhileReset) {
    Configure(kCountUp, 0);
    Start();
    Press(2);
    EXPECT_EQ(Dq(1), 1);
}

// A down counter loads its preset at start and on reset. It is on at 0 and stops there.
TEST_F(CounterTest, DownCounterStartsAtPresetAndIsOnAtZero) {
    Configure(kCountDown, 3);
    Start();
    EXPECT_EQ(Value(), 3);
    EXPECT_EQ(Dq(1), 0);
    Count(3);
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(Dq(1), 1);
    Count(2);  // never below 0
    EXPECT_EQ(Value(), 0);
    Press(2);
    EXPECT_EQ(Value(), 3);
    EXPECT_EQ(Dq(1), 0);
}

// After three edges the up count is 3, past preset 2. With direction held, two edges bring it to
// 1, and DQ1 goes off because 1 ≥ 2 fails. Five more edges stop at 0.
TEST_F(CounterTest, DirectionInReversesButKeepsTheComparison) {
    Configure(kCountUp, 2);
    Start();
    Count(3);
    EXPECT_EQ(Dq(1), 1);
    Press(3);
    Count(2);
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(Dq(1), 0);  // still count >= preset
    Count(5);
    EXPECT_EQ(Value(), 0);
}

// A down counter reversed from preset 65535 counts up but stays at 65535.
TEST_F(CounterTest, CountSaturatesAt65535) {
    Configure(kCountUp, 65535);
    Blocks().counters[0].countDirection = kCountDown;
    Start();
    Press(3);  // a Down counter reversed counts up from its preset
    Count(2);
    EXPECT_EQ(Value(), 65535);
}

// Preset and count are padded to five digits, and the type text follows the language. Here the
// count is blue while it equals the preset it was loaded with and red once it has moved.
TEST_F(CounterTest, PanelCaptions) {
    Configure(kCountDown, 42);
    Start();
    CounterPanelItem item = BuildPanelView(image, Blocks(), Language::English).counters[0];
    EXPECT_EQ(item.type, "Down");
    EXPECT_EQ(item.preset, "00042");
    EXPECT_EQ(item.count, "00042");
    EXPECT_EQ(item.countColor, CaptionColor::Blue);
    Count(1);
    item = BuildPanelView(image, Blocks(), Language::Turkish).counters[0];
    EXPECT_EQ(item.type, "Geri");
    EXPECT_EQ(item.count, "00041");
    EXPECT_EQ(item.countColor, CaptionColor::Red);
    Press(2);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).counters[0].countColor, CaptionColor::Blue);
}

// Fast counter 1 with preset 3 gives one pulse for every third edge, so nine right presses give
// three pulses. Cnt2 counts rising edges of the pulse and Cnt3 falling edges, and Aux1 toggles
// three times to end on.
TEST_F(CounterTest, FastCounterPulsesForExactlyOnePass) {
    Blocks().fastCounters[0].preset = 3;
    Blocks().fastCounters[1].preset = 1;
    Line(5, {C(kFstCnt, 1)}, Coil(kCnt, 2, 0));
    Line(6, {C(kFstCnt, 1)}, Coil(kAux, 1, 1));  // toggles once per pulse
    Line(7, {Fall(kFstCnt, 1)}, Coil(kCnt, 3, 0));
    StartSettled();
    for (int press = 1; press <= 9; ++press) {
        // Right presses count edges without switching DIn1.
        InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 1, MouseButton::Right, false);
        // The pulse lasts one scan only, so the contact reads 0 whenever it is read after a press.
        EXPECT_EQ(Read(kFstCnt, 1), 0);  // never visible after the scan
        EXPECT_EQ(Read(kDIn, 1), 0);
    }
    EXPECT_EQ(image.counters[1].count, 3);
    EXPECT_EQ(image.counters[2].count, 3);
    EXPECT_EQ(Aux(1), 1);
    // remaining is back at the preset after the last pulse, and the panel shows it in three
    // digits.
    EXPECT_EQ(image.fastCounters[0].remaining, 3);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).fastCounters[0].remaining, "003");
    // A left press on DIn2 counts for fast counter 2 and switches the input.
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 2, MouseButton::Left, false);
    EXPECT_EQ(Read(kDIn, 2), 1);
    // Fast counter 2 has preset 1, so a single edge already leaves one pulse in pendingPulses.
    EXPECT_EQ(image.pendingPulses[1], 1);
}

struct ComparatorCase {
    int32_t aKind, aNumber, offset, op, bKind, bNumber;
    uint8_t expected;
};

// Cnt1 = 3, its preset is 10, CntCmpPrst5 = 4, and the offset is added to A. So 3 + 0 > 4 is
// false, 3 + 1 ≥ 4 is true, 3 + 7 ≤ 10 is true, 3 + 8 ≤ 10 is false and 10 − 9999 < 3 is true.
TEST_F(CounterTest, CounterComparatorOperatorsAndParameters) {
    Configure(kCountUp, 10);
    Blocks().counterComparators[4].preset = 4;  // CntCmpPrst5
    Start();
    Count(3);  // Cnt1 = 3, preset 10
    // Unknown kind 7 and counter 40 both read 0, so Equal holds. Operator code 6 is outside the
    // operators and gives 0.
    const ComparatorCase cases[] = {
        {kCntCmpCounterValue, 1, 0, kCntCmpGreater, kCntCmpPreset, 5, 0},
        {kCntCmpCounterValue, 1, 1, kCntCmpGreaterEqual, kCntCmpPreset, 5, 1},
        {kCntCmpCounterValue, 1, 1, kCntCmpEqual, kCntCmpPreset, 5, 1},
        {kCntCmpCounterValue, 1, 1, kCntCmpNotEqual, kCntCmpPreset, 5, 0},
        {kCntCmpCounterValue, 1, 0, kCntCmpLess, kCntCmpCounterPreset, 1, 1},
        {kCntCmpCounterValue, 1, 7, kCntCmpLessEqual, kCntCmpCounterPreset, 1, 1},
        {kCntCmpCounterValue, 1, 8, kCntCmpLessEqual, kCntCmpCounterPreset, 1, 0},
        {kCntCmpCounterValue, 1, 5, kCntCmpGreaterEqual, kCntCmpCounterPreset, 1, 0},
        {kCntCmpCounterPreset, 1, -9999, kCntCmpLess, kCntCmpCounterValue, 1, 1},
        {7, 1, 0, kCntCmpEqual, kCntCmpCounterValue, 40, 1},        // unknown kinds / numbers read 0
        {kCntCmpCounterValue, 1, 0, 6, kCntCmpCounterValue, 1, 0},  // unknown operator
    };
    for (const ComparatorCase& c : cases) {
        CntCmpRecord& record = Blocks().counterComparators[0];
        record.parameterAKind = c.aKind;
        record.parameterANumber = c.aNumber;
        record.offset = c.offset;
        record.operatorCode = c.op;
        record.parameterBKind = c.bKind;
        record.parameterBNumber = c.bNumber;
        // Scan re-evaluates after each record change, since no panel action runs here.
        Scan(image, Blocks());
        EXPECT_EQ(Read(kCntCmp, 1), c.expected)
            << c.aKind << " " << c.offset << " " << c.op << " " << c.bKind;
    }
}

TEST_F(CounterTest, ComparatorFollowsTheCountInTheSameScan) {
    Configure(kCountUp, 5);
    CntCmpRecord& record = Blocks().counterComparators[0];
    record.parameterAKind = kCntCmpCounterValue;
    record.parameterANumber = 1;
    record.offset = 5;
    record.operatorCode = kCntCmpGreaterEqual;
    record.parameterBKind = kCntCmpCounterPreset;
    record.parameterBNumber = 1;
    Blocks().counters[0].preset = 7;
    Line(5, {C(kCntCmp, 1)}, Coil(kDQ, 2));
    Start();
    Count(1);
    EXPECT_EQ(Dq(2), 0);
    Count(1);
    EXPECT_EQ(Dq(2), 1);
}

}  // namespace
}  // namespace kt7::test
