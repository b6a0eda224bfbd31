/*
 * Paints two fixed-size vector pictures in design units. Fit maps a design rectangle evenly into a
 * widget and centres it. PriorityArrowPicture always paints the same arrow.
 * ActiveSubScreensPicture keeps a clamped count and a language and repaints only when either
 * changes. Each paint draws all sub-screen boxes (lit up to the count), forward arrows between the
 * lit ones, a return path from the last lit box back to box 1, and the caption.
 */
#include "gui/lcd/RunTimeScreenPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/ProjectBlocks.h"

namespace kt7 {

namespace {

const QColor kArrowFill(200, 32, 32);
const QColor kLitGlass(124, 252, 0);
const QColor kUnlitGlass(214, 214, 214);
const QColor kBezel(32, 48, 32);
const QColor kCycleInk(0, 0, 160);

// Design units of the sub-screen picture; it is scaled to the widget keeping its proportions.
constexpr double kDesignWidth = 240;
constexpr double kDesignHeight = 70;
constexpr double kBoxWidth = 44;
constexpr double kBoxHeight = 26;
constexpr double kBoxGap = 14;
constexpr double kBoxTop = 6;

QTransform Fit(const QWidget& widget, double width, double height) {
    // For example, a 480 × 100 widget fitting a 240 × 70 design gets scale min(2, 1.43) = 1.43,
    // left (480 − 343) / 2 ≈ 69, and top 0.
    const double scale = std::min(widget.width() / width, widget.height() / height);
    return QTransform(scale, 0, 0, scale, (widget.width() - width * scale) / 2,
                      (widget.height() - height * scale) / 2);
}

// The head points in +x: the tip, plus two points `dx` behind it and 3.5 units above and below.
void ArrowHead(QPainter& painter, QPointF tip, double dx) {
    QPolygonF head;
    head << tip << tip + QPointF(-dx, -3.5) << tip + QPointF(-dx, 3.5);
    painter.drawPolygon(head);
}

}  // namespace

PriorityArrowPicture::PriorityArrowPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The fixed size equals the hint, so Fit uses scale 1 here.
    setFixedSize(sizeHint());
}

void PriorityArrowPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(Fit(*this, 72, 28));
    QPainterPath arrow;
    // The shaft widens from 3 units at the left end (12.5 … 15.5) to 14 at x 50 (7 … 21); the head
    // spans y 1 … 27 and ends at x 70.
    arrow.moveTo(2, 12.5);
    arrow.lineTo(50, 7);
    arrow.lineTo(50, 1);
    arrow.lineTo(70, 14);
    arrow.lineTo(50, 27);
    arrow.lineTo(50, 21);
    arrow.lineTo(2, 15.5);
    arrow.closeSubpath();
    painter.setPen(QPen(kArrowFill.darker(140), 1));
    painter.setBrush(kArrowFill);
    painter.drawPath(arrow);
}

ActiveSubScreensPicture::ActiveSubScreensPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

void ActiveSubScreensPicture::SetCount(int count, Language language) {
    // Out-of-range counts are clamped: 0 becomes 1, and 9 becomes kSubScreenCount.
    count = std::clamp(count, 1, kSubScreenCount);
    if (count == count_ && language == language_) return;
    count_ = count;
    language_ = language;
    update();
}

void ActiveSubScreensPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(Fit(*this, kDesignWidth, kDesignHeight));
    // With four 44-wide boxes and three 14-wide gaps: (240 − 176 − 42) / 2 = 11. Box 1 spans x 11
    // … 55, and box 2 spans x 69 … 113.
    const double left = (kDesignWidth - kSubScreenCount * kBoxWidth - (kSubScreenCount - 1) * kBoxGap) / 2;
    const auto box = [&](int sub) {
        return QRectF(left + (sub - 1) * (kBoxWidth + kBoxGap), kBoxTop, kBoxWidth, kBoxHeight);
    };
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    for (int sub = 1; sub <= kSubScreenCount; ++sub) {
        const bool lit = sub <= count_;
        painter.setPen(QPen(lit ? kBezel : QColor(150, 150, 150), 2));
        painter.setBrush(lit ? kLitGlass : kUnlitGlass);
        painter.drawRoundedRect(box(sub), 3, 3);
        painter.setPen(lit ? Qt::black : QColor(150, 150, 150));
        painter.drawText(box(sub), Qt::AlignCenter, QString::number(sub));
    }
    // The cycle: on from each active box to the next, and from the last back to the first.
    painter.setPen(QPen(kCycleInk, 1.5));
    painter.setBrush(kCycleInk);
    for (int sub = 1; sub < count_; ++sub) {
        const double y = kBoxTop + kBoxHeight / 2;
        const QPointF from(box(sub).right() + 2, y), to(box(sub + 1).left() - 2, y);
        // The line stops 5 units short of the tip so that the 6-unit head covers its end.
        painter.drawLine(from, to - QPointF(5, 0));
        ArrowHead(painter, to, 6);
    }
    const double below = kBoxTop + kBoxHeight + 8;
    // The return path runs from just below the last lit box, down to y 40, left to 6 units left of
    // box 1's centre, and ends at the base of the upward head (y 34 … 40). With a count of 1,
    // lastX moves 6 units right so the loop stays visible.
    const double firstX = box(1).center().x() - 6, lastX = box(count_).center().x() + (count_ == 1 ? 6 : 0);
    QPainterPath back;
    back.moveTo(lastX, kBoxTop + kBoxHeight + 2);
    back.lineTo(lastX, below);
    back.lineTo(firstX, below);
    back.lineTo(firstX, kBoxTop + kBoxHeight + 8);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(back);
    painter.setBrush(kCycleInk);
    QPolygonF head;
    const QPointF tip(firstX, kBoxTop + kBoxHeight + 2);
    head << tip << tip + QPointF(-3.5, 6) << tip + QPointF(3.5, 6);
    painter.drawPolygon(head);

    font.setBold(false);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString caption =
        QString::fromUtf8(language_ == Language::English ? "Active sub-screens: " : "Aktif alt ekranlar: ") +
        QString::number(count_);
    // The caption fills the band below the return path, from y 44 to the bottom of the design.
    painter.drawText(QRectF(0, below + 4, kDesignWidth, kDesignHeight - below - 4), Qt::AlignCenter, caption);
}

}  // namespace kt7
