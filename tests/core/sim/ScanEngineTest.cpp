// Power flow, contact reading, discrete output and auxiliary relay coils, PowerONRst and the
// pass limit.

#include "core/sim/SimTestSupport.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

using ScanEngineTest = SimTest;

TEST_F(ScanEngineTest, PlainCoilFollowsItsLineAtOnce) {
    Line(1, {C(kDIn, 1)}, Coil(kDQ, 1));
    Line(2, {NC(kDIn, 1)}, Coil(kDQ, 2));
    Start();
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 1);
    Press(1);
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(Dq(2), 0);
    Release(1);
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 1);
}

TEST_F(ScanEngineTest, SeriesAndParallelThroughLinks) {
    // Line 1: DIn1 AND DIn2 -> DQ1. Lines 2/3: DIn3 OR DIn4 joined in link column 1 -> DQ2 and DQ3.
    Line(1, {C(kDIn, 1), C(kDIn, 2)}, Coil(kDQ, 1));
    Line(2, {C(kDIn, 3)}, Coil(kDQ, 2));
    Line(3, {C(kDIn, 4)}, Coil(kDQ, 3));
    Diagram().Link(1, 2) = kLinkHorizontalDown;
    Diagram().Link(1, 3) = kLinkHorizontalUp;
    Start();
    struct Case {
        bool in1, in2, in3, in4;
        uint8_t dq1, dq2, dq3;
    };
    const Case cases[] = {{0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 1, 0, 0},
                          {0, 0, 1, 0, 0, 1, 1}, {0, 0, 0, 1, 0, 1, 1}, {0, 0, 1, 1, 0, 1, 1}};
    for (const Case& c : cases) {
        SetInput(1, c.in1);
        SetInput(2, c.in2);
        SetInput(3, c.in3);
        SetInput(4, c.in4);
        EXPECT_EQ(Dq(1), c.dq1) << c.in1 << c.in2 << c.in3 << c.in4;
        EXPECT_EQ(Dq(2), c.dq2) << c.in1 << c.in2 << c.in3 << c.in4;
        EXPECT_EQ(Dq(3), c.dq3) << c.in1 << c.in2 << c.in3 << c.in4;
    }
}

TEST_F(ScanEngineTest, VerticalLinkNeverBypassesAContact) {
    // Line 1 feeds link column 1 down to line 2, where contact 2 (DIn2) still decides.
    Line(1, {C(kDIn, 1)}, Coil(kDQ, 1));
    Line(2, {C(kDIn, 3), C(kDIn, 2)}, Coil(kDQ, 2));
    Diagram().Link(1, 1) = kLinkHorizontalDown;
    Diagram().Link(1, 2) = kLinkHorizontalUp;
    Start();
    Press(1);
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(Dq(2), 0);
    Press(2);
    EXPECT_EQ(Dq(2), 1);
    EXPECT_EQ(image.columnPower[1][1], 1);  // line 2 got the power of line 1 in link column 1
}

TEST_F(ScanEngineTest, InverterAndLinkCells) {
    Line(1, {C(kInverter, 0)}, Coil(kDQ, 1));               // the rail is always 1
    Line(2, {C(kDIn, 1), C(kInverter, 0)}, Coil(kDQ, 2));   // 1 after an open contact
    Line(3, {C(kLink, 0, kNormallyClosed)}, Coil(kDQ, 3));  // a Link is never inverted
    Start();
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 1);
    EXPECT_EQ(Dq(3), 1);
    Press(1);
    EXPECT_EQ(Dq(2), 0);
}

TEST_F(ScanEngineTest, ContactReadingIsStoredBeforeInversion) {
    Line(1, {NC(kDIn, 1), C(kInverter, 0)}, Coil(kDQ, 1));
    Start();
    Press(1);
    EXPECT_EQ(image.contactReading[0][0], 1);
    EXPECT_EQ(image.contactReading[1][0], 0);  // Inverter cells store 0
    EXPECT_EQ(image.contactReading[2][0], 1);  // Link cells read 1
    const ContactCell cell = NC(kDIn, 1);
    EXPECT_EQ(ContactState(image, Blocks(), cell, 4, 9), 0);
    EXPECT_EQ(image.contactReading[3][8], 1);
}

TEST_F(ScanEngineTest, BitCoilTypes) {
    // DQ1: SET latch by DIn1, RESET latch by DIn2. DQ2: SET pulse DIn1, RESET pulse DIn2.
    // Aux1: toggle by DIn3.
    Line(1, {C(kDIn, 1)}, Coil(kDQ, 1, 2));
    Line(2, {C(kDIn, 2)}, Coil(kDQ, 1, 3));
    Line(3, {C(kDIn, 1)}, Coil(kDQ, 2, 4));
    Line(4, {C(kDIn, 2)}, Coil(kDQ, 2, 5));
    Line(5, {C(kDIn, 3)}, Coil(kAux, 1, 1));
    Start();
    Press(1);
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(Dq(2), 1);
    Release(1);
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(Dq(2), 1);
    Press(2);  // RESET while held
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 0);
    Press(1);  // SET and RESET latch both powered: RESET wins; SET pulse rose while RESET pulse held
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 1);
    Release(1);
    Release(2);
    for (uint8_t expected : {1, 0, 1}) {
        Press(3);
        EXPECT_EQ(Aux(1), expected);
        Release(3);
        EXPECT_EQ(Aux(1), expected);
    }
}

TEST_F(ScanEngineTest, FirstPassDoesNotToggleButPlainCoilFollows) {
    Line(1, {NC(kDIn, 1)}, Coil(kDQ, 1, 1));
    Line(2, {NC(kDIn, 1)}, Coil(kDQ, 2, 4));
    Line(3, {NC(kDIn, 1)}, Coil(kDQ, 3, 0));
    Start();
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(Dq(2), 0);
    EXPECT_EQ(Dq(3), 1);
}

TEST_F(ScanEngineTest, EdgeContactsLastOnePassAndAreBlockedDuringPowerOnReset) {
    Line(1, {Rise(kDIn, 1)}, Coil(kCnt, 1, 0));
    Line(2, {Fall(kDIn, 1)}, Coil(kCnt, 2, 0));
    Line(3, {C(kSys, 1)}, Coil(kDQ, 1));
    Line(4, {Rise(kDQ, 1)}, Coil(kCnt, 3, 0));
    Line(5, {Fall(kDQ, 1)}, Coil(kCnt, 4, 0));
    Start();
    EXPECT_EQ(Read(kSys, 1), 1);
    EXPECT_EQ(Dq(1), 1);
    Press(1);
    Release(1);
    EXPECT_EQ(image.counters[0].count, 0);  // PowerONRst blocks every edge contact
    EXPECT_EQ(image.counters[1].count, 0);
    Ticks(4);
    EXPECT_EQ(Read(kSys, 1), 1);
    Ticks(1);
    EXPECT_EQ(Read(kSys, 1), 0);
    EXPECT_EQ(Dq(1), 0);
    // PowerONRst falls at the end of the first pass; DQ1 follows in the second, and the third
    // pass sees its falling edge with nothing blocking it any more.
    EXPECT_EQ(image.counters[3].count, 1);
    for (int press = 1; press <= 3; ++press) {
        Press(1);
        Ticks(3);  // holding the input does not count again
        Release(1);
        EXPECT_EQ(image.counters[0].count, press);
        EXPECT_EQ(image.counters[1].count, press);
    }
    EXPECT_EQ(image.counters[2].count, 0);
}

TEST_F(ScanEngineTest, OscillatingDiagramStopsAfterFifteenPasses) {
    Line(1, {NC(kAux, 1)}, Coil(kAux, 1));
    Start();
    EXPECT_EQ(image.lastScanPasses, static_cast<uint32_t>(kSimPassLimit));
    const uint8_t before = Aux(1);
    EXPECT_EQ(Scan(image, Blocks()), kSimPassLimit);
    EXPECT_NE(Aux(1), before);  // 15 flips per scan: the state changes on every scan
    Ticks(20);
    EXPECT_EQ(image.lastScanPasses, static_cast<uint32_t>(kSimPassLimit));
}

TEST_F(ScanEngineTest, StableDiagramNeedsFewPassesAndQuietTicksDoNoScan) {
    Line(1, {C(kDIn, 1)}, Coil(kDQ, 1));
    StartSettled();
    const uint32_t scans = image.scanCount;
    Ticks(10);
    EXPECT_EQ(image.scanCount, scans);
    Press(1);
    EXPECT_LE(image.lastScanPasses, 3u);
}

TEST_F(ScanEngineTest, UnknownKindsNumbersAndVariantsReadZero) {
    Line(1, {C(99, 1)}, Coil(kDQ, 1));
    Line(2, {C(kDIn, 0)}, Coil(kDQ, 2));
    Line(3, {C(kDIn, 29)}, Coil(kDQ, 3));
    Line(4, {C(kSys, 2)}, Coil(kDQ, 4));
    Line(5, {C(kDIn, 1, 7)}, Coil(kDQ, 5));
    Line(6, {NC(kDIn, 1000000)}, Coil(kDQ, 6));  // an unknown element reads 0, so NC conducts
    Start();
    Press(1);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Dq(n), 0) << n;
    EXPECT_EQ(Dq(6), 1);
}

TEST_F(ScanEngineTest, NetworkInputsKeysAndPermanentCheckBox) {
    Line(1, {C(kNetIn, 48)}, Coil(kDQ, 1));
    Line(2, {C(kKey, 3)}, Coil(kDQ, 2));
    Line(3, {C(kDIn, 5)}, Coil(kDQ, 3));
    Start();
    InputButtonDown(image, Blocks(), InputGroup::NetIn, 48, MouseButton::Left, false);
    EXPECT_EQ(Dq(1), 1);
    InputButtonUp(image, Blocks(), InputGroup::NetIn, 48, false);
    EXPECT_EQ(Dq(1), 0);
    InputButtonDown(image, Blocks(), InputGroup::Key, 3, MouseButton::Left, false);
    EXPECT_EQ(Dq(2), 1);
    // Ticked: each left click toggles, releasing changes nothing; other buttons do not switch.
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 5, MouseButton::Left, true);
    InputButtonUp(image, Blocks(), InputGroup::DiscreteInput, 5, true);
    EXPECT_EQ(Dq(3), 1);
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 5, MouseButton::Right, true);
    InputButtonUp(image, Blocks(), InputGroup::DiscreteInput, 5, true);
    EXPECT_EQ(Dq(3), 1);
    InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 5, MouseButton::Left, true);
    EXPECT_EQ(Dq(3), 0);
    EXPECT_FALSE(InputButtonDown(image, Blocks(), InputGroup::NetIn, 49, MouseButton::Left, false));
    EXPECT_FALSE(InputButtonDown(image, Blocks(), InputGroup::Key, 0, MouseButton::Left, false));
}

TEST_F(ScanEngineTest, PasswordButtonIsOnForTwoTicks) {
    Line(1, {C(kPswd, 2)}, Coil(kDQ, 1));
    StartSettled();
    EXPECT_TRUE(PasswordButtonDown(image, Blocks(), 2));
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).passwords[1], LampColor::Red);
    Ticks(1);
    EXPECT_EQ(Dq(1), 1);
    Ticks(1);
    EXPECT_EQ(Dq(1), 0);
    EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).passwords[1], LampColor::Black);
    EXPECT_FALSE(PasswordButtonDown(image, Blocks(), 5));
}

TEST_F(ScanEngineTest, ConfigurationFlagReadsItsStoredSetting) {
    Blocks().configurationFlags[2].value = 1;
    Blocks().configurationFlags[3].value = 7;  // only 1 means ON
    Line(1, {C(kCfgFlg, 3)}, Coil(kDQ, 1));
    Line(2, {C(kCfgFlg, 4)}, Coil(kDQ, 2));
    Line(3, {C(kCfgFlg, 1)}, Coil(kDQ, 3));
    Start();
    EXPECT_EQ(Dq(1), 1);
    EXPECT_EQ(Dq(2), 0);
    EXPECT_EQ(Dq(3), 0);
}

}  // namespace
}  // namespace kt7::test
