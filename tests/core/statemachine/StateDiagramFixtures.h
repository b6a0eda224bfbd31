#pragma once
// Machines for the state diagram's tests, screenshots and benchmark.

#include <string>

#include "model/StateMachineBlock.h"

namespace kt7::test {

inline void ClearMachine(SmState (&states)[kSmStateCount]) {
    for (int s = 1; s <= kSmStateCount; ++s) ResetSmState(states[s - 1], s % kSmStateCount + 1);
}

// A filling station: wait, fill, mix, empty, with a timeout back to the start.
inline void BuildSmallMachine(SmState (&states)[kSmStateCount]) {
    ClearMachine(states);
    auto when = [&](int s, int c, int32_t input, int32_t status, int32_t next) {
        states[s - 1].conditions[c - 1] = {input, status, next};
    };
    const int32_t in1 = kSmConditionFirstInput;
    when(1, 1, kSmConditionTimer, kSmStatusOn, 2);
    when(2, 1, in1, kSmStatusRisingEdge, 3);
    when(3, 1, in1 + 1, kSmStatusOn, 4);
    when(3, 2, kSmConditionTimer, kSmStatusOn, 6);
    when(4, 1, kSmConditionTimer, kSmStatusOn, 5);
    when(4, 2, in1 + 2, kSmStatusFallingEdge, 4);
    when(5, 1, in1 + 1, kSmStatusOff, 2);
    when(6, 1, in1 + 3, kSmStatusOn, 1);
    states[1].comment.Set("Waiting");
    states[2].comment.Set("Filling");
    states[2].outputs[0] = kSmOutputOn;
    states[3].comment.Set("Mixing");
    states[3].outputs[1] = states[3].outputs[2] = states[3].outputs[3] = kSmOutputOn;
    states[3].outputs[7] = kSmOutputPulse;
    states[4].comment.Set("Emptying");
    states[4].outputs[4] = kSmOutputOn;
    states[5].comment.Set("Fill timeout alarm");
    states[5].outputs[15] = kSmOutputOn;
}

// Every state used, both conditions active in each: one step on, or three steps on by the timer.
inline void BuildFullMachine(SmState (&states)[kSmStateCount]) {
    ClearMachine(states);
    for (int s = 1; s <= kSmStateCount; ++s) {
        SmState& state = states[s - 1];
        state.conditions[0] = {kSmConditionFirstInput + s % kSmInputCount, kSmStatusRisingEdge,
                               s % kSmStateCount + 1};
        state.conditions[1] = {kSmConditionTimer, kSmStatusOn, (s + 2) % kSmStateCount + 1};
        if (s > 1) state.outputs[s % kSmOutputCount] = kSmOutputOn;
        if (s % 4 == 0) state.comment.Set("Step " + std::to_string(s));
    }
}

}  // namespace kt7::test
