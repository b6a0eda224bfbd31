// The two state machines: transitions and outputs in every pass, the state timer in every tick.

#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

// Below this cap, each pass spent in a state raises changeFlag and counts on; pulse outputs only
// need to tell zero (the entry pass) from any later pass.
constexpr int kPassesInStateLimit = 5;

// State numbers run from 1 to kSmStateCount; 0 and anything larger are rejected.
bool IsValidState(int32_t state) {
    return state >= 1 && state <= kSmStateCount;
}

// The timer condition holds once timerCount is 0, so it holds at once in a state whose timerSet is
// 0 or negative. Input conditions index the IN rows from kSmRowIn1: input kSmConditionFirstInput +
// 2 reads inputs[kSmRowIn1 + 2]. Edges are those MachinePass computed earlier in the same pass.
bool ConditionHolds(const StateMachineState& machine, const SmCondition& condition) {
    if (!IsValidState(condition.nextState)) return false;  // nowhere to go
    if (condition.input == kSmConditionTimer) return machine.timerCount == 0;
    if (condition.input < kSmConditionFirstInput || condition.input > kSmConditionLastInput) return false;
    const BitState& input = machine.inputs[kSmRowIn1 + condition.input - kSmConditionFirstInput];
    switch (condition.status) {
        case kSmStatusOn:
            return input.value == 1;
        case kSmStatusOff:
            return input.value == 0;
        case kSmStatusRisingEdge:
            return input.rising;
        case kSmStatusFallingEdge:
            return input.falling;
        default:
            return false;
    }
}

// Order within a pass: input edges, then the transition, then outputs from the state now current,
// then passesInState. On the first pass only RST can change the state.
void MachinePass(SimulationImage& image, const ProjectBlocks& project, int m) {
    StateMachineState& machine = image.machines[m];
    const bool first = image.firstPass;
    for (BitState& input : machine.inputs) {
        // The first pass only records previous, so an input already ON at start gives no rising
        // edge.
        if (!first) {
            input.rising = !input.previous && input.value;
            input.falling = input.previous && !input.value;
            // An edge is seen for one pass; the next pass clears it.
            if (input.rising || input.falling) image.changeFlag = 1;
        }
        input.previous = input.value;
    }
    // A disabled machine keeps its state (RST still acts) and drives every output OFF.
    const bool enabled = machine.inputs[kSmRowEn].value;
    int32_t target = machine.state;
    bool change = false;
    if (!first && enabled) {
        const SmState& state = project.stateMachines.State(m, machine.state);
        // C2 first so that C1 wins when both hold.
        for (int c = kSmConditionCount - 1; c >= 0; --c) {
            if (ConditionHolds(machine, state.conditions[c])) {
                target = state.conditions[c].nextState;
                change = true;
            }
        }
        // JMP is tested after both conditions, so it overrides them.
        if (machine.inputs[kSmRowJmp].value) {
            target = kSmJumpState;
            change = true;
        }
    }
    // RST sits outside the enabled test and overrides everything; held ON, it re-enters the reset
    // state every pass, restarting its timer and passesInState.
    if (machine.inputs[kSmRowRst].value) {
        target = kSmResetState;
        change = true;
    }
    if (change) {
        EnterState(image, project, m, target);
        image.changeFlag = 1;
    }
    // Outputs come from the state entered in this pass, so they show in the pass of the
    // transition.
    const SmState& state = project.stateMachines.State(m, machine.state);
    for (int q = 0; q < kSmOutputCount; ++q) {
        uint8_t value = 0;
        if (enabled) {
            const int32_t setting = state.outputs[q];
            // A pulse output is ON only while passesInState is 0, that is, in the pass that
            // entered the state.
            value = setting == kSmOutputOn || (setting == kSmOutputPulse && machine.passesInState == 0);
        }
        BitState& output = machine.outputs[q];
        if (!first) {
            output.rising = !output.previous && value;
            output.falling = output.previous && !value;
        }
        // previous is compared before it is overwritten, so a change also counts on the first
        // pass.
        if (output.previous != value) image.changeFlag = 1;
        output.value = value;
        output.previous = value;
    }
    // Skipped on the first pass, so state 1 still has passesInState 0 in the pass after it.
    if (!first && machine.passesInState < kPassesInStateLimit) {
        ++machine.passesInState;
        image.changeFlag = 1;
    }
}

}  // namespace

// Invalid numbers fall back to kSmResetState. A negative timerSet loads 0. The prescaler starts
// full, so with the hours-and-minutes unit (reload 600, step 1) a timerSet of 2 lasts 1200 ticks.
void EnterState(SimulationImage& image, const ProjectBlocks& project, int machine, int32_t stateNumber) {
    StateMachineState& state = image.machines[machine];
    if (!IsValidState(stateNumber)) stateNumber = kSmResetState;
    const SmState& record = project.stateMachines.State(machine, stateNumber);
    state.state = stateNumber;
    state.passesInState = 0;
    state.timerCount = record.timerSet > 0 ? record.timerSet : 0;
    const TimeBase base = TimeBaseOf(record.timeUnit);
    state.step = base.step;
    state.reload = base.reload;
    state.prescaler = base.reload;
}

// Each machine is zeroed and then entered into state 1, which loads that state's timer.
void InitializeStateMachines(SimulationImage& image, const ProjectBlocks& project) {
    for (int m = 0; m < kSmMachineCount; ++m) {
        image.machines[m] = StateMachineState{};
        EnterState(image, project, m, 1);
    }
}

void StateMachinePassStep(SimulationImage& image, const ProjectBlocks& project) {
    for (int m = 0; m < kSmMachineCount; ++m) MachinePass(image, project, m);
}

// The state timer counts only while EN is ON and RST and JMP are OFF. Pulse units count only on
// ticks with a pending pulse from their source. With hundredths (reload 1, step 10), timerSet 25
// goes 15, 5, then -5, which is clamped to 0 on the third tick. Reaching 0 asks for a Scan so the
// timer conditions are seen.
bool StateMachineTickStep(SimulationImage& image, const ProjectBlocks& project) {
    bool scan = false;
    for (int m = 0; m < kSmMachineCount; ++m) {
        StateMachineState& machine = image.machines[m];
        if (machine.timerCount <= 0 || machine.inputs[kSmRowRst].value || machine.inputs[kSmRowJmp].value ||
            !machine.inputs[kSmRowEn].value)
            continue;
        const int source = PulseSourceOf(project.stateMachines.State(m, machine.state).timeUnit);
        if (source >= 0 && image.pendingPulses[source] == 0) continue;
        if (--machine.prescaler <= 0) {
            machine.prescaler = machine.reload;
            machine.timerCount -= machine.step;
            if (machine.timerCount <= 0) {
                machine.prescaler = 0;
                machine.timerCount = 0;
                scan = true;
            }
        }
    }
    return scan;
}

}  // namespace kt7::sim
