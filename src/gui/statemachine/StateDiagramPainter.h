#pragma once
// Drawing of a state diagram with a painter: the boxes of the states (number, comment, outputs
// that are not OFF), the transitions as curves with arrow heads, and their condition labels. The
// view and a printed page share it.

#include <QFont>

#include "statemachine/StateDiagram.h"

class QPainter;

namespace kt7 {

// Sizes every box and label for `font` (the layout needs them before it places anything).
void SizeStateDiagram(StateDiagram& diagram, const QFont& font);

// Paints a laid-out diagram in its own units, origin at the painter's origin. `currentState`
// (0 for none) is highlighted, as the simulation shows where a machine stands.
void PaintStateDiagram(QPainter& painter, const StateDiagram& diagram, const QFont& font, int currentState);

}  // namespace kt7
