/*
 * Implements the small widgets of the simulation panel. Lamps and captions keep their last colour
 * or text and do nothing when set to the same value again, so the panel can push its whole view on
 * every refresh. Buttons report every press and release as signals, but only the left button works
 * the push button itself. The track bar paints a filled bar from the groove start to the thumb.
 * Group boxes follow left-button drags, from their own mouse events or through the GroupBoxMouse
 * methods that child widgets such as the LCD call.
 */
#include "gui/sim/SimulationControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace kt7 {

namespace {

// Black, and any value the switch does not list, ends at the black return below.
QColor CaptionQColor(CaptionColor color) {
    switch (color) {
        case CaptionColor::Blue:
            return QColor(0, 0, 255);
        case CaptionColor::Yellow:
            return QColor(204, 153, 0);  // yellow that stays readable on grey
        case CaptionColor::Red:
            return QColor(255, 0, 0);
        case CaptionColor::Black:
            break;
    }
    return QColor(0, 0, 0);
}

}  // namespace

QFont SimSmallFont() {
    QFont font;
    font.setPixelSize(9);
    return font;
}

// Black, and any unlisted value, falls through to black.
QColor LampQColor(LampColor color) {
    switch (color) {
        case LampColor::Green:
            return QColor(124, 252, 0);
        case LampColor::Gold:
            return QColor(255, 215, 0);
        case LampColor::Red:
            return QColor(255, 0, 0);
        case LampColor::Black:
            break;
    }
    return QColor(0, 0, 0);
}

SimLamp::SimLamp(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    // The lamp paints only its circle, so it must not be marked opaque. The corners outside the
    // circle then show the parent behind them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SimLamp::SetColor(LampColor color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void SimLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LampQColor(color_));
    painter.drawEllipse(QRectF(0, 0, kSize, kSize));
    painter.setBrush(Qt::white);
    // Small white dot near the top-left of the circle.
    painter.drawEllipse(QRectF(4, 4, 4, 4));
}

SimCaption::SimCaption(QWidget* parent, Qt::Alignment alignment) : QLabel(parent) {
    setFont(SimSmallFont());
    setAlignment(alignment);
}

// The std::string copy lets a repeated text skip setText and the relayout it would cause.
void SimCaption::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    setText(QString::fromStdString(text));
}

void SimCaption::SetColor(CaptionColor color) {
    if (color == color_) return;
    color_ = color;
    QPalette palette = this->palette();
    // QLabel draws its text in the palette's WindowText colour, so the colour is changed through
    // the palette.
    palette.setColor(QPalette::WindowText, CaptionQColor(color));
    setPalette(palette);
}

SimButton::SimButton(int number, QWidget* parent)
    : QPushButton(QString::number(number), parent), number_(number) {
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::NoFocus);
    QFont font = SimSmallFont();
    setFont(font);
}

// Only the left button reaches QPushButton, so only it shows the button pressed and can emit
// clicked. MouseDown is still emitted for every button.
void SimButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QPushButton::mousePressEvent(event);
    event->accept();
    emit MouseDown(event->button());
}

void SimButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QPushButton::mouseReleaseEvent(event);
    event->accept();
    emit MouseUp(event->button());
}

SimTrackBar::SimTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Steps of 1 make a click on the groove move the thumb by one position.
    setPageStep(1);
    setSingleStep(1);
}

void SimTrackBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    // The selection runs from the minimum to the thumb.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // right is the last pixel before the thumb. With the thumb at the groove start, nothing is
    // filled.
    const int right = handle.left() - 1;
    if (right <= groove.left()) return;
    QPainter painter(this);
    // Fills a 4-pixel band centred on the groove from one pixel inside its left edge up to right −
    // 1. For example, groove left 10 and handle left 50 give right 49 and a fill of width 38 at x
    // 11, covering pixels 11 to 48.
    painter.fillRect(QRect(groove.left() + 1, groove.center().y() - 2, right - groove.left() - 1, 4),
                     palette().color(QPalette::Highlight));
}

SimGroupBox::SimGroupBox(QWidget* parent) : QGroupBox(parent) {
    setAutoFillBackground(true);
}

void SimGroupBox::GroupBoxMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::LeftButton) return;
    // Offset of the press from the box's top-left corner, so the same point of the box stays under
    // the cursor while it moves.
    grabOffset_ = globalPos - mapToGlobal(QPoint(0, 0));
    dragging_ = true;
}

void SimGroupBox::GroupBoxMouseMove(const QPoint& globalPos) {
    if (!dragging_ || parentWidget() == nullptr) return;
    // The global top-left, found as cursor minus grab offset, is mapped into the parent's
    // coordinates. raise keeps the dragged box above its siblings. userPlaced_ is never cleared
    // here.
    move(parentWidget()->mapFromGlobal(globalPos - grabOffset_));
    raise();
    userPlaced_ = true;
}

void SimGroupBox::GroupBoxMouseUp(Qt::MouseButton button) {
    // Releasing any other button leaves the drag running.
    if (button == Qt::LeftButton) dragging_ = false;
}

void SimGroupBox::mousePressEvent(QMouseEvent* event) {
    GroupBoxMouseDown(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void SimGroupBox::mouseMoveEvent(QMouseEvent* event) {
    GroupBoxMouseMove(event->globalPosition().toPoint());
    event->accept();
}

void SimGroupBox::mouseReleaseEvent(QMouseEvent* event) {
    GroupBoxMouseUp(event->button());
    event->accept();
}

}  // namespace kt7
