// State machines: enable, reset and jump inputs, conditions, PLS outputs and the state timer.

#include "core/sim/SimTestSupport.h"
#include "model/StateMachineBlock.h"
#include "model/TimerRecords.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

// Tests here fill the condition tables through When and State before calling Start or
// StartSettled. Current reads only the image, so it shows a transition only once a press or a tick
// has run the machine.
class StateMachineTest : public SimTest {
  protected:
    void SetUp() override {
        // DIn1 SmAEn, DIn2 SmARst, DIn3 SmAJmp, DIn4 SmAIn1, DIn5 SmAIn2; SmAQ1 -> DQ1.
        Line(1, {C(kDIn, 1)}, Coil(kSmA, 4));
        Line(2, {C(kDIn, 2)}, Coil(kSmA, 1));
        Line(3, {C(kDIn, 3)}, Coil(kSmA, 2));
        Line(4, {C(kDIn, 4)}, Coil(kSmA, 5));
        Line(5, {C(kDIn, 5)}, Coil(kSmA, 6));
        Line(6, {C(kSmA, 1)}, Coil(kDQ, 1));
        Line(7, {Rise(kSmA, 2)}, Coil(kCnt, 1, 0));  // counts the PLS pulses of Q2
        // Clears every state's table before each test, so only what a test sets takes part. The
        // second argument is the state's own number here, whereas ClearMachine passes the
        // following one.
        for (int s = 1; s <= kSmStateCount; ++s) ResetSmState(State(s), s);
    }
    // States are numbered from 1 and looked up in machine A's tables within the project blocks.
    SmState& State(int s) { return Blocks().stateMachines.State(kSmMachineA, s); }
    // Sets condition c (1-based) of state s: its input, the status that input must have, and the
    // state to go to.
    void When(int s, int c, int32_t input, int32_t status, int32_t next) {
        State(s).conditions[c - 1] = {input, status, next};
    }
    // Reads the running state from the simulation image, not from the tables.
    int32_t Current() const { return image.machines[kSmMachineA].state; }
};

// After the settled start the machine is still disabled, so state 1's zero-set Tmr condition
// waits. Enabling with DIn1 leaves to 3, and Q1 lights DQ1. Once En is released, DQ1 drops and In1
// (DIn4) moves nothing, but Rst (DIn2) still returns to state 1.
TEST_F(StateMachineTest, DisabledMachineHoldsButResetStillWorks) {
    When(1, 1, kSmConditionTimer, 0, 3);
    State(1).timerSet = 0;
    When(3, 1, kSmConditionFirstInput, kSmStatusOn, 4);
    State(3).outputs[0] = kSmOutputOn;
    StartSettled();
    EXPECT_EQ(Current(), 1);  // disabled: the Tmr condition does not fire
    Press(1);
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Dq(1), 1);
    Release(1);
    EXPECT_EQ(Dq(1), 0);  // a disabled machine drives no output
    Press(4);
    EXPECT_EQ(Current(), 3);
    Press(2);
    EXPECT_EQ(Current(), 1);
}

// Without the settling ticks the first pass makes no transition. The zero set then fires in the
// very scan of the En press.
TEST_F(StateMachineTest, TimerConditionWithZeroSetLeavesAtOnce) {
    When(1, 1, kSmConditionTimer, 0, 3);
    State(1).timerSet = 0;
    Start();
    EXPECT_EQ(Current(), 1);  // no transition on the first pass, and the machine is disabled
    Press(1);
    EXPECT_EQ(Current(), 3);
}

// DIn5 (In2) is held before enabling, so when state 3 is entered both of its conditions hold. The
// machine ends in 4, the target of condition 1. Rst then returns to 1, Jmp (DIn3) leads to 2, and
// with Rst and Jmp both held the machine goes to 1.
TEST_F(StateMachineTest, ConditionOneWinsAndJumpAndResetOverride) {
    When(1, 1, kSmConditionFirstInput, kSmStatusOn, 3);
    When(3, 1, kSmConditionFirstInput, kSmStatusOn, 4);
    When(3, 2, kSmConditionFirstInput + 1, kSmStatusOn, 5);
    StartSettled();
    Press(5);
    Press(1);
    Press(4);  // In1 ON: 1 -> 3 -> 4 within one scan? C1 of state 3 holds as well
    EXPECT_EQ(Current(), 4);
    Press(2);
    EXPECT_EQ(Current(), 1);
    Release(4);
    Release(2);
    Press(3);  // Jmp goes to 2
    EXPECT_EQ(Current(), 2);
    Press(2);  // Rst and Jmp: Rst wins
    EXPECT_EQ(Current(), 1);
}

// Both inputs are already on when the machine is enabled. It goes to 4, so condition 1 takes
// precedence over condition 2.
TEST_F(StateMachineTest, BothConditionsHoldingTakeConditionOne) {
    When(1, 1, kSmConditionFirstInput, kSmStatusOn, 4);
    When(1, 2, kSmConditionFirstInput + 1, kSmStatusOn, 5);
    StartSettled();
    Press(4);
    Press(5);
    Press(1);
    EXPECT_EQ(Current(), 4);
}

// The edge that brought the machine into state 3 does not also satisfy state 3's own rising-edge
// condition on the same input, even across five ticks. Only a new release and press returns it to
// 1.
TEST_F(StateMachineTest, RisingEdgeConditionFiresOnce) {
    When(1, 1, kSmConditionFirstInput, kSmStatusRisingEdge, 3);
    When(3, 1, kSmConditionFirstInput, kSmStatusRisingEdge, 1);
    StartSettled();
    Press(1);
    Press(4);
    EXPECT_EQ(Current(), 3);
    Ticks(5);
    EXPECT_EQ(Current(), 3);
    Release(4);
    Press(4);
    EXPECT_EQ(Current(), 1);
}

TEST_F(StateMachineTest, PulseOutputLastsOnePassAfterEveryEntry) {
    When(1, 1, kSmConditionFirstInput, kSmStatusRisingEdge, 4);
    When(4, 1, kSmConditionFirstInput, kSmStatusRisingEdge, 4);  // re-enters itself
    State(4).outputs[1] = kSmOutputPulse;
    StartSettled();
    Press(1);
    for (int entry = 1; entry <= 3; ++entry) {
        Press(4);
        Release(4);
        EXPECT_EQ(Current(), 4);
        EXPECT_EQ(Read(kSmA, 2), 0);
        EXPECT_EQ(image.counters[0].count, entry);
    }
}

// With Min:Sec a set of 1 is one second, ten ticks. While Jmp is held the timer stays still for 20
// ticks. After release, nine ticks already show 00:01 on the panel, but the transition to 5 comes
// only with the tenth tick.
TEST_F(StateMachineTest, StateTimerCountsInTicksAndStopsWhileJumping) {
    When(2, 1, kSmConditionTimer, 0, 5);
    State(2).timeUnit = kUnitMinSec;
    State(2).timerSet = 1;
    StartSettled();
    Press(1);
    Press(3);
    EXPECT_EQ(Current(), 2);
    Ticks(20);
    EXPECT_EQ(Current(), 2);  // Jmp is ON: no counting
    Release(3);
    Ticks(9);
    EXPECT_EQ(Current(), 2);
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    EXPECT_EQ(view.machines[0].timerSet, "t.Set: 00:01");
    EXPECT_EQ(view.machines[0].timer, "Timer: 00:01");
    Ticks(1);
    EXPECT_EQ(Current(), 5);
}

// The state timer counts fast counter 2 pulses, not ticks, so five ticks leave it in state 1. Each
// right-button press on DIn2 followed by a tick is one pulse, and the second one reaches the set
// of 2.
TEST_F(StateMachineTest, PulseUnitTimerCountsFastCounterPulses) {
    When(1, 1, kSmConditionTimer, 0, 3);
    State(1).timeUnit = kUnitFstCnt2;
    State(1).timerSet = 2;
    Blocks().fastCounters[1].preset = 1;
    StartSettled();
    Press(1);
    Ticks(5);
    EXPECT_EQ(Current(), 1);
    for (int pulse = 0; pulse < 2; ++pulse) {
        InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, 2, MouseButton::Right, false);
        Ticks(1);
    }
    EXPECT_EQ(Current(), 3);
}

// Targets 0 and 49, a negative set, unit 77, condition input 40 and output value 9 are all outside
// what the tables expect. The machine must still stay in state 1 and leave DQ1 off.
TEST_F(StateMachineTest, BrokenTablesNeverLeaveTheStateRange) {
    When(1, 1, kSmConditionTimer, 0, 0);
    When(1, 2, kSmConditionTimer, 0, 49);
    State(1).timerSet = -4;
    State(1).timeUnit = 77;
    When(3, 1, 40, kSmStatusOn, 2);
    State(1).outputs[0] = 9;
    StartSettled();
    Press(1);
    Ticks(3);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Dq(1), 0);
}

TEST_F(StateMachineTest, GroupCaption) {
    StartSettled();
    Press(1);
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    // rfind with position 0 checks that the caption starts with the text, whatever machine count
    // follows the slash.
    EXPECT_EQ(view.machines[0].caption.rfind("  State No: 1 / ", 0), 0u);
    // The En lamp is green because DIn1 is pressed.
    EXPECT_EQ(view.machines[0].inputs[kSmRowEn], LampColor::Green);
    EXPECT_EQ(
        BuildPanelView(image, Blocks(), Language::Turkish).machines[0].caption.rfind("  Durum No: 1 / ", 0),
        0u);
}

}  // namespace
}  // namespace kt7::test
