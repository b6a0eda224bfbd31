// The state table's cells: texts and colours, and the rules of conditions, outputs and the state
// timer.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "model/Project.h"
#include "statemachine/StateTableRules.h"

namespace kt7 {
namespace {

// Copies a state of a new project's machine A, state 3 unless another number is given.
SmState NewState(int number = 3) {
    return Project().Blocks().stateMachines.State(kSmMachineA, number);
}

// A refused edit leaves the state byte for byte as it was.
void ExpectRefused(SmState state, std::optional<MessageId> message,
                   const std::function<TableEdit(SmState&)>& rule) {
    // The copy made before the edit is what the memcmp below compares the state with.
    const SmState before = state;
    const TableEdit edit = rule(state);
    EXPECT_TRUE(edit.IsRefused());
    // A silent refusal carries no first message, which std::nullopt matches.
    EXPECT_EQ(edit.message.FirstMessage(), message);
    EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0) << "a refusal changed the state";
}

TEST(StateTableRulesTest, NewStateShowsAsTheTableShowsIt) {
    const SmState state = NewState(1);
    // Only states 1 and 2 carry a suffix in the number column.
    EXPECT_EQ(SmStateNumberText(1), "1 (Rst)");
    EXPECT_EQ(SmStateNumberText(2), "2 (Jmp)");
    EXPECT_EQ(SmStateNumberText(48), "48");
    // A new state's conditions are inactive, so input, status and next state all show "---".
    EXPECT_EQ(SmConditionInputText(state.conditions[0]), "---");
    EXPECT_EQ(SmConditionStatusText(state.conditions[0], Language::English), "---");
    EXPECT_EQ(SmConditionNextText(state.conditions[1], Language::English), "---");
    EXPECT_EQ(SmOutputText(state.outputs[15]), "OFF");
    // Timer set 10 in tenths shows as 001.0; min 0 and max 9999 show as 000.0 and 999.9.
    EXPECT_EQ(SmTimerText(state, SmTimerField::Set), "001.0");
    EXPECT_EQ(SmTimerText(state, SmTimerField::Min), "000.0");
    EXPECT_EQ(SmTimerText(state, SmTimerField::Max), "999.9");
    EXPECT_EQ(SmTimeUnitText(state, Language::Turkish), "1/10 san.");
}

TEST(StateTableRulesTest, ConditionTextsShowOnlyWhatTheInputUses) {
    struct Case {
        SmCondition condition;
        Language language;
        const char *input, *status, *next;
    } cases[] = {
        {{kSmConditionNone, kSmStatusRisingEdge, 7}, Language::English, "---", "---", "---"},
        {{kSmConditionTimer, kSmStatusOff, 7}, Language::English, "Tmr", "---", "7. State"},
        {{6, kSmStatusRisingEdge, 12}, Language::English, "In5", "Ris.Edge", "12. State"},
        {{17, kSmStatusFallingEdge, 1}, Language::Turkish, "In16", "Düş.Ken.", "1. Durum"},
        {{2, kSmStatusRisingEdge, 48}, Language::Turkish, "In1", "Yük.Ken.", "48. Durum"},
        // Values from a file that the table has no name for show as numbers.
        {{18, kSmStatusOn, 49}, Language::English, "18", "---", "49. State"},
        {{-1, kSmStatusOn, 0}, Language::English, "-1", "---", "0. State"},
        {{3, 4, INT_MIN}, Language::English, "In2", "4", "-2147483648. State"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SmConditionInputText(c.condition), c.input);
        EXPECT_EQ(SmConditionStatusText(c.condition, c.language), c.status) << c.input;
        EXPECT_EQ(SmConditionNextText(c.condition, c.language), c.next) << c.input;
    }
    // An output value other than off, on or pulse shows as its number.
    EXPECT_EQ(SmOutputText(kSmOutputPulse), "PLS");
    EXPECT_EQ(SmOutputText(7), "7");
    SmState unknownUnit = NewState();
    unknownUnit.timeUnit = 9;
    EXPECT_EQ(SmTimeUnitText(unknownUnit, Language::English), "9");
}

TEST(StateTableRulesTest, TimerValuesShowInTheirUnit) {
    struct Case {
        int32_t unit, value;
        const char* text;
    } cases[] = {
        {kUnitHundredths, 5, "00.05"}, {kUnitTenths, 10, "001.0"},       {kUnitMinSec, 754, "12:34"},
        {kUnitHrMin, 5999, "99:59"},   {kUnitHours, 7, "0007"},          {kUnitFstCnt1, 65535, "65535"},
        {kUnitTmrTick2, 7, "00007"},   {kUnitHundredths, 9999, "99.99"},
    };
    for (const Case& c : cases) {
        SmState state = NewState();
        state.timeUnit = c.unit;
        state.timerSet = c.value;
        EXPECT_EQ(SmTimerText(state, SmTimerField::Set), c.text);
    }
}

TEST(StateTableRulesTest, CellColours) {
    using C = CellColour;
    // States 1 and 2 show red in the number column.
    EXPECT_EQ(SmStateNumberColour(1), C::Red);
    EXPECT_EQ(SmStateNumberColour(2), C::Red);
    EXPECT_EQ(SmStateNumberColour(3), C::Black);

    struct NextCase {
        SmCondition condition;
        int number;
        CellColour colour;
    } nextCases[] = {
        {{kSmConditionTimer, 0, 6}, 5, C::Black},  // the following state
        {{kSmConditionTimer, 0, 9}, 5, C::Blue},
        {{6, 0, 5}, 5, C::Red},  // its own state
        {{kSmConditionTimer, 0, 1}, 48, C::Blue},
        {{kSmConditionNone, 0, 9}, 5, C::Black},
        {{kSmConditionNone, 0, 5}, 5, C::Black},
        {{kSmConditionTimer, 0, 49}, 48, C::Fuchsia},
        {{99, 0, 0}, 5, C::Fuchsia},
    };
    for (const NextCase& c : nextCases)
        EXPECT_EQ(SmConditionNextColour(c.condition, c.number), c.colour)
            << c.condition.input << " → " << c.condition.nextState << " in " << c.number;

    // Code 17 (In16) is the last known input and 18 is unknown. Status 3 is known and 4 is not,
    // but a timer's status is not shown, so it stays black.
    EXPECT_EQ(SmConditionInputColour({17, 0, 1}), C::Black);
    EXPECT_EQ(SmConditionInputColour({18, 0, 1}), C::Fuchsia);
    EXPECT_EQ(SmConditionStatusColour({5, 3, 1}), C::Black);
    EXPECT_EQ(SmConditionStatusColour({5, 4, 1}), C::Fuchsia);
    EXPECT_EQ(SmConditionStatusColour({kSmConditionTimer, 4, 1}), C::Black);  // not shown

    EXPECT_EQ(SmOutputColour(kSmOutputOff), C::Silver);
    EXPECT_EQ(SmOutputColour(kSmOutputOn), C::Red);
    EXPECT_EQ(SmOutputColour(kSmOutputPulse), C::Blue);
    EXPECT_EQ(SmOutputColour(-1), C::Fuchsia);

    SmState state = NewState();
    EXPECT_EQ(SmTimeUnitColour(state), C::Black);
    EXPECT_EQ(SmTimerColour(state, SmTimerField::Min), C::Black);
    EXPECT_EQ(SmTimerColour(state, SmTimerField::Max), C::Black);
    // A min or max that differs from the unit's default shows red; t.Set keeps black.
    state.timerMin = 1;
    state.timerMax = 9998;
    EXPECT_EQ(SmTimerColour(state, SmTimerField::Min), C::Red);
    EXPECT_EQ(SmTimerColour(state, SmTimerField::Max), C::Red);
    EXPECT_EQ(SmTimerColour(state, SmTimerField::Set), C::Black);
    // The counter units show red, while their own default max 65535 stays black.
    for (int32_t unit : {kUnitFstCnt1, kUnitTmrTick2}) {
        SetSmTimeUnit(state, unit);
        EXPECT_EQ(SmTimeUnitColour(state), C::Red);
        EXPECT_EQ(SmTimerColour(state, SmTimerField::Max), C::Black);  // 65535
    }
    state.timeUnit = 9;
    EXPECT_EQ(SmTimeUnitColour(state), C::Fuchsia);
}

TEST(StateTableRulesTest, ConditionRulesFollowWhatTheInputUses) {
    SmState state = NewState();
    SmCondition& c1 = state.conditions[0];
    // Inactive: status and next state are not offered.
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionStatus(s.conditions[0], 1); });
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionNext(s.conditions[0], 9); });
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionInput(s.conditions[0], 18); });
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionInput(s.conditions[0], -1); });

    // Choosing an input keeps the stored status and next state.
    c1.status = kSmStatusFallingEdge;
    EXPECT_FALSE(SetSmConditionInput(c1, 4).IsRefused());
    EXPECT_EQ(c1.input, 4);
    EXPECT_EQ(c1.status, kSmStatusFallingEdge);
    // 4 is the next state a new project gives state 3: the state after it.
    EXPECT_EQ(c1.nextState, 4);
    EXPECT_FALSE(SetSmConditionStatus(c1, kSmStatusOff).IsRefused());
    EXPECT_EQ(c1.status, kSmStatusOff);
    // Status 4 is refused because it is unknown.
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionStatus(s.conditions[0], 4); });

    EXPECT_FALSE(SetSmConditionInput(c1, kSmConditionTimer).IsRefused());
    // With the timer chosen even status 0 is refused, since a timer has no status.
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmConditionStatus(s.conditions[0], 0); });
    struct Case {
        const char* typed;
        int32_t next;  // 0: refused
    } cases[] = {
        {"7", 7}, {" 48 ", 48}, {"1", 1}, {"12. State", 12}, {"12. durum", 12}, {"49", 0},
        {"0", 0}, {"-3", 0},    {"x", 0}, {". State", 0},    {"7. Stat", 0},    {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.next == 0) {
            ExpectRefused(state, std::nullopt,
                          [&](SmState& s) { return SetSmConditionNextTyped(s.conditions[0], c.typed); });
        } else {
            EXPECT_FALSE(SetSmConditionNextTyped(c1, c.typed).IsRefused());
            EXPECT_EQ(c1.nextState, c.next);
        }
    }
}

TEST(StateTableRulesTest, OutputsToggleAndStateOneStaysOff) {
    struct Case {
        int number;
        int32_t before, after;  // after == before: refused with message 139
    } cases[] = {
        {3, kSmOutputOff, kSmOutputOn}, {3, kSmOutputOn, kSmOutputOff},  {48, kSmOutputPulse, kSmOutputOff},
        {2, 7, kSmOutputOff},           {1, kSmOutputOff, kSmOutputOff}, {1, kSmOutputOn, kSmOutputOn},
    };
    for (const Case& c : cases) {
        SmState state = NewState(c.number);
        state.outputs[4] = c.before;
        if (c.before == c.after) {
            ExpectRefused(state, MessageId::Line1IsResetState,
                          [&](SmState& s) { return ToggleSmOutput(s, c.number, 5); });
            // A fact of the reset state, told as information.
            EXPECT_EQ(ToggleSmOutput(state, c.number, 5).kind, MessageKind::Information);
        } else {
            EXPECT_EQ(ToggleSmOutput(state, c.number, 5).outcome, EditOutcome::Stored);
            EXPECT_EQ(state.outputs[4], c.after) << c.number << ": " << c.before;
        }
    }
    SmState state = NewState();
    // Output 17 and value 3 are out of range and refused silently.
    ExpectRefused(state, std::nullopt, [](SmState& s) { return ToggleSmOutput(s, 3, 17); });
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmOutput(s, 3, 1, 3); });
    EXPECT_FALSE(SetSmOutput(state, 3, 16, kSmOutputPulse).IsRefused());
    EXPECT_EQ(state.outputs[15], kSmOutputPulse);
    SmState reset = NewState(1);
    // The reset state may set an output to off but is refused a pulse.
    EXPECT_FALSE(SetSmOutput(reset, 1, 1, kSmOutputOff).IsRefused());
    ExpectRefused(reset, MessageId::Line1IsResetState,
                  [](SmState& s) { return SetSmOutput(s, 1, 1, kSmOutputPulse); });
}

TEST(StateTableRulesTest, UnitChangeResetsTheTimerOnlyForAnotherUnit) {
    SmState state = NewState();
    state.timerMin = 5;
    state.timerMax = 50;
    // Choosing the unit the state already has is stored but resets nothing: set stays 10, and min
    // and max keep 5 and 50.
    EXPECT_EQ(SetSmTimeUnit(state, kUnitTenths).outcome, EditOutcome::Stored);
    EXPECT_EQ(state.timerSet, 10);
    EXPECT_EQ(state.timerMin, 5);
    EXPECT_EQ(state.timerMax, 50);
    struct Case {
        int32_t unit, maximum;
    } cases[] = {{kUnitMinSec, 5999}, {kUnitHours, 9999}, {kUnitTmrTick1, 65535}, {kUnitHundredths, 9999}};
    for (const Case& c : cases) {
        EXPECT_EQ(SetSmTimeUnit(state, c.unit).outcome, EditOutcome::Stored);
        EXPECT_EQ(state.timeUnit, c.unit);
        EXPECT_EQ(state.timerSet, 0);
        EXPECT_EQ(state.timerMin, 0);
        EXPECT_EQ(state.timerMax, c.maximum);
        // Makes the values non-zero, so the next case shows the reset again.
        state.timerSet = state.timerMin = 3;
    }
    // kTimeUnitCount is one past the last unit and is refused.
    ExpectRefused(state, std::nullopt, [](SmState& s) { return SetSmTimeUnit(s, kTimeUnitCount); });
}

TEST(StateTableRulesTest, TimerEntriesAreReadInTheirUnit) {
    struct Case {
        int32_t unit;
        SmTimerField field;
        const char* typed;
        int32_t stored;
    } cases[] = {
        {kUnitMinSec, SmTimerField::Set, "99:59", 5999},
        {kUnitMinSec, SmTimerField::Set, "01:30", 90},
        {kUnitHrMin, SmTimerField::Max, "1:00", 60},
        {kUnitTenths, SmTimerField::Set, "", 0},
        {kUnitTenths, SmTimerField::Set, "12.5", 125},
        {kUnitTenths, SmTimerField::Set, "001.5", 15},
        {kUnitHundredths, SmTimerField::Max, "99.99", 9999},
        {kUnitFstCnt2, SmTimerField::Set, "65535", 65535},
        {kUnitHours, SmTimerField::Min, "0", 0},
    };
    for (const Case& c : cases) {
        SmState state = NewState();
        SetSmTimeUnit(state, c.unit);
        EXPECT_EQ(SetSmTimerValue(state, c.field, c.typed).outcome, EditOutcome::Stored) << c.typed;
        EXPECT_EQ(SmTimerValue(state, c.field), c.stored) << c.typed;
    }
}

TEST(StateTableRulesTest, TimerEntriesOutsideTheirLimitsAreRefused) {
    struct Case {
        int32_t unit;
        SmTimerField field;
        const char* typed;
        MessageId message;
    } cases[] = {
        {kUnitMinSec, SmTimerField::Set, "12:75", MessageId::WrongTimeValue},
        {kUnitHrMin, SmTimerField::Max, "0160", MessageId::WrongTimeValue},
        {kUnitMinSec, SmTimerField::Min, "ab", MessageId::WrongTimeValue},
        {kUnitTenths, SmTimerField::Set, "0.4", MessageId::ValidRangeTMinToTMax},  // below t.Min 0.5
        {kUnitTenths, SmTimerField::Set, "5.1", MessageId::ValidRangeTMinToTMax},  // above t.Max 5.0
        {kUnitTenths, SmTimerField::Set, "x", MessageId::ValidRangeTMinToTMax},
        {kUnitTenths, SmTimerField::Min, "5.1", MessageId::ValidRange0ToTMax},
        {kUnitTenths, SmTimerField::Min, "-1", MessageId::ValidRange0ToTMax},
        {kUnitTenths, SmTimerField::Max, "0.4", MessageId::ValidRangeTMinTo},
        {kUnitTenths, SmTimerField::Max, "1000.0", MessageId::ValidRangeTMinTo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SmState state = NewState();
        SetSmTimeUnit(state, c.unit);
        state.timerMin = 5;
        state.timerSet = 20;
        state.timerMax = 50;
        ExpectRefused(state, c.message, [&](SmState& s) { return SetSmTimerValue(s, c.field, c.typed); });
    }
}

TEST(StateTableRulesTest, LimitsThatPassTSetMoveItWithAWarning) {
    struct Case {
        SmTimerField field;
        const char* typed;
        std::optional<MessageId> warning;
        int32_t set, min, max;
    } cases[] = {
        {SmTimerField::Min, "3.0", MessageId::TMinAboveTSet, 30, 30, 9999},
        {SmTimerField::Min, "2.0", std::nullopt, 20, 20, 9999},
        {SmTimerField::Max, "0.5", MessageId::TMaxBelowTSet, 5, 0, 5},
        {SmTimerField::Max, "2.0", std::nullopt, 20, 0, 20},
    };
    for (const Case& c : cases) {
        SmState state = NewState();
        state.timerSet = 20;
        const TableEdit edit = SetSmTimerValue(state, c.field, c.typed);
        EXPECT_EQ(edit.outcome, c.warning ? EditOutcome::Adjusted : EditOutcome::Stored) << c.typed;
        EXPECT_EQ(edit.message.FirstMessage(), c.warning) << c.typed;
        if (c.warning) {
            EXPECT_EQ(edit.kind, MessageKind::Warning);
        }
        EXPECT_EQ(state.timerSet, c.set) << c.typed;
        EXPECT_EQ(state.timerMin, c.min) << c.typed;
        EXPECT_EQ(state.timerMax, c.max) << c.typed;
    }
}

TEST(StateTableRulesTest, MaximumRefusalNamesTheUnitMaximum) {
    struct Case {
        int32_t unit;
        Language language;
        const char* text;
    } cases[] = {
        {kUnitHundredths, Language::English, "Valid range: t.Min ... 99.99. Enter a new value..."},
        {kUnitMinSec, Language::English, "Valid range: t.Min ... 99:59. Enter a new value..."},
        {kUnitTmrTick1, Language::Turkish, "Tanımlı aralık: t.Min ... 65535. Yeni bir değer girin..."},
    };
    for (const Case& c : cases) {
        SmState state = NewState();
        SetSmTimeUnit(state, c.unit);
        state.timerMin = state.timerSet = 1;
        EXPECT_EQ(SetSmTimerValue(state, SmTimerField::Max, "0").message.Render(c.language), c.text);
    }
}

TEST(StateTableRulesTest, RetentiveFlagOfEachMachine) {
    Project project;
    StateMachineBlock& block = project.Blocks().stateMachines;
    // Each machine has its own retentive flag, and setting B's leaves A's at 0.
    EXPECT_FALSE(SetSmRetentive(block, kSmMachineB, true).IsRefused());
    EXPECT_EQ(block.retentive[kSmMachineA], 0);
    EXPECT_EQ(block.retentive[kSmMachineB], 1);
    // Machine number 2 lies past A and B and is refused.
    EXPECT_TRUE(SetSmRetentive(block, 2, true).IsRefused());
    EXPECT_FALSE(SetSmRetentive(block, kSmMachineB, false).IsRefused());
    EXPECT_EQ(block.retentive[kSmMachineB], 0);
}

}  // namespace
}  // namespace kt7
