#pragma once
// What the state diagram of one machine shows: the states in use as boxes, every active C1/C2
// condition as an arrow labelled with the condition, and the transitions that cannot be drawn
// because their stored codes are out of range. The positions come from LayOutStateDiagram.
//
// A state is in use when the diagram would be misleading without it: states 1 (RESET) and 2 (the
// Jmp target) always, every state with an active condition, every state an active condition leads
// to, and every state with an output that is not OFF or with a comment. States reachable neither
// from state 1 nor from state 2 stay in the diagram, marked as unreachable.

#include <cstdint>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "model/StateMachineBlock.h"

namespace kt7 {

struct DiagramPoint {
    double x = 0;
    double y = 0;

    bool operator==(const DiagramPoint&) const = default;
};

struct StateDiagramNode {
    int state = 0;          // 1 … 48
    std::string title;      // "1 RESET", "7"
    std::string comment;    // the state's comment, UTF-8
    std::string outputs;    // outputs that are not OFF, e.g. "Q1 Q3–Q5 Q8(PLS)"; "" when none
    bool reachable = true;  // from state 1 or 2 through drawn transitions
    // The painter sets the size from its fonts; the layout sets the centre (y grows downwards).
    double width = 0;
    double height = 0;
    DiagramPoint center;

    bool operator==(const StateDiagramNode&) const = default;
};

struct StateDiagramEdge {
    int from = 0;  // state numbers
    int to = 0;
    int condition = 0;      // 0 C1, 1 C2
    std::string label;      // "C1: In3 Ris.Edge", "C2: Tmr"
    double labelWidth = 0;  // set by the painter
    double labelHeight = 0;
    // Set by the layout: a cubic Bézier path (start point, then three points per segment) that
    // ends at the base of the arrow head, the tip of the arrow head, and the label's centre.
    std::vector<DiagramPoint> curve;
    DiagramPoint arrowTip;
    DiagramPoint labelCenter;

    bool operator==(const StateDiagramEdge&) const = default;
};

// An active condition whose stored codes name no input, status or state.
struct LeftOutTransition {
    enum class Reason { NextStateOutOfRange, UnknownInput, UnknownStatus };
    int state = 0;
    int condition = 0;  // 0 C1, 1 C2
    Reason reason = Reason::NextStateOutOfRange;
    int32_t value = 0;  // the stored value at fault

    bool operator==(const LeftOutTransition&) const = default;
};

struct StateDiagram {
    std::vector<StateDiagramNode> nodes;  // in state order
    std::vector<StateDiagramEdge> edges;  // in state order, C1 before C2
    std::vector<LeftOutTransition> leftOut;
    double width = 0;  // extent of the laid-out drawing
    double height = 0;

    // Index into `nodes` of a state, -1 when the state is not drawn.
    int NodeOf(int state) const;

    bool operator==(const StateDiagram&) const = default;
};

StateDiagram DescribeStateDiagram(const SmState (&states)[kSmStateCount], Language language);

// The line under the diagram that names the transitions left out; "" when none are.
std::string LeftOutText(const std::vector<LeftOutTransition>& leftOut, Language language);

}  // namespace kt7
