/*
 * Paints the edition emblem as vectors on a rounded tile whose colour depends on the edition
 * number. The widget's paintEvent hands its own rectangle to the static Paint. The splash calls
 * Paint directly with a larger rectangle.
 */
#include "gui/about/EditionLogo.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kt7 {

namespace {

// Each edition has its own tile colour, so the editions are told apart at a glance.
QColor TileColour(int edition) {
    // Editions 2 and 3 get their own colour; every other number shares the default colour.
    switch (edition) {
        case 2:
            return QColor(20, 110, 80);
        case 3:
            return QColor(120, 50, 110);
        default:
            return QColor(16, 64, 128);
    }
}

}  // namespace

EditionLogo::EditionLogo(int edition, QWidget* parent) : QWidget(parent), edition_(edition) {
    // The background stays transparent, so the parent shows through outside the tile's rounded
    // corners.
    setAttribute(Qt::WA_TranslucentBackground);
}

void EditionLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), edition_);
}

void EditionLogo::Paint(QPainter& painter, const QRectF& area, int edition) {
    // Saving and restoring leaves the caller's painter as it was; the splash needs this because it
    // goes on drawing text with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The tile is the largest square centred in area. A 96 x 96 widget gives side 96 and a corner
    // radius of 17.28.
    const qreal side = std::min(area.width(), area.height());
    const QRectF tile(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TileColour(edition));
    painter.drawRoundedRect(tile, side * 0.18, side * 0.18);

    // Coordinates on a 100 x 100 grid inside the tile.
    painter.translate(tile.topLeft());
    // After scaling, the pen width of 5 is in grid units too, so strokes grow with the tile: 4.8
    // px at side 96, and 6 px at side 120.
    painter.scale(side / 100.0, side / 100.0);
    QPen pen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(14, 18), QPointF(14, 82));  // rails
    painter.drawLine(QPointF(86, 18), QPointF(86, 82));
    painter.drawLine(QPointF(14, 50), QPointF(32, 50));  // contact
    painter.drawLine(QPointF(32, 36), QPointF(32, 64));
    painter.drawLine(QPointF(42, 36), QPointF(42, 64));
    painter.drawLine(QPointF(42, 50), QPointF(54, 50));
    painter.drawEllipse(QPointF(64, 50), 10, 10);  // coil
    painter.drawLine(QPointF(74, 50), QPointF(86, 50));
    painter.restore();
}

}  // namespace kt7
