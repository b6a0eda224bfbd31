// Warnings about the two state machines and the timer ticks they and the timers count.

#include <gtest/gtest.h>

#include <vector>

#include "check/Warnings.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

using test::check::Found;
using test::check::PutCoil;
using test::check::PutContact;
using test::check::W;

// Text indexes of one machine, in the order of the rules.
struct MachineTexts {
    int noEnable, state1NoNext, selfC1, selfC2, noNext, inputC1, inputC2;
};

struct MachineCase {
    int machine;
    ElementKind kind;
    MachineTexts texts;
};

class MachineWarnings : public ::testing::TestWithParam<MachineCase> {
  protected:
    SmState& State(int number) { return project.Blocks().stateMachines.State(GetParam().machine, number); }
    static void Watch(SmCondition& condition, int32_t input, int32_t next) {
        condition.input = input;
        condition.nextState = next;
    }
    std::vector<W> Check() { return Found(CheckWarnings(project, Language::English)); }

    Project project;
};

TEST_P(MachineWarnings, UnusedMachineIsNotChecked) {
    Watch(State(1).conditions[0], kSmConditionFirstInput, 1);  // points at itself, input without coil
    State(3).timeUnit = kUnitTmrTick2;
    PutContact(project.Diagram(), 1, GetParam().machine == kSmMachineA ? kSmB : kSmA,
               1);  // the other machine
    const std::vector<W> found = Check();
    for (const W& w : found) {
        EXPECT_NE(w.text, GetParam().texts.selfC1);
        EXPECT_NE(w.text, GetParam().texts.inputC1);
        EXPECT_NE(w.text, 37);
    }
}

TEST_P(MachineWarnings, UsedThroughAContactOnly) {
    PutContact(project.Diagram(), 1, GetParam().kind, 16);
    const MachineTexts& t = GetParam().texts;
    EXPECT_EQ(Check(), (std::vector<W>{{t.noEnable, 1}, {t.state1NoNext, 1}}));
}

TEST_P(MachineWarnings, AllStateRulesInOrder) {
    const MachineTexts& t = GetParam().texts;
    PutCoil(project.Diagram(), 1, GetParam().kind, 4);  // En
    PutCoil(project.Diagram(), 2, GetParam().kind, 6);  // In2
    // State 1: C1 In3 (no coil) → 5, C2 timer → 1 (itself).
    Watch(State(1).conditions[0], kSmConditionFirstInput + 2, 5);
    Watch(State(1).conditions[1], kSmConditionTimer, 1);
    // State 5 is reached and has no condition; state 7 is not reached and has none either.
    // State 9: C1 In2 (has a coil) → 9 itself, C2 In16 (no coil) → next state out of range.
    Watch(State(9).conditions[0], kSmConditionFirstInput + 1, 9);
    Watch(State(9).conditions[1], kSmConditionLastInput, 99);
    // State 48: an input code that names no input: active, but no coil is asked for.
    Watch(State(48).conditions[1], 40, 1);
    EXPECT_EQ(Check(),
              (std::vector<W>{{t.selfC2, 1}, {t.selfC1, 9}, {t.noNext, 5}, {t.inputC1, 1}, {t.inputC2, 9}}));
}

TEST_P(MachineWarnings, StateOneCanGetBothNoNextWarnings) {
    const MachineTexts& t = GetParam().texts;
    PutCoil(project.Diagram(), 1, GetParam().kind, 4);
    Watch(State(2).conditions[0], kSmConditionTimer, 1);
    EXPECT_EQ(Check(), (std::vector<W>{{t.state1NoNext, 1}, {t.noNext, 1}}));
}

TEST_P(MachineWarnings, StateTimeUnitsOfAUsedMachineCountForTimerTicks) {
    PutCoil(project.Diagram(), 1, GetParam().kind, 4);
    Watch(State(1).conditions[0], kSmConditionTimer, 2);
    Watch(State(2).conditions[0], kSmConditionTimer, 1);
    State(48).timeUnit = kUnitTmrTick2;
    EXPECT_EQ(Check(), (std::vector<W>{{37, 2}}));
    PutCoil(project.Diagram(), 2, kTmrTick, 2);
    EXPECT_EQ(Check(), (std::vector<W>{}));
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineWarnings,
                         ::testing::Values(MachineCase{kSmMachineA, kSmA, {35, 33, 23, 24, 27, 29, 30}},
                                           MachineCase{kSmMachineB, kSmB, {36, 34, 25, 26, 28, 31, 32}}),
                         [](const ::testing::TestParamInfo<MachineCase>& info) {
                             return info.param.machine == kSmMachineA ? "A" : "B";
                         });

TEST(MachineWarnings, MachineAComesBeforeMachineB) {
    Project project;
    PutContact(project.Diagram(), 1, kSmB, 1);
    PutContact(project.Diagram(), 2, kSmA, 1);
    EXPECT_EQ(Found(CheckWarnings(project, Language::English)),
              (std::vector<W>{{35, 1}, {33, 1}, {36, 1}, {34, 1}}));
}

TEST(TimerTickWarnings, AnyTimerUnitCountsEvenWhenTheTimerIsUnused) {
    Project project;
    project.Blocks().timers[6].timeUnit = kUnitTmrTick1;
    EXPECT_EQ(Found(CheckWarnings(project, Language::English)), (std::vector<W>{{37, 1}}));
    project.Blocks().timers[31].timeUnit = kUnitTmrTick2;
    EXPECT_EQ(Found(CheckWarnings(project, Language::English)), (std::vector<W>{{37, 1}, {37, 2}}));
    PutCoil(project.Diagram(), 1, kTmrTick, 1);
    EXPECT_EQ(Found(CheckWarnings(project, Language::English)), (std::vector<W>{{37, 2}}));
    const WarningList list = CheckWarnings(project, Language::English);
    EXPECT_EQ(list.entries[0].text, "TmrTick2 is used in tables but NOT used at ladder diagram as a coil...");
}

}  // namespace
}  // namespace kt7
