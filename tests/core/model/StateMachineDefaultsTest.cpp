/*
 * Checks the default state-machine block of a new Project and ResetSmState, which rewrites one
 * state in place. States are addressed through block.State(machine, state) with one-based state
 * numbers. Each default state has every condition pointing to the following state, all outputs
 * off, and a timer of 10 in unit 1 bounded by 0 and 9999.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "model/Project.h"
#include "model/StateMachineBlock.h"

namespace kt7 {
namespace {

TEST(StateMachineDefaults, EveryStateFallsThroughToTheNextWithAOneSecondTimer) {
    const Project project;
    const StateMachineBlock& block = project.Blocks().stateMachines;
    struct Case {
        int machine, state, next;
    };
    // State 48 leads back to 1 in both machines, closing the chain, while the cases 2 and 47 cover
    // ordinary steps.
    for (const Case& c : {Case{kSmMachineA, 1, 2}, Case{kSmMachineA, 2, 3}, Case{kSmMachineA, 47, 48},
                          Case{kSmMachineA, 48, 1}, Case{kSmMachineB, 1, 2}, Case{kSmMachineB, 48, 1}}) {
        SCOPED_TRACE(testing::Message() << "machine " << c.machine << " state " << c.state);
        const SmState& state = block.State(c.machine, c.state);
        // Every condition of a state has the same default: no input, status on and the next state
        // as its target.
        for (const SmCondition& condition : state.conditions) {
            EXPECT_EQ(condition.input, kSmConditionNone);
            EXPECT_EQ(condition.status, kSmStatusOn);
            EXPECT_EQ(condition.nextState, c.next);
        }
        for (int32_t output : state.outputs) EXPECT_EQ(output, kSmOutputOff);
        // timerSet 10 with timeUnit 1 is what the test name calls a one-second timer.
        EXPECT_EQ(state.timerSet, 10);
        EXPECT_EQ(state.timeUnit, 1);
        EXPECT_EQ(state.timerMin, 0);
        EXPECT_EQ(state.timerMax, 9999);
        EXPECT_TRUE(state.comment.Empty());
    }
    EXPECT_EQ(block.retentive[kSmMachineA], 0);
    EXPECT_EQ(block.retentive[kSmMachineB], 0);
}

// Each element of pages holds an input and an output operand table. Every row of both starts with
// the ladder comment hidden and with empty texts.
TEST(StateMachineDefaults, OperandRowsHaveNoComments) {
    const Project project;
    for (const SmInOutPages& pages : project.Blocks().stateMachines.pages) {
        for (int row = 0; row < kSmInputRowCount; ++row) {
            EXPECT_EQ(pages.inputs.showLadderComment[row], 0);
            EXPECT_TRUE(pages.inputs.ladderComment[row].Empty());
            EXPECT_TRUE(pages.inputs.comment[row].Empty());
        }
        for (int row = 0; row < kSmOutputCount; ++row) {
            EXPECT_EQ(pages.outputs.showLadderComment[row], 0);
            EXPECT_TRUE(pages.outputs.ladderComment[row].Empty());
            EXPECT_TRUE(pages.outputs.comment[row].Empty());
        }
    }
}

TEST(StateMachineDefaults, ResetStateGivesTheNewStateForm) {
    SmState state;
    // Filling the state with 0x5A first makes every field non-zero. Each expectation therefore
    // proves ResetSmState wrote the field, reserved words included, rather than finding it already
    // zero.
    std::memset(&state, 0x5A, sizeof(state));
    // The second argument becomes the next state of every condition, so both conditions checked
    // point to 7.
    ResetSmState(state, 7);
    EXPECT_EQ(state.conditions[0].nextState, 7);
    EXPECT_EQ(state.conditions[1].nextState, 7);
    EXPECT_EQ(state.conditions[1].input, kSmConditionNone);
    EXPECT_EQ(state.outputs[15], kSmOutputOff);
    EXPECT_EQ(state.timerMax, 9999);
    EXPECT_EQ(state.reserved[0], 0);
    EXPECT_EQ(state.reserved[1], 0);
}

}  // namespace
}  // namespace kt7
