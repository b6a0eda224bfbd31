/*
 * Turns the kSmStateCount stored states of one machine into a StateDiagram in three steps. A first
 * pass marks which states are in use. It also turns each active condition into an edge, or into a
 * left-out entry when FindFault rejects its codes. A second pass then creates one node per state
 * in use, in state order, and MarkReachable walks the drawn edges from the reset and jump states.
 * LeftOutText turns the left-out list into one line of English or Turkish text.
 */
#include "statemachine/StateDiagram.h"

#include <algorithm>

#include "lang/CodePage1254.h"
#include "statemachine/StateTableRules.h"

namespace kt7 {

namespace {

// Fills `fault` and returns true when an active condition cannot be drawn.
bool FindFault(const SmCondition& condition, LeftOutTransition& fault) {
    // Checks run input, then status, then next state, and the first failing check returns, so a
    // condition with several bad codes is reported once, for the first.
    if (condition.input < kSmConditionTimer || condition.input > kSmConditionLastInput) {
        fault.reason = LeftOutTransition::Reason::UnknownInput;
        fault.value = condition.input;
        return true;
    }
    // The status is only read for an input; the timer's stays stored unused.
    if (condition.input >= kSmConditionFirstInput &&
        (condition.status < kSmStatusOn || condition.status > kSmStatusFallingEdge)) {
        fault.reason = LeftOutTransition::Reason::UnknownStatus;
        fault.value = condition.status;
        return true;
    }
    if (!IsSmStateNumber(condition.nextState)) {
        fault.reason = LeftOutTransition::Reason::NextStateOutOfRange;
        fault.value = condition.nextState;
        return true;
    }
    return false;
}

std::string ConditionLabel(int c, const SmCondition& condition, Language language) {
    // c is 0-based, so condition 0 is labelled "C1".
    std::string label = "C" + std::to_string(c + 1) + ": " + SmConditionInputText(condition);
    if (condition.input == kSmConditionTimer) return label;
    // The timer carries no status; for other inputs the stored status indexes kSmStatusItems
    // directly, range-checked in FindFault for inputs from kSmConditionFirstInput on.
    return label + " " + kSmStatusItems[condition.status].In(language);
}

// ON outputs as numbers and ranges of consecutive numbers, PLS and unknown values one by one.
std::string OutputsText(const SmState& state) {
    std::string text;
    // Separates items with single spaces, with none before the first.
    auto append = [&text](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    for (int q = 0; q < kSmOutputCount;) {
        const int32_t value = state.outputs[q];
        const std::string name = "Q" + std::to_string(q + 1);
        if (value == kSmOutputOn) {
            // Example: Q3, Q4 and Q5 ON with Q6 not ON gives last = 4 from q = 2, so "Q3–Q5" is
            // appended and q jumps to 5.
            int last = q;
            while (last + 1 < kSmOutputCount && state.outputs[last + 1] == kSmOutputOn) ++last;
            // Two consecutive ON outputs are listed as two names, three or more as a range.
            if (last == q)
                append(name);
            else if (last == q + 1)
                append(name + " Q" + std::to_string(last + 1));
            else
                append(name + "–Q" + std::to_string(last + 1));
            q = last + 1;
            continue;
        }
        if (value == kSmOutputPulse)
            append(name + "(PLS)");
        else if (value != kSmOutputOff)
            append(name + "(?)");
        ++q;
    }
    return text;
}

void MarkReachable(StateDiagram& diagram) {
    // Indexed by state number, so slot 0 stays unused; pending is a stack, and seen keeps cycles
    // from being walked twice.
    std::vector<bool> seen(kSmStateCount + 1, false);
    std::vector<int> pending = {kSmResetState, kSmJumpState};
    while (!pending.empty()) {
        const int state = pending.back();
        pending.pop_back();
        if (seen[state]) continue;
        seen[state] = true;
        // Only drawn edges count, so a state reached only through a left-out transition is marked
        // unreachable.
        for (const StateDiagramEdge& edge : diagram.edges)
            if (edge.from == state) pending.push_back(edge.to);
    }
    // Every edge target is a node, because DescribeStateDiagram marks each drawn target in use.
    for (StateDiagramNode& node : diagram.nodes) node.reachable = seen[node.state];
}

}  // namespace

int StateDiagram::NodeOf(int state) const {
    const auto it = std::find_if(nodes.begin(), nodes.end(),
                                 [state](const StateDiagramNode& node) { return node.state == state; });
    return it == nodes.end() ? -1 : static_cast<int>(it - nodes.begin());
}

StateDiagram DescribeStateDiagram(const SmState (&states)[kSmStateCount], Language language) {
    StateDiagram diagram;
    // Indexed by state number with slot 0 unused; the reset and jump states are always drawn.
    bool inUse[kSmStateCount + 1] = {};
    inUse[kSmResetState] = inUse[kSmJumpState] = true;
    for (int s = 1; s <= kSmStateCount; ++s) {
        const SmState& state = states[s - 1];
        // OutputsText is empty exactly when all outputs are OFF.
        if (!state.comment.Empty() || !OutputsText(state).empty()) inUse[s] = true;
        for (int c = 0; c < kSmConditionCount; ++c) {
            const SmCondition& condition = state.conditions[c];
            if (!IsActive(condition)) continue;
            inUse[s] = true;
            // State and condition are filled here; FindFault adds reason and value on failure.
            LeftOutTransition fault{s, c};
            if (FindFault(condition, fault)) {
                diagram.leftOut.push_back(fault);
                // A faulty condition keeps its own state in use, but its stored next state is not
                // marked and gets no edge.
                continue;
            }
            // Safe as an index because FindFault has just checked it with IsSmStateNumber.
            inUse[condition.nextState] = true;
            StateDiagramEdge edge;
            edge.from = s;
            edge.to = condition.nextState;
            edge.condition = c;
            edge.label = ConditionLabel(c, condition, language);
            diagram.edges.push_back(std::move(edge));
        }
    }
    // Runs after all conditions, so a state marked only as a later state's target still gets a
    // node; nodes come out in state order.
    for (int s = 1; s <= kSmStateCount; ++s) {
        if (!inUse[s]) continue;
        const SmState& state = states[s - 1];
        StateDiagramNode node;
        node.state = s;
        // Only the reset state gets " RESET", e.g. "1 RESET", while others show just the number.
        node.title = std::to_string(s) + (s == kSmResetState ? " RESET" : "");
        node.comment = Cp1254ToUtf8(state.comment.View());
        node.outputs = OutputsText(state);
        diagram.nodes.push_back(std::move(node));
    }
    // Needs the complete node and edge lists.
    MarkReachable(diagram);
    return diagram;
}

std::string LeftOutText(const std::vector<LeftOutTransition>& leftOut, Language language) {
    if (leftOut.empty()) return "";
    const bool english = language == Language::English;
    // English picks singular or plural, Turkish uses one form; e.g. "1 transition left out: state
    // 5 C2 (next state 0)".
    std::string text = std::to_string(leftOut.size());
    if (english)
        text += leftOut.size() == 1 ? " transition left out: " : " transitions left out: ";
    else
        text += " geçiş gösterilmedi: ";
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const LeftOutTransition& fault = leftOut[i];
        if (i > 0) text += ", ";
        text += (english ? "state " : "durum ") + std::to_string(fault.state) + " C" +
                std::to_string(fault.condition + 1) + " (";
        switch (fault.reason) {
            case LeftOutTransition::Reason::NextStateOutOfRange:
                text += english ? "next state " : "sonraki durum ";
                break;
            case LeftOutTransition::Reason::UnknownInput:
                text += english ? "unknown input " : "bilinmeyen giriş ";
                break;
            case LeftOutTransition::Reason::UnknownStatus:
                text += english ? "unknown status " : "bilinmeyen giriş durumu ";
                break;
        }
        text += std::to_string(fault.value) + ")";
    }
    return text;
}

}  // namespace kt7
