#pragma once
// Places the states and routes the transitions of a state diagram with a graph layout library
// made for this (layered drawing: transitions mostly run downwards, crossings kept few).

#include "statemachine/StateDiagram.h"

namespace kt7 {

// Sets every node's centre, every edge's curve, arrow tip and label centre, and the diagram's
// extent, in the units of the node and label sizes, with the origin at the top left. Returns false
// (and leaves the positions unset) when the library cannot lay out the graph.
bool LayOutStateDiagram(StateDiagram& diagram);

}  // namespace kt7
