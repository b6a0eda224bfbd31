#pragma once
// The cross-reference: every operand the project uses and where — diagram cells, run-time
// screens, menu lines, state machine states, timers counting pulses, comparators and clock alarms
// that are set up — with the texts the window shows and the place a double click goes to.

#include <string>
#include <vector>

#include "lang/Language.h"
#include "model/DiagramEditing.h"
#include "model/OperandKinds.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

enum class UseKind {
    Contact,            // element: line; row: contact column 1 … 5; item: variant
    Coil,               // element: line; item: coil type; detail: coil kind
    RunTimeScreen,      // element: screen 1 … 32; row: sub-screen; item: parameter kind
    MenuLine,           // element: level 1 … 3; row: line; item: parameter kind; detail: number
    StateCondition,     // element: machine 0 / 1; row: state; item: condition 0 / 1; detail: status
    StateOutput,        // element: machine; row: state; item: output value
    StateTimeUnit,      // element: machine; row: state
    TimerTimeUnit,      // element: timer
    CounterComparator,  // element: comparator; item: 0 A, 1 B; detail: parameter kind
    AnalogComparator,   // element: comparator; item: 0 A, 1 B, 2 hysteresis; detail: parameter type
    WeeklyAlarm,        // element: alarm
    YearlyAlarm,        // element: alarm
};

struct OperandUse {
    std::string operand;  // as the editor names it: "DIn3", "SmAIn1", "PowerONRst", "PTC2", "SmA"
    UseKind kind;
    int element = 0;
    int row = 0;
    int item = 0;
    int detail = 0;
};

// Where a use is edited: a diagram cell (grid numbering) or a table window with its opener's
// argument.
struct UseTarget {
    bool inDiagram = false;
    GridPosition cell;
    ParameterTable table = ParameterTable::None;
    int argument = -1;
};

// Uses in project order: the diagram line by line, then the tables. Values a file holds out of
// range are skipped, except in diagram cells, where the cell shows them as they are.
std::vector<OperandUse> BuildCrossReference(const ProjectBlocks& blocks);

std::string UsePlaceText(const OperandUse& use, Language language);
std::string UseDetailsText(const OperandUse& use, Language language);
UseTarget UseTargetOf(const OperandUse& use);

}  // namespace kt7
