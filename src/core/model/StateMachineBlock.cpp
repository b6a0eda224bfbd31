#include "model/StateMachineBlock.h"

#include <cstring>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetSmState(SmState& state, int32_t nextState) {
    // Zero first so stale text bytes and padding do not survive a reset.
    std::memset(&state, 0, sizeof(state));
    for (SmCondition& condition : state.conditions) {
        condition.input = kSmConditionNone;
        condition.status = kSmStatusOn;
        condition.nextState = nextState;
    }
    // Indexed: the block is packed, so its fields may not be bound to int references.
    for (int i = 0; i < kSmOutputCount; ++i) state.outputs[i] = kSmOutputOff;
    state.timeUnit = kSmDefaultTimeUnit;
    state.timerSet = kSmDefaultTimerSet;
    state.timerMin = 0;
    state.timerMax = UnitMaximum(kSmDefaultTimeUnit);
    state.comment.Clear();
}

void ResetStateMachines(ProjectBlocks& project) {
    StateMachineBlock& block = project.stateMachines;
    std::memset(&block, 0, sizeof(block));
    for (int machine = 0; machine < kSmMachineCount; ++machine) {
        block.retentive[machine] = 0;
        for (int number = 1; number <= kSmStateCount; ++number) {
            // Every state falls through to the next one; the last wraps round to the first.
            ResetSmState(block.State(machine, number), number == kSmStateCount ? 1 : number + 1);
        }
        // The pages are already cleared: LC flags No, texts empty.
    }
}

}  // namespace kt7
