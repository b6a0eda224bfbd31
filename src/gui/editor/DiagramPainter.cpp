/*
 * Draws the diagram's contact, coil and link pictures, the coil-type badges, the left rail and the
 * link-picker icons with QPainter. Each picture is drawn in fixed design units, and DesignSpace
 * maps them onto the caller's rectangle. DesignSpace saves the painter on construction and
 * restores it on destruction, so no pen, brush or transform change leaks out. An integer picture
 * index selects the editor look or a simulation state. WirePen and SymbolPen turn that state into
 * a colour and width, and Wire draws straight segments without antialiasing.
 */
#include "gui/editor/DiagramPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kt7 {

namespace {

// Ink is for the editor, grey for unpowered wires, red for powered ones and green for an operand
// that is on. The two fills go behind contacts that are on and coils that are energised.
const QColor kInk(20, 20, 20);
const QColor kNoPower(120, 120, 120);
const QColor kPower(225, 20, 20);
const QColor kOperandOn(0, 155, 40);
const QColor kOnFill(200, 245, 200);
const QColor kCoilOnFill(255, 205, 205);

// Maps the design grid (w × h units) onto the target rectangle.
class DesignSpace {
  public:
    // Example: a 200×120 rectangle with a 100×60 grid scales by 2, so design point (50,30) lands
    // at the rectangle's centre. w and h must not be zero.
    DesignSpace(QPainter& painter, const QRectF& rect, qreal w, qreal h) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(rect.topLeft());
        painter_.scale(rect.width() / w, rect.height() / h);
    }
    // Restoring here undoes the save, the antialiasing and the transform together. The object must
    // therefore live as long as the drawing in its scope.
    ~DesignSpace() { painter_.restore(); }

  private:
    QPainter& painter_;
};

QPen WirePen(bool simulation, bool powered) {
    // In the editor, the powered flag has no effect.
    if (!simulation) return QPen(kInk, 2.0, Qt::SolidLine, Qt::FlatCap);
    return powered ? QPen(kPower, 3.0, Qt::SolidLine, Qt::FlatCap)
                   : QPen(kNoPower, 2.0, Qt::SolidLine, Qt::FlatCap);
}

QPen SymbolPen(bool simulation, bool on) {
    if (simulation && on) return QPen(kOperandOn, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return QPen(simulation ? QColor(60, 60, 60) : kInk, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Wires are axis-aligned: drawn without antialiasing so that neighbouring cells join seamlessly.
void Wire(QPainter& p, QPointF from, QPointF to) {
    // Antialiasing is switched back on afterwards because DesignSpace enables it for the symbols.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(from, to);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // Example: from (50,41) to (50,19), to.y is above from.y, so dir is 1. The head strokes end at
    // y 23.5, below the tip, and the arrow points up.
    const qreal dir = to.y() < from.y() ? 1 : -1;  // arrow head opens away from the tip
    p.drawLine(to, to + QPointF(-3.5, 4.5 * dir));
    p.drawLine(to, to + QPointF(3.5, 4.5 * dir));
}

// Two plates stand at x 40 and 60. Normally closed adds a diagonal, the edge variants add an arrow
// between the plates, and normally open stays bare.
void LadderContact(QPainter& p, ContactSymbol symbol) {
    p.drawLine(QPointF(40, 16), QPointF(40, 44));
    p.drawLine(QPointF(60, 16), QPointF(60, 44));
    switch (symbol) {
        case ContactSymbol::NormallyClosed:
            p.drawLine(QPointF(35, 44), QPointF(65, 16));
            break;
        case ContactSymbol::RisingEdge:
            Arrow(p, QPointF(50, 41), QPointF(50, 19));
            break;
        case ContactSymbol::FallingEdge:
            Arrow(p, QPointF(50, 19), QPointF(50, 41));
            break;
        default:
            break;
    }
}

void ElectricalContact(QPainter& p, ContactSymbol symbol, bool on) {
    // Pivot on the left, blade towards the fixed contact on the right; in simulation the blade
    // shows whether the operand has switched it.
    p.drawEllipse(QPointF(34, 30), 1.6, 1.6);
    // When on, a normally open blade swings up to touch the fixed contact and a normally closed
    // one drops away below it. When off, each stays in its resting position.
    if (on) {
        const bool closed = symbol != ContactSymbol::NormallyClosed;
        p.drawLine(QPointF(66, 30), QPointF(66, closed ? 22 : 40));
        p.drawLine(QPointF(34, 30), closed ? QPointF(67, 28) : QPointF(66, 44));
    } else if (symbol == ContactSymbol::NormallyClosed) {
        p.drawLine(QPointF(66, 30), QPointF(66, 40));
        p.drawLine(QPointF(34, 30), QPointF(70, 40));
    } else {
        p.drawLine(QPointF(66, 30), QPointF(66, 22));
        p.drawLine(QPointF(34, 30), QPointF(64, 15));
    }
    // Edge arrows sit above the contact at x 84, clear of the blade.
    if (symbol == ContactSymbol::RisingEdge) Arrow(p, QPointF(84, 24), QPointF(84, 8));
    if (symbol == ContactSymbol::FallingEdge) Arrow(p, QPointF(84, 8), QPointF(84, 24));
}

void Inverter(QPainter& p, int style) {
    if (style == kElectricalSymbols) {
        p.drawRect(QRectF(38, 17, 22, 26));
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(38, 17, 22, 26), Qt::AlignCenter, "1");
        p.drawEllipse(QPointF(63.5, 30), 3.5, 3.5);
    } else {
        QPainterPath triangle;
        triangle.moveTo(38, 17);
        triangle.lineTo(58, 30);
        triangle.lineTo(38, 43);
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.drawEllipse(QPointF(61.5, 30), 3.5, 3.5);
    }
}

}  // namespace

// Empty, link and inverter kinds win first. Every other kind is a contact chosen by its variant,
// and an unknown variant draws as normally open.
ContactSymbol ContactSymbolOf(const ContactCell& cell) {
    switch (cell.kind) {
        case kEmpty:
            return ContactSymbol::Empty;
        case kLink:
            return ContactSymbol::Link;
        case kInverter:
            return ContactSymbol::Inverter;
        default:
            break;
    }
    switch (cell.variant) {
        case kNormallyClosed:
            return ContactSymbol::NormallyClosed;
        case kRisingEdge:
            return ContactSymbol::RisingEdge;
        case kFallingEdge:
            return ContactSymbol::FallingEdge;
        default:
            return ContactSymbol::NormallyOpen;
    }
}

void PaintContactPicture(QPainter& p, const QRectF& rect, ContactSymbol symbol, int style, int index) {
    if (symbol == ContactSymbol::Empty) return;  // both the editor and the simulation picture are blank
    DesignSpace space(p, rect, 100, 60);
    // Index 0 is the editor picture. For links and inverters, index 2 means power arrives.
    const bool simulation = index > 0;
    p.setBrush(Qt::NoBrush);
    if (symbol == ContactSymbol::Link) {
        p.setPen(WirePen(simulation, index == 2));
        Wire(p, QPointF(0, 30), QPointF(100, 30));
        return;
    }
    if (symbol == ContactSymbol::Inverter) {
        const bool powerIn = index == 2;
        const bool gap = style == kElectricalSymbols;
        p.setPen(WirePen(simulation, powerIn));
        Wire(p, QPointF(0, 30), QPointF(38, 30));
        // In simulation the inverter's output wire is powered exactly when its input is not.
        p.setPen(WirePen(simulation, simulation && !powerIn));
        // The output wire starts at the bubble's right edge: 63.5 + 3.5 = 67 for electrical
        // symbols and 61.5 + 3.5 = 65 for ladder ones.
        Wire(p, QPointF(gap ? 67 : 65, 30), QPointF(100, 30));
        // The inverter symbol always uses the editor pen, even during simulation.
        p.setPen(SymbolPen(false, false));
        Inverter(p, style);
        return;
    }
    // State bits: 4 means power in, 2 means operand on, 1 means power out. Example: index 7 gives
    // state 6, which is power in and on but no power out.
    const int state = simulation ? index - 1 : 0;
    const bool powerIn = (state & 4) != 0;
    const bool on = (state & 2) != 0;
    const bool powerOut = (state & 1) != 0;
    // The fill is painted first so that the wires and the symbol are drawn over it.
    if (simulation && on) {
        p.setPen(Qt::NoPen);
        p.setBrush(kOnFill);
        p.drawRoundedRect(QRectF(30, 12, 40, 36), 4, 4);
        p.setBrush(Qt::NoBrush);
    }
    const bool electrical = style == kElectricalSymbols;
    p.setPen(WirePen(simulation, powerIn));
    // Electrical wires stop at the pivot (33/34) and the fixed contact (66), and ladder wires stop
    // at the plates (40/60).
    Wire(p, QPointF(0, 30), QPointF(electrical ? 33 : 40, 30));
    p.setPen(WirePen(simulation, powerOut));
    Wire(p, QPointF(electrical ? 66 : 60, 30), QPointF(100, 30));
    p.setPen(SymbolPen(simulation, on));
    if (electrical)
        ElectricalContact(p, symbol, simulation && on);
    else
        LadderContact(p, symbol);
}

void PaintCoilPicture(QPainter& p, const QRectF& rect, int style, int index) {
    // Index 1 is the editor coil, 2 a simulated coil that is off and 3 an energised one. Indexes 0
    // and 4 stay blank.
    if (index == 0 || index == 4) return;  // no coil
    DesignSpace space(p, rect, 100, 60);
    const bool simulation = index >= 2;
    const bool energised = index == 3;
    p.setPen(WirePen(simulation, energised));
    Wire(p, QPointF(0, 30), QPointF(36, 30));
    Wire(p, QPointF(64, 30), QPointF(100, 30));
    p.setPen(SymbolPen(simulation, false));
    // When energised, the red pen replaces the symbol pen.
    if (energised) p.setPen(QPen(kPower, 2.6));
    p.setBrush(energised ? QBrush(kCoilOnFill) : QBrush(Qt::NoBrush));
    if (style == kElectricalSymbols) {
        p.drawRect(QRectF(36, 18, 28, 24));
    } else {
        // The ladder coil fills an ellipse without an outline, then draws two 140° arcs as
        // brackets. QPainter arc angles are in sixteenths of a degree.
        if (energised) {
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(38, 17, 24, 26));
            p.setPen(QPen(kPower, 2.6));
            p.setBrush(Qt::NoBrush);
        }
        p.drawArc(QRectF(36, 16, 18, 28), 110 * 16, 140 * 16);
        p.drawArc(QRectF(46, 16, 18, 28), -70 * 16, 140 * 16);
    }
}

void PaintLinkPicture(QPainter& p, const QRectF& rect, int index) {
    // The 36 indexes form three bands of 12: editor, simulation unpowered and simulation powered.
    // Example: index 27 draws shape 3 powered.
    if (index < 0 || index >= 36) return;
    const int shape = index % 12;
    if (shape == kLinkNone) return;
    DesignSpace space(p, rect, 30, 60);
    const bool simulation = index >= 12;
    const bool powered = index >= 24;
    QPen pen = WirePen(simulation, powered);
    // Square caps make the branches overlap at the centre, so no notch shows where they meet.
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    const QPointF centre(15, 30);
    int connections = 0;
    if (LinkHas(shape, kLinkLeft)) Wire(p, QPointF(0, 30), centre), ++connections;
    if (LinkHas(shape, kLinkRight)) Wire(p, centre, QPointF(30, 30)), ++connections;
    if (LinkHas(shape, kLinkUp)) Wire(p, QPointF(15, 0), centre), ++connections;
    if (LinkHas(shape, kLinkDown)) Wire(p, centre, QPointF(15, 60)), ++connections;
    // A junction dot in the wire colour marks three or more meeting branches.
    if (connections >= 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        p.drawEllipse(centre, 3.2, 3.2);
    }
}

void PaintCoilIcon(QPainter& p, const QPointF& topLeft, CoilIconChoice icon, qreal scale) {
    static const char* const kDiscrete[] = {"", "TGL", "SET", "RST", "S.P", "R.P"};
    static const char* const kTimer[] = {"STA", "RST", "GAT"};
    static const char* const kCounter[] = {"CNT", "RST", "DIR"};
    static const char* const kScreen[] = {"LCD", "TMD", "SET", "RST", "S.P", "R.P"};
    QString text;
    QColor frame;
    switch (icon.icon) {
        case CoilIcon::Discrete:
            if (icon.index >= 1 && icon.index <= 5) text = kDiscrete[icon.index];
            frame = QColor(30, 90, 200);
            break;
        case CoilIcon::Timer:
            if (icon.index >= 0 && icon.index <= 2) text = kTimer[icon.index];
            frame = QColor(150, 80, 0);
            break;
        case CoilIcon::Counter:
            if (icon.index >= 0 && icon.index <= 2) text = kCounter[icon.index];
            frame = QColor(120, 0, 150);
            break;
        case CoilIcon::Screen:
            if (icon.index >= 0 && icon.index <= 5) text = kScreen[icon.index];
            frame = QColor(0, 120, 100);
            break;
        case CoilIcon::StateMachine:
            // Index 0 gives "SmA"; any other index gives "SmB".
            text = icon.index == 0 ? "SmA" : "SmB";
            frame = QColor(170, 30, 90);
            break;
        case CoilIcon::None:
            return;
    }
    if (text.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(topLeft);
    p.scale(scale, scale);
    const QRectF box(0, 0, 32, 16);
    p.setPen(QPen(frame, 1.2));
    // The fill and the text colour are both derived from the frame colour, lighter and darker.
    p.setBrush(frame.lighter(190));
    if (icon.icon == CoilIcon::StateMachine)
        p.drawEllipse(box.adjusted(1, 0, -1, 0));
    else
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(frame.darker(130));
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void PaintLeftRail(QPainter& p, const QRectF& rect, bool simulation, bool powered) {
    p.save();
    QPen pen = WirePen(simulation, powered);
    // The rail is one unit wider than a wire and sits one unit in from the left edge.
    pen.setWidthF(pen.widthF() + 1);
    p.setPen(pen);
    p.drawLine(QPointF(rect.left() + 1, rect.top()), QPointF(rect.left() + 1, rect.bottom() + 1));
    p.restore();
}

QIcon LinkPickerIcon(int shape) {
    QPixmap pixmap(30, 46);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintLinkPicture(p, QRectF(0, 0, 15, 23), shape);
    p.setPen(QPen(QColor(180, 180, 180), 0.5));
    // A thin grey frame, inset half a unit, outlines each picker cell.
    p.drawRect(QRectF(0.25, 0.25, 14.5, 22.5));
    return QIcon(pixmap);
}

}  // namespace kt7
