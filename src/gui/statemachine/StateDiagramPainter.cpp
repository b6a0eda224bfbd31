/*
 * Measures and paints a laid-out state diagram with a QPainter. SizeStateDiagram must run first:
 * it sets each box's width and height and each label's size from the font, and the layout places
 * things using those sizes. PaintStateDiagram then draws the curves, then their labels, then the
 * boxes, reading the positions the layout filled in. Box sizing and box painting share the padding
 * constants, TitleFont and DetailLines, so the text painted into a box takes exactly the room
 * measured for it.
 */
#include "gui/statemachine/StateDiagramPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kt7 {

namespace {

constexpr qreal kPadX = 8;
constexpr qreal kPadY = 4;
constexpr qreal kMinBoxWidth = 44;
constexpr qreal kMaxTextWidth = 150;  // longer comments and output lists are cut with "…"
constexpr qreal kCorner = 6;
constexpr qreal kArrowHalfWidth = 4;
constexpr qreal kLabelPad = 2;

const QColor kBoxFill(0xF3, 0xF6, 0xFA);
const QColor kResetFill(0xFB, 0xEC, 0xEC);
const QColor kCurrentFill(0xFF, 0xD8, 0x4D);
const QColor kBoxLine(0x40, 0x48, 0x55);
const QColor kCurrentLine(0xC0, 0x50, 0x00);
const QColor kUnreachable(0x8A, 0x8F, 0x98);
const QColor kOutputsText(0x10, 0x6B, 0x2E);
// One colour per transition condition, indexed by the edge's condition; the curve, the arrow head
// and the label text all use it.
const QColor kConditionColours[kSmConditionCount] = {QColor(0x1F, 0x4E, 0x9A), QColor(0x9A, 0x4A, 0x12)};

QFont TitleFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The lines of a box after the title, cut to the widest line a box may hold.
QStringList DetailLines(const StateDiagramNode& node, const QFontMetricsF& metrics) {
    QStringList lines;
    // The comment comes before the outputs, so a non-empty outputs text is always the last line,
    // which PaintNode relies on to colour it. Empty texts add no line, so a box has zero, one or
    // two detail lines.
    for (const std::string& text : {node.comment, node.outputs})
        if (!text.empty())
            lines << metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, kMaxTextWidth);
    return lines;
}

QPointF Point(DiagramPoint p) {
    return {p.x, p.y};
}

// Draws one box centred on node.center, with the bold title and then the detail lines stacked down
// from the top padding. The current state gets the thicker pen and a fill that takes precedence
// over the reset fill. An unreachable state gets a dashed grey frame and grey text.
void PaintNode(QPainter& painter, const StateDiagramNode& node, const QFont& font, bool current) {
    const QRectF box(node.center.x - node.width / 2, node.center.y - node.height / 2, node.width,
                     node.height);
    const bool reset = node.state == kSmResetState;
    const QColor line = current ? kCurrentLine : node.reachable ? kBoxLine : kUnreachable;
    QPen pen(line, current ? 2.5 : 1.2, node.reachable ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(current ? kCurrentFill : reset ? kResetFill : kBoxFill);
    painter.drawRoundedRect(box, kCorner, kCorner);
    if (reset) {  // the RESET state has a double frame
        painter.setBrush(Qt::NoBrush);
        // The inner frame is inset 2.5 on each side and its corner is 2 smaller, so the two
        // outlines stay parallel.
        painter.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), kCorner - 2, kCorner - 2);
    }
    const QFontMetricsF metrics(font);
    const QFontMetricsF titleMetrics(TitleFont(font));
    qreal y = box.top() + kPadY;
    painter.setFont(TitleFont(font));
    painter.setPen(node.reachable ? Qt::black : kUnreachable);
    painter.drawText(QRectF(box.left(), y, box.width(), titleMetrics.height()), Qt::AlignCenter,
                     QString::fromStdString(node.title));
    y += titleMetrics.height();
    painter.setFont(font);
    const QStringList lines = DetailLines(node, metrics);
    for (int i = 0; i < lines.size(); ++i) {
        // Only the last line can be the outputs, and only when outputs is non-empty; a comment
        // shown alone stays black.
        const bool outputs = i == lines.size() - 1 && !node.outputs.empty();
        painter.setPen(!node.reachable ? kUnreachable : outputs ? kOutputsText : Qt::black);
        painter.drawText(QRectF(box.left(), y, box.width(), metrics.height()), Qt::AlignCenter, lines[i]);
        y += metrics.height();
    }
}

void PaintEdge(QPainter& painter, const StateDiagramEdge& edge) {
    // A curve is a start point followed by three points per cubic segment, so fewer than four
    // points leave nothing to draw, not even a head.
    if (edge.curve.size() < 4) return;
    const QColor colour = kConditionColours[edge.condition];
    QPainterPath path(Point(edge.curve[0]));
    // Each step takes the two control points and the end point of one segment. With 7 points, i
    // takes the values 1 and 4, two segments are drawn, and the loop stops at 7. Points past the
    // last full triple are ignored.
    for (size_t i = 1; i + 2 < edge.curve.size(); i += 3)
        path.cubicTo(Point(edge.curve[i]), Point(edge.curve[i + 1]), Point(edge.curve[i + 2]));
    painter.setPen(QPen(colour, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    // The head runs from the curve's end to the tip.
    const QPointF base = Point(edge.curve.back());
    const QPointF tip = Point(edge.arrowTip);
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    // A tip lying on the curve's end gives no direction, so no head is drawn.
    if (length > 0) {
        // This is a unit normal to the head's direction, scaled to the half width. For along =
        // (10, 0) it is (0, 4), giving a triangle pointing at the tip with a base 8 wide across
        // the curve's end.
        const QPointF across(-along.y() / length * kArrowHalfWidth, along.x() / length * kArrowHalfWidth);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({tip, base + across, base - across}));
    }
}

// Labels go over every curve, so no other transition runs through their text.
void PaintLabel(QPainter& painter, const StateDiagramEdge& edge, const QFont& font) {
    const QColor colour = kConditionColours[edge.condition];
    const QRectF label(edge.labelCenter.x - edge.labelWidth / 2, edge.labelCenter.y - edge.labelHeight / 2,
                       edge.labelWidth, edge.labelHeight);
    painter.setPen(Qt::NoPen);
    // The nearly opaque white backing hides the curves beneath the text.
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(label);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(label, Qt::AlignCenter, QString::fromStdString(edge.label));
}

}  // namespace

void SizeStateDiagram(StateDiagram& diagram, const QFont& font) {
    const QFontMetricsF metrics(font);
    const QFontMetricsF titleMetrics(TitleFont(font));
    for (StateDiagramNode& node : diagram.nodes) {
        qreal width = titleMetrics.horizontalAdvance(QString::fromStdString(node.title));
        const QStringList lines = DetailLines(node, metrics);
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        // Example: a 30-wide title with no detail lines gives ceil(30 + 16) = 46; a 20-wide title
        // gives 36, which is raised to the 44 minimum.
        node.width = std::max(kMinBoxWidth, std::ceil(width + 2 * kPadX));
        // This must agree with PaintNode's top padding plus the title and line heights, or the
        // text would run past the bottom of the box.
        node.height = std::ceil(titleMetrics.height() + lines.size() * metrics.height() + 2 * kPadY);
    }
    for (StateDiagramEdge& edge : diagram.edges) {
        edge.labelWidth =
            std::ceil(metrics.horizontalAdvance(QString::fromStdString(edge.label)) + 2 * kLabelPad);
        edge.labelHeight = std::ceil(metrics.height());
    }
}

void PaintStateDiagram(QPainter& painter, const StateDiagram& diagram, const QFont& font, int currentState) {
    // The painter state is restored at the end, so the caller's pen, brush, font and hints are
    // left untouched.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The order sets what covers what: boxes are painted last, over both curves and labels, so
    // curve ends and any label under a box are hidden.
    for (const StateDiagramEdge& edge : diagram.edges) PaintEdge(painter, edge);
    for (const StateDiagramEdge& edge : diagram.edges) PaintLabel(painter, edge, font);
    for (const StateDiagramNode& node : diagram.nodes)
        PaintNode(painter, node, font, node.state == currentState);
    painter.restore();
}

}  // namespace kt7
