#pragma once
// Vector drawings of the diagram pictures: contacts, coils, links and coil-type icons in ladder and
// electrical symbols, with their simulation states. Every picture is drawn into a rectangle of any
// size (the design grid is 100 × 60 for contacts and coils, 30 × 60 for links), so the grid, the
// pickers and the printout share them and they stay sharp at any scale.

#include <QIcon>
#include <QRectF>

#include "model/DiagramDisplay.h"
#include "model/LadderDiagram.h"
#include "model/Operands.h"

class QPainter;

namespace kt7 {

enum class ContactSymbol { Empty, Link, Inverter, NormallyOpen, NormallyClosed, RisingEdge, FallingEdge };
ContactSymbol ContactSymbolOf(const ContactCell& cell);

constexpr int kLadderSymbols = 0;
constexpr int kElectricalSymbols = 1;

// `index` is the picture index of the image list (0 editor, simulation states above 0).
void PaintContactPicture(QPainter& painter, const QRectF& rect, ContactSymbol symbol, int symbolStyle,
                         int index);
void PaintCoilPicture(QPainter& painter, const QRectF& rect, int symbolStyle, int index);
void PaintLinkPicture(QPainter& painter, const QRectF& rect, int index);
// Icon of 32 × 16 design units with its top-left corner at `topLeft`.
void PaintCoilIcon(QPainter& painter, const QPointF& topLeft, CoilIconChoice icon, qreal scale = 1.0);

// Left power rail drawn at the left edge of contact column 1.
void PaintLeftRail(QPainter& painter, const QRectF& rect, bool simulation, bool powered);

// Picture of a link shape for the link picker (15 × 23).
QIcon LinkPickerIcon(int shape);

}  // namespace kt7
