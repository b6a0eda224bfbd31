// Analog comparators: operators, hysteresis, ON/OFF delays and the simulated analog inputs.

#include "core/sim/SimTestSupport.h"
#include "model/AnalogRecords.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

class AnalogComparatorTest : public SimTest {
  protected:
    AnalogComparatorRecord& Comparator() { return Blocks().analogComparators[0]; }
    void SetUp() override {
        Line(1, {C(kAnCmp, 1)}, Coil(kDQ, 1));
        // A = AnIn1, B = AnCmpPrst1.
        Comparator().parameterAType = kAnalogParameterAnIn;
        Comparator().parameterANumber = 1;
        Comparator().parameterBType = kAnalogParameterPreset;
        Comparator().parameterBNumber = 1;
        Comparator().ftOn = 0;
        Comparator().ftOff = 0;
        Blocks().analogInputs[0].reading0V = 0;
        Blocks().analogInputs[0].reading10V = 100;  // the reading equals the bar position
    }
    // Dq is read right after each Bar call with no Ticks, so the expectations rely on the bar move
    // being evaluated at once.
    void Bar(int position) { SetAnalogTrackBar(image, Blocks(), AnalogBar::AnIn1, position); }
};

TEST_F(AnalogComparatorTest, OperatorsCompareTheScaledReading) {
    Comparator().preset = 50;
    struct Case {
        int32_t function;
        int position;
        uint8_t expected;
    };
    // With preset 50, Greater is strict: 50 gives 0 and 51 gives 1. Function codes 8 and -1 are
    // outside the operators and leave the output off.
    const Case cases[] = {{kAnalogGreater, 50, 0},
                          {kAnalogGreater, 51, 1},
                          {kAnalogGreaterEqual, 50, 1},
                          {kAnalogEqual, 50, 1},
                          {kAnalogEqual, 49, 0},
                          {kAnalogNotEqual, 49, 1},
                          {kAnalogLess, 49, 1},
                          {kAnalogLessEqual, 50, 1},
                          {kAnalogLessEqual, 51, 0},
                          {8, 51, 0},
                          {-1, 51, 0}};
    StartSettled();
    for (const Case& c : cases) {
        Comparator().function = c.function;
        Bar(c.position);
        EXPECT_EQ(Dq(1), c.expected) << c.function << " at " << c.position;
    }
}

TEST_F(AnalogComparatorTest, HysteresisBands) {
    Comparator().preset = 50;
    // hysteresisNumber picks the record whose hysteresis field is used. Number 3 therefore reads
    // analogComparators[2], not this comparator's own value.
    Comparator().hysteresisNumber = 3;
    Blocks().analogComparators[2].hysteresis = 5;
    Comparator().function = kAnalogHysteresisPlus;
    StartSettled();
    // The plus band with preset 50 and hysteresis 5 switches on at 55, stays on down to 51 and
    // drops at 50. After dropping, 54 stays off until 55 is reached again.
    const std::pair<int, uint8_t> rising[] = {{54, 0}, {55, 1}, {52, 1}, {51, 1}, {50, 0}, {54, 0}};
    for (auto [position, expected] : rising) {
        Bar(position);
        EXPECT_EQ(Dq(1), expected) << "(+) at " << position;
    }
    Comparator().function = kAnalogHysteresisMinus;
    // The minus band mirrors it: on at 45, held up to 49 and off at 50. After that, 46 stays off.
    const std::pair<int, uint8_t> falling[] = {{46, 0}, {45, 1}, {49, 1}, {50, 0}, {46, 0}};
    for (auto [position, expected] : falling) {
        Bar(position);
        EXPECT_EQ(Dq(1), expected) << "(-) at " << position;
    }
}

TEST_F(AnalogComparatorTest, OnAndOffDelays) {
    Comparator().preset = 50;
    Comparator().function = kAnalogGreater;
    Comparator().ftOn = 20;
    Comparator().ftOff = 3;
    StartSettled();
    Bar(60);
    // Gold marks a raw result that is true while the ON delay still holds the output off. Red
    // marks the output on.
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).analogComparators[0], LampColor::Gold);
    // ftOn 20 needs twenty ticks: after 19 the output is still off, and the twentieth switches it
    // on. ftOff 3 likewise keeps it on for two ticks and drops it on the third.
    Ticks(19);
    EXPECT_EQ(Dq(1), 0);
    Ticks(1);
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).analogComparators[0], LampColor::Red);
    Bar(40);
    Ticks(2);
    EXPECT_EQ(Dq(1), 1);
    Ticks(1);
    EXPECT_EQ(Dq(1), 0);
    // A raw result that drops within the ON delay never reaches the output.
    Bar(60);
    Ticks(5);
    Bar(40);
    Ticks(30);
    EXPECT_EQ(Dq(1), 0);
}

TEST_F(AnalogComparatorTest, PtcAndScaledReadings) {
    AnalogInputParams& input = Blocks().analogInputs[1];
    struct Case {
        int32_t r0, r10;
        int position;
        int32_t reading;
    };
    // The reading runs linearly from reading0V at position 0 to reading10V at 100, so -100 +
    // 200·5/100 = -90. On a falling scale, 1000 + (-1999·33)/100 gives 341, which matches a
    // quotient cut toward zero to -659.
    const Case cases[] = {
        {0, 1000, 45, 450}, {-100, 100, 5, -90}, {-999, 1000, 100, 1000}, {1000, -999, 33, 341}};
    for (const Case& c : cases) {
        input.reading0V = c.r0;
        input.reading10V = c.r10;
        EXPECT_EQ(ScaledAnalogReading(input, c.position), c.reading)
            << c.r0 << " " << c.r10 << " " << c.position;
    }
    input.reading0V = 0;
    input.reading10V = 1000;
    Start();
    SetAnalogTrackBar(image, Blocks(), AnalogBar::AnIn2, 45);
    SetAnalogTrackBar(image, Blocks(), AnalogBar::Ptc2, -80);  // held within -50 … 150
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    EXPECT_EQ(view.analogLabels[1], "4.5V -> 450");
    // The untouched AnIn1 bar reads 1.0 V, which is 10 on the 0…100 scale set in SetUp. The
    // untouched PTC1 shows 25°C.
    EXPECT_EQ(view.analogLabels[0], "1.0V -> 10");
    EXPECT_EQ(view.ptcLabels[1], "-50°C");
    EXPECT_EQ(view.ptcLabels[0], "25°C");
    EXPECT_EQ(image.ptc[1], -50);
    // PTC2 as parameter A.
    Comparator().parameterAType = kAnalogParameterPtc;
    Comparator().parameterANumber = 2;
    Comparator().function = kAnalogLess;
    Comparator().preset = -40;
    // Scan runs directly because only the comparator record changed and no panel action ran. PTC2
    // at -50 is below the preset -40, so DQ1 turns on.
    Scan(image, Blocks());
    EXPECT_EQ(Dq(1), 1);
    Comparator().parameterANumber = 3;  // no such PTC: reads 0
    Scan(image, Blocks());
    EXPECT_EQ(Dq(1), 0);
}

}  // namespace
}  // namespace kt7::test
