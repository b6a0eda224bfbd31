/*
 * Checks how ComputePanelLayout turns the operands a diagram uses into simulator panel columns.
 * Each group packs the element numbers in use into consecutive slots in number order and marks
 * unused numbers with -1. Its width is a per-group pitch times the shown count plus a margin,
 * never below a group minimum, and its menu item is enabled only when something is shown. Fast
 * counter use, state machine rows and out-of-range operands are covered separately, and a last
 * test reads back the power flow of one simulated line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Operands.h"
#include "model/Project.h"
#include "sim/PanelLayout.h"
#include "sim/SimulationEngine.h"
#include "support/DiagramLines.h"

namespace kt7 {
namespace {

// Each test edits the project's diagram through these helpers and calls Layout again, which
// recomputes the whole layout from the current blocks, so edits made between calls are always
// seen.
class PanelLayoutTest : public ::testing::Test {
  protected:
    Project project;
    LadderDiagram& Diagram() { return project.Diagram(); }
    void Contact(int column, int line, int32_t kind, int32_t number) {
        // Contacts are always written normally open here, and coils with variant 0.
        Diagram().Contact(column, line) = {kind, number, kNormallyOpen};
    }
    void Coil(int line, int32_t kind, int32_t number) { Diagram().Coil(line) = {kind, number, 0}; }
    PanelLayout Layout() { return ComputePanelLayout(project.Blocks()); }
};

TEST_F(PanelLayoutTest, ShownInputsArePackedInNumberOrder) {
    Contact(3, 40, kDIn, 17);
    // A filtered-input contact counts toward the same discrete input group, so DIn3 takes slot 0
    // and DIn17 slot 1, even though DIn17 sits on an earlier line of the diagram.
    Contact(1, 2, kDInFlt, 3);
    Contact(2, 9, kDIn, 17);  // a second use adds no column
    const PanelLayout layout = Layout();
    const PanelGroupLayout& inputs = layout.Group(PanelGroup::DiscreteInputs);
    EXPECT_EQ(inputs.shownCount, 2);
    EXPECT_EQ(inputs.slot[2], 0);
    EXPECT_EQ(inputs.slot[16], 1);
    for (int n : {1, 2, 4, 16, 18, 28}) EXPECT_EQ(inputs.slot[n - 1], -1) << n;
    EXPECT_EQ(inputs.width, 240);  // 2 × 25 + 39 is below the minimum
    EXPECT_TRUE(inputs.menuEnabled);
    EXPECT_FALSE(layout.Group(PanelGroup::Keys).menuEnabled);
}

TEST_F(PanelLayoutTest, WidthIsPitchTimesCountPlusMarginAboveTheMinimum) {
    struct Case {
        int32_t kind;
        PanelGroup group;
        int count;
        int width;
        bool asCoil;
    };
    // Each row gives the expected width for that many shown elements. Inputs use pitch 25 with
    // margin 39, outputs 25 with 20, timers 34 with 25 and counters 36 with 25. Small counts stay
    // at the group minimum: 3 keys give 225, and 11 counter comparators give 312, while 13 give 13
    // × 25 + 20 = 345.
    const Case cases[] = {
        {kDIn, PanelGroup::DiscreteInputs, 28, 28 * 25 + 39, false},
        {kKey, PanelGroup::Keys, 3, 225, false},
        {kPswd, PanelGroup::Passwords, 4, 300, false},
        {kDQ, PanelGroup::DiscreteOutputs, 20, 20 * 25 + 20, true},
        {kAux, PanelGroup::Auxiliaries, 8, 235, true},
        {kAux, PanelGroup::Auxiliaries, 10, 270, true},
        {kTmr, PanelGroup::Timers, 6, 6 * 34 + 25, true},
        {kTmr, PanelGroup::Timers, 5, 225, false},
        {kCnt, PanelGroup::Counters, 5, 5 * 36 + 25, true},
        {kCntCmp, PanelGroup::CounterComparators, 11, 312, false},
        {kCntCmp, PanelGroup::CounterComparators, 13, 13 * 25 + 20, false},
        {kAnCmp, PanelGroup::AnalogComparators, 16, 16 * 25 + 20, false},
        {kNetIn, PanelGroup::NetIns, 48, 48 * 25 + 39, false},
    };
    for (const Case& c : cases) {
        Diagram().Clear();
        for (int n = 1; n <= c.count; ++n) {
            if (c.asCoil)
                Coil(n, c.kind, n);
            else
                Contact(1, n, c.kind, n);
        }
        const PanelLayout layout = Layout();
        const PanelGroupLayout& group = layout.Group(c.group);
        EXPECT_EQ(group.shownCount, c.count) << c.kind;
        EXPECT_EQ(group.width, c.width) << c.kind << " x " << c.count;
        // The highest number lands in the last slot, which shows the packing has no gaps.
        EXPECT_EQ(group.slot[c.count - 1], c.count - 1);
    }
}

TEST_F(PanelLayoutTest, FastCounterUseShowsItsInputColumn) {
    // A timer counting FstCnt2 pulses brings DIn2 even without a DIn2 contact.
    project.Blocks().timers[4].timeUnit = kUnitFstCnt2;
    Coil(1, kTmr, 5);
    PanelLayout layout = Layout();
    // Index 0 stands for FstCnt1 and index 1 for FstCnt2. A timer counting FstCnt2 pulses makes
    // DIn2 the only shown input, in slot 0.
    EXPECT_FALSE(layout.fastCounterInUse[0]);
    EXPECT_TRUE(layout.fastCounterInUse[1]);
    EXPECT_EQ(layout.Group(PanelGroup::DiscreteInputs).slot[1], 0);
    EXPECT_EQ(layout.Group(PanelGroup::DiscreteInputs).shownCount, 1);

    // A timer that the diagram does not use does not count.
    Diagram().Clear();
    EXPECT_FALSE(Layout().fastCounterInUse[1]);

    // An FstCnt1 contact, and a state of a shown state machine with unit FstCnt1 / FstCnt2.
    Contact(1, 1, kFstCnt, 1);
    EXPECT_TRUE(Layout().fastCounterInUse[0]);
    Diagram().Clear();
    // Giving a state of machine B a fast counter unit has no effect until a machine B coil puts
    // that machine on the panel.
    project.Blocks().stateMachines.State(kSmMachineB, 30).timeUnit = kUnitFstCnt2;
    EXPECT_FALSE(Layout().fastCounterInUse[1]);  // machine B is not on the panel
    Coil(3, kSmB, 7);
    layout = Layout();
    EXPECT_TRUE(layout.fastCounterInUse[1]);
    EXPECT_EQ(layout.Group(PanelGroup::DiscreteInputs).slot[1], 0);
}

TEST_F(PanelLayoutTest, StateMachineRowsPackSeparately) {
    // Machine A contacts read outputs and its coils drive inputs, and each packs separately.
    // Outputs 2 and 16 take slots 0 and 1 of the group. Input coils 1, 4, 5 and 20 take
    // machineInputSlot 0 to 3, so input 20 lands in slot 3.
    Contact(1, 1, kSmA, 16);
    Contact(2, 1, kSmA, 2);
    for (int n : {1, 4, 5, 20}) Coil(n, kSmA, n);
    const PanelLayout layout = Layout();
    const PanelGroupLayout& machine = layout.Group(PanelGroup::MachineA);
    EXPECT_EQ(layout.machineOutputCount[kSmMachineA], 2);
    EXPECT_EQ(layout.machineInputCount[kSmMachineA], 4);
    EXPECT_EQ(machine.shownCount, 4);
    EXPECT_EQ(machine.slot[1], 0);
    EXPECT_EQ(machine.slot[15], 1);
    EXPECT_EQ(layout.machineInputSlot[kSmMachineA][19], 3);
    EXPECT_EQ(machine.width, 275);
    EXPECT_FALSE(layout.Group(PanelGroup::MachineB).menuEnabled);
}

TEST_F(PanelLayoutTest, MenuItemsOfClockAnalogAndLcd) {
    // On an empty diagram the analog inputs and LCD items are already enabled while the clock is
    // not. A real-time clock contact enables the clock group at width 285, and an analog
    // comparator contact sets analogInputsTicked.
    PanelLayout layout = Layout();
    EXPECT_FALSE(layout.Group(PanelGroup::Clock).menuEnabled);
    EXPECT_TRUE(layout.Group(PanelGroup::AnalogInputs).menuEnabled);
    EXPECT_FALSE(layout.analogInputsTicked);
    EXPECT_TRUE(layout.Group(PanelGroup::Lcd).menuEnabled);
    Contact(1, 1, kRTCYA, 3);
    Contact(2, 1, kAnCmp, 2);
    layout = Layout();
    EXPECT_TRUE(layout.Group(PanelGroup::Clock).menuEnabled);
    EXPECT_EQ(layout.Group(PanelGroup::Clock).width, 285);
    EXPECT_TRUE(layout.analogInputsTicked);
}

TEST_F(PanelLayoutTest, OutOfRangeKindsAndNumbersAreIgnored) {
    Contact(1, 1, kDIn, 29);
    Contact(2, 1, kDIn, -3);
    Contact(3, 1, 999, 1);
    Contact(4, 1, kSmA, 17);  // outputs stop at 16
    Contact(5, 1, kFstCnt, 3);
    Coil(1, kSmB, 21);
    Coil(2, kTmr, 0);
    Coil(3, -1, 5);
    const PanelLayout layout = Layout();
    for (int g = 0; g < kPanelGroupCount; ++g) {
        const PanelGroup group = static_cast<PanelGroup>(g);
        // These two groups are enabled even on an empty diagram, so the loop skips them.
        if (group == PanelGroup::AnalogInputs || group == PanelGroup::Lcd) continue;
        EXPECT_FALSE(layout.Group(group).menuEnabled) << g;
    }
    EXPECT_FALSE(layout.fastCounterInUse[0] || layout.fastCounterInUse[1]);
}

TEST(SimulatedLineStateTest, ReportsPowerReadingsAndCoil) {
    Project project;
    LadderDiagram& d = project.Diagram();
    // One line with a normally closed DIn1 contact driving DQ1. linkPower holds one entry per link
    // column, and operandOn holds one reading per contact cell.
    test::PutLine(d, 1, {{kDIn, 1, kNormallyClosed}}, {kDQ, 1, 0});
    auto image = std::make_unique<SimulationImage>();
    StartSimulation(*image, project.Blocks());
    LineSimulationState state = SimulatedLineState(*image, 1);
    EXPECT_TRUE(state.linkPower[0]);
    EXPECT_FALSE(state.operandOn[0]);  // DIn1 reads 0; the NC contact conducts
    EXPECT_TRUE(state.linkPower[1]);
    EXPECT_TRUE(state.linkPower[5]);
    EXPECT_TRUE(state.coilEnergised);
    // Setting the raw input and running one Scan updates the stored readings. The NC contact then
    // blocks, so power stops before link column 1 and the coil drops.
    image->discreteInputs[0].raw = 1;
    Scan(*image, project.Blocks());
    state = SimulatedLineState(*image, 1);
    EXPECT_TRUE(state.operandOn[0]);
    EXPECT_FALSE(state.linkPower[1]);
    EXPECT_FALSE(state.coilEnergised);
    // Line numbers 0 and 257 lie outside the diagram and report no power and no coil.
    const LineSimulationState outside = SimulatedLineState(*image, 257);
    EXPECT_FALSE(outside.linkPower[0]);
    EXPECT_FALSE(SimulatedLineState(*image, 0).coilEnergised);
}

}  // namespace
}  // namespace kt7
