/*
 * Builds the column descriptions of the state machine designer's tables and hands them out as six
 * TableFields: state table, inputs page and outputs page of machine A, then of B. Each TableField
 * pairs a name with lambdas that read a cell as text from ProjectBlocks, parse and store typed
 * text, and give its colour, plus optional item lists, a reason text and further callbacks.
 * Machine, condition and output numbers are template parameters, so every lambda reaches its data
 * without capturing anything. StateMachineTables builds everything once, on its first call, and
 * later calls return the same static array.
 */
#include "statemachine/StateMachineFields.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "lang/Messages.h"
#include "statemachine/StateMachinePages.h"
#include "statemachine/StateOperations.h"
#include "statemachine/StateTableRules.h"
#include "tables/LadderCommentRules.h"
#include "tables/TimerRules.h"

namespace kt7 {

namespace {

// Reason texts placed in a field's slot after its item list. The status and next-state fields pair
// them with a last callback that checks WatchesInput or IsActive of the condition.
const char* const kStatusNeedsInput = "the status is chosen only while the condition's input is In1 … In16";
const char* const kNextNeedsInput =
    "the next state (1 … 48) is chosen only while the condition's input is not ---";
// Given to both the insert and the delete row operation below.
const char* const kOnlyMovableStates =
    "states 1 and 2 never move: only states 3 … 48 are inserted or deleted";

// n is the row number as the table passes it; State(M, n) picks the state of machine M.
template <int M>
SmState& StateOf(ProjectBlocks& b, int n) {
    return b.stateMachines.State(M, n);
}
template <int M>
const SmState& StateOf(const ProjectBlocks& b, int n) {
    return b.stateMachines.State(M, n);
}

// C is the condition index, 0 for C1 and 1 for C2. Choose maps the typed text onto
// kSmConditionInputItems and hands the chosen item to SetSmConditionInput.
template <int M, int C>
TableField ConditionInputField(const char* name) {
    return {
        name,
        [](const ProjectBlocks& b, int n, Language) {
            return SmConditionInputText(StateOf<M>(b, n).conditions[C]);
        },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            return Choose(typed, kSmConditionInputItems, [&](int item) {
                return SetSmConditionInput(StateOf<M>(b, n).conditions[C], item);
            });
        },
        kSmConditionInputItems,
        nullptr,
        [](const ProjectBlocks& b, int n) { return SmConditionInputColour(StateOf<M>(b, n).conditions[C]); }};
}

// The last callback, WatchesInput, goes with kStatusNeedsInput: a status is chosen only while the
// condition's input is In1 … In16.
template <int M, int C>
TableField ConditionStatusField(const char* name) {
    return {
        name,
        [](const ProjectBlocks& b, int n, Language l) {
            return SmConditionStatusText(StateOf<M>(b, n).conditions[C], l);
        },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            return Choose(typed, kSmStatusItems, [&](int item) {
                return SetSmConditionStatus(StateOf<M>(b, n).conditions[C], item);
            });
        },
        kSmStatusItems,
        kStatusNeedsInput,
        [](const ProjectBlocks& b, int n) { return SmConditionStatusColour(StateOf<M>(b, n).conditions[C]); },
        nullptr,
        nullptr,
        [](const ProjectBlocks& b, int n) { return WatchesInput(StateOf<M>(b, n).conditions[C]); }};
}

// Typed text goes whole to SetSmConditionNextTyped instead of through Choose, while
// SmStateNumberItems supplies the list. The colour callback also gets n, the condition's own
// state.
template <int M, int C>
TableField ConditionNextField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language l) {
                return SmConditionNextText(StateOf<M>(b, n).conditions[C], l);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetSmConditionNextTyped(StateOf<M>(b, n).conditions[C], typed);
            },
            SmStateNumberItems(), kNextNeedsInput,
            [](const ProjectBlocks& b, int n) {
                return SmConditionNextColour(StateOf<M>(b, n).conditions[C], n);
            },
            // The list opens at the stored state, which the cell shows as "7. State".
            [](const ProjectBlocks& b, int n) {
                // Yields the bare number, e.g. "7", not the cell text.
                return std::to_string(StateOf<M>(b, n).conditions[C].nextState);
            },
            nullptr, [](const ProjectBlocks& b, int n) { return IsActive(StateOf<M>(b, n).conditions[C]); }};
}

// Q is 1-based: OutputField<M, 1> reads outputs[0] and takes its name from kSmTableColumnNames[7],
// the first column after State No and the six condition columns.
template <int M, int Q>
TableField OutputField() {
    return {
        kSmTableColumnNames[7 + Q - 1].english,  // "Q1" … "Q16"
        [](const ProjectBlocks& b, int n, Language) { return SmOutputText(StateOf<M>(b, n).outputs[Q - 1]); },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            // SetSmOutput gets the whole state, its number and Q instead of the single output
            // slot.
            return Choose(typed, kSmOutputItems,
                          [&](int item) { return SetSmOutput(StateOf<M>(b, n), n, Q, item); });
        },
        kSmOutputItems,
        nullptr,
        [](const ProjectBlocks& b, int n) { return SmOutputColour(StateOf<M>(b, n).outputs[Q - 1]); },
        nullptr,
        nullptr,
        nullptr,
        [](ProjectBlocks& b, int n) { return ToggleSmOutput(StateOf<M>(b, n), n, Q); }};
}

// F picks which of the three timer values (Set, Min, Max) the field reads and writes; the unit has
// its own field, and these fields pass an empty item list.
template <int M, SmTimerField F>
TableField TimerField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) { return SmTimerText(StateOf<M>(b, n), F); },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetSmTimerValue(StateOf<M>(b, n), F, typed);
            },
            {},
            nullptr,
            [](const ProjectBlocks& b, int n) { return SmTimerColour(StateOf<M>(b, n), F); }};
}

// Expands to one push_back per index, in order, so Q = 0, 1, 2 … gives OutputField<M, 1>, <M, 2>,
// <M, 3> …, kSmOutputCount fields in all.
template <int M, size_t... Q>
void AppendOutputFields(std::vector<TableField>& fields, std::index_sequence<Q...>) {
    (fields.push_back(OutputField<M, static_cast<int>(Q) + 1>()), ...);
}

// The columns of the state table, in their order.
template <int M>
std::vector<TableField> StateFields() {
    // Together with the appends below this matches kSmTableColumnNames after State No: six
    // condition columns, Q1 … Q16, tSET, Unit, tMin, tMax, Comment, 27 fields for 28 headers.
    std::vector<TableField> fields = {
        ConditionInputField<M, 0>("C1Input"),   ConditionStatusField<M, 0>("C1Status"),
        ConditionNextField<M, 0>("C1Next"),     ConditionInputField<M, 1>("C2Input"),
        ConditionStatusField<M, 1>("C2Status"), ConditionNextField<M, 1>("C2Next"),
    };
    AppendOutputFields<M>(fields, std::make_index_sequence<kSmOutputCount>());
    fields.push_back(TimerField<M, SmTimerField::Set>("tSET"));
    fields.push_back(
        {"Unit",
         [](const ProjectBlocks& b, int n, Language l) { return SmTimeUnitText(StateOf<M>(b, n), l); },
         [](ProjectBlocks& b, int n, std::string_view typed) {
             // The unit is chosen from kTimeUnitNames and stored through SetSmTimeUnit.
             return Choose(typed, kTimeUnitNames,
                           [&](int item) { return SetSmTimeUnit(StateOf<M>(b, n), item); });
         },
         kTimeUnitNames, nullptr,
         [](const ProjectBlocks& b, int n) { return SmTimeUnitColour(StateOf<M>(b, n)); }});
    fields.push_back(TimerField<M, SmTimerField::Min>("tMin"));
    fields.push_back(TimerField<M, SmTimerField::Max>("tMax"));
    fields.push_back(
        {"Comment",
         [](const ProjectBlocks& b, int n, Language) { return TableText(StateOf<M>(b, n).comment); },
         [](ProjectBlocks& b, int n, std::string_view typed) {
             // The comment field has only a reader and a writer: no list, no reason, no colour.
             return SetComment(StateOf<M>(b, n).comment, typed);
         }});
    return fields;
}

// The row number is ignored because Retentive is one value per machine. Item 1 of kYesNoItems is
// stored as true, and the cell turns red while the stored flag is 1.
template <int M>
std::vector<TableField> MachineSettings() {
    return {{"Retentive",
             [](const ProjectBlocks& b, int, Language l) {
                 return std::string(YesNoText(b.stateMachines.retentive[M], l));
             },
             [](ProjectBlocks& b, int, std::string_view typed) {
                 return Choose(typed, kYesNoItems,
                               [&](int item) { return SetSmRetentive(b.stateMachines, M, item == 1); });
             },
             kYesNoItems, nullptr,
             [](const ProjectBlocks& b, int) { return RedWhen(b.stateMachines.retentive[M] == 1); }}};
}

// One insert and one delete per machine. Both lambdas ignore the typed text and pass machine,
// state number and dialogs to InsertState or DeleteState.
template <int M>
const RowOperation kStateOperations[] = {
    {"insert",
     [](ProjectBlocks& b, int n, std::string_view, UserDialogs& d) { return InsertState(b, M, n, d); },
     kOnlyMovableStates, nullptr, MessageId::InsertState},
    {"delete",
     [](ProjectBlocks& b, int n, std::string_view, UserDialogs& d) { return DeleteState(b, M, n, d); },
     kOnlyMovableStates, nullptr, MessageId::DeleteState},
};

// The inputs page (Inputs) or the outputs page of machine M.
template <int M, bool Inputs>
auto& PageOf(ProjectBlocks& b) {
    if constexpr (Inputs)
        return b.stateMachines.pages[M].inputs;
    else
        return b.stateMachines.pages[M].outputs;
}
template <int M, bool Inputs>
const auto& PageOf(const ProjectBlocks& b) {
    // Reuses the non-const overload; the result is bound as const, so nothing is written through
    // it.
    return PageOf<M, Inputs>(const_cast<ProjectBlocks&>(b));
}

template <int M, bool Inputs>
std::vector<TableField> RowFields() {
    // n is 1-based, so each lambda reads index n - 1 of the page's column arrays.
    return {
        {"LadderComment",
         [](const ProjectBlocks& b, int n, Language) {
             return TableText(PageOf<M, Inputs>(b).ladderComment[n - 1]);
         },
         [](ProjectBlocks& b, int n, std::string_view typed) {
             // Writes go through SetSmRowLadderComment, which may switch LC along with the
             // comment.
             return SetSmRowLadderComment(PageOf<M, Inputs>(b), n, typed);
         }},
        {"LC",
         [](const ProjectBlocks& b, int n, Language l) {
             return std::string(YesNoText(PageOf<M, Inputs>(b).showLadderComment[n - 1], l));
         },
         [](ProjectBlocks& b, int n, std::string_view typed) {
             // Item 1 is Yes. LC goes on only while a ladder comment exists, which
             // kLcNeedsLadderComment explains.
             return Choose(typed, kYesNoItems, [&](int item) {
                 return SetSmRowShowLadderComment(PageOf<M, Inputs>(b), n, item == 1);
             });
         },
         kYesNoItems, kLcNeedsLadderComment,
         [](const ProjectBlocks& b, int n) {
             return RedWhen(PageOf<M, Inputs>(b).showLadderComment[n - 1] == 1);
         }},
        {"Comment",
         [](const ProjectBlocks& b, int n, Language) {
             return TableText(PageOf<M, Inputs>(b).comment[n - 1]);
         },
         [](ProjectBlocks& b, int n, std::string_view typed) {
             return SetComment(PageOf<M, Inputs>(b).comment[n - 1], typed);
         }},
    };
}

struct MachineFields {
    std::vector<TableField> states, settings, inputs, outputs;
};

template <int M>
MachineFields FieldsOf() {
    // Built in the order the MachineFields members are declared: states, settings, inputs,
    // outputs.
    return {StateFields<M>(), MachineSettings<M>(), RowFields<M, true>(), RowFields<M, false>()};
}

}  // namespace

std::span<const TableFields> StateMachineTables() {
    // Static locals, built once on the first call; the table array below uses their vectors.
    static const MachineFields a = FieldsOf<kSmMachineA>(), b = FieldsOf<kSmMachineB>();
    // Order follows kSmPageNames: table, inputs, outputs of A, then of B. Only the state tables
    // give the operations and row names such as "SmA.3"; the output tables pass no name function.
    static const TableFields tables[] = {
        {"SmA", kSmStateCount, a.states, a.settings, [](int n) { return "SmA." + std::to_string(n); },
         kStateOperations<kSmMachineA>},
        {"SmAIn", kSmInputRowCount, a.inputs, {}, [](int n) { return SmInputRowName(kSmMachineA, n); }},
        {"SmAQ", kSmOutputCount, a.outputs, {}},
        {"SmB", kSmStateCount, b.states, b.settings, [](int n) { return "SmB." + std::to_string(n); },
         kStateOperations<kSmMachineB>},
        {"SmBIn", kSmInputRowCount, b.inputs, {}, [](int n) { return SmInputRowName(kSmMachineB, n); }},
        {"SmBQ", kSmOutputCount, b.outputs, {}},
    };
    return tables;
}

}  // namespace kt7
