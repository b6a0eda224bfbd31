/*
 * Shows one machine's state diagram in a scrollable, zoomable canvas, with a line naming the
 * left-out transitions below it. On each Update the view rebuilds a description from the block's
 * states. Only when that description differs does it size and lay out the diagram and hand it to
 * the canvas, which keeps a pointer to the view's own diagram_. The canvas either fits the diagram
 * to its viewport within a clamped range or uses a manual zoom. It sets the scrollbar ranges from
 * the drawn size and paints through PaintStateDiagram with a transform for centring, scrolling,
 * scale and margin.
 */
#include "gui/statemachine/StateDiagramView.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "gui/statemachine/StateDiagramPainter.h"
#include "statemachine/StateDiagramLayout.h"

namespace kt7 {

namespace {

// Blank border around the diagram, in diagram units, added on every side and scaled with the
// drawing.
constexpr qreal kMargin = 12;
// Fitting never shrinks text below legibility (the view scrolls instead) nor blows a small
// diagram up beyond a comfortable size.
constexpr qreal kSmallestFitScale = 0.75;
constexpr qreal kLargestFitScale = 1.25;
// Bounds for manual zoom, wider than the fit range.
constexpr qreal kSmallestScale = 0.2;
constexpr qreal kLargestScale = 4.0;
// Each zoom step multiplies or divides the scale by 1.25.
constexpr qreal kZoomStep = 1.25;

}  // namespace

// The drawing itself, scrolled and zoomed.
class StateDiagramCanvas : public QAbstractScrollArea {
  public:
    explicit StateDiagramCanvas(QWidget* parent) : QAbstractScrollArea(parent) {
        viewport()->setBackgroundRole(QPalette::Base);
        viewport()->setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    // The pointer must stay valid while it is shown; Rescale takes up the new size for the
    // scrollbars.
    void Show(const StateDiagram* diagram) {
        diagram_ = diagram;
        Rescale();
    }
    // Reveal uses the scrollbar ranges set by the last Rescale, so a state change scrolls without
    // changing the scale.
    void SetCurrentState(int state) {
        currentState_ = state;
        Reveal(state);
        viewport()->update();
    }
    int CurrentState() const { return currentState_; }
    // In fit mode the scale follows the viewport size, so it is recomputed on each call rather
    // than stored.
    qreal Scale() const { return fit_ ? FitScale() : zoom_; }
    void ZoomBy(qreal factor) {
        // Zooming starts from the scale on screen, so leaving fit mode does not jump: a fit scale
        // of 0.8 times 1.25 gives 1.0. The result is kept within 0.2 to 4.
        zoom_ = std::clamp(Scale() * factor, kSmallestScale, kLargestScale);
        fit_ = false;
        Rescale();
    }
    void FitAgain() {
        fit_ = true;
        Rescale();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (diagram_ == nullptr) return;
        QPainter painter(viewport());
        painter.setClipRect(viewport()->rect());
        const qreal scale = Scale();
        const QSizeF drawn = DrawnSize(scale);
        // Centred while it fits, scrolled when it does not.
        const qreal left = drawn.width() < viewport()->width() ? (viewport()->width() - drawn.width()) / 2
                                                               : -horizontalScrollBar()->value();
        const qreal top = drawn.height() < viewport()->height() ? (viewport()->height() - drawn.height()) / 2
                                                                : -verticalScrollBar()->value();
        // The transforms apply in order: an offset in viewport pixels, then the scale, then the
        // margin in diagram units, which matches the margin DrawnSize counts on both sides.
        painter.translate(left, top);
        painter.scale(scale, scale);
        painter.translate(kMargin, kMargin);
        PaintStateDiagram(painter, *diagram_, font(), currentState_);
    }
    // Needed because both the fit scale and the scrollbar ranges depend on the viewport's size.
    void resizeEvent(QResizeEvent*) override { Rescale(); }
    void wheelEvent(QWheelEvent* event) override {
        // Without Ctrl, the wheel scrolls as usual.
        if (!(event->modifiers() & Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
        ZoomBy(event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            switch (event->key()) {
                case Qt::Key_Plus:
                // Plus and Equal both zoom in.
                case Qt::Key_Equal:
                    return ZoomBy(kZoomStep);
                case Qt::Key_Minus:
                    return ZoomBy(1 / kZoomStep);
                case Qt::Key_0:
                    return FitAgain();
            }
        }
        // Every other key, and Ctrl with any other key, goes to the scroll area's own handling.
        QAbstractScrollArea::keyPressEvent(event);
    }

  private:
    QSizeF DrawnSize(qreal scale) const {
        if (diagram_ == nullptr) return {};
        // Size in viewport pixels at `scale`, margins included; empty when nothing is shown.
        return {(diagram_->width + 2 * kMargin) * scale, (diagram_->height + 2 * kMargin) * scale};
    }
    qreal FitScale() const {
        const QSizeF own = DrawnSize(1);
        // With nothing shown or a zero-sized diagram, the scale falls back to 1.
        if (own.isEmpty()) return 1;
        // The smaller ratio makes both directions fit. For example, an 800 x 300 drawing in a 600
        // x 400 viewport gives min(0.75, 1.33) = 0.75, and the clamp then keeps the result within
        // 0.75 to 1.25.
        const qreal fit = std::min(viewport()->width() / own.width(), viewport()->height() / own.height());
        return std::clamp(fit, kSmallestFitScale, kLargestFitScale);
    }
    // Scrolls just enough to bring a state's box into sight, so a simulation stays visible.
    void Reveal(int state) {
        const int index = diagram_ == nullptr ? -1 : diagram_->NodeOf(state);
        if (index < 0) return;
        const StateDiagramNode& node = diagram_->nodes[index];
        const qreal scale = Scale();
        // Positions are in scrolled viewport pixels. If the box starts before the visible range,
        // the view scrolls to the box's start. If it ends past the range, the view scrolls so the
        // box's end lines up with the range's end. Otherwise nothing moves.
        auto reveal = [](QScrollBar* bar, qreal centre, qreal half, int page) {
            if (centre - half < bar->value())
                bar->setValue(int(std::floor(centre - half)));
            else if (centre + half > bar->value() + page)
                bar->setValue(int(std::ceil(centre + half)) - page);
        };
        // The half extent includes the margin, so the box comes into view with its margin around
        // it.
        reveal(horizontalScrollBar(), (node.center.x + kMargin) * scale, (node.width / 2 + kMargin) * scale,
               viewport()->width());
        reveal(verticalScrollBar(), (node.center.y + kMargin) * scale, (node.height / 2 + kMargin) * scale,
               viewport()->height());
    }
    void Rescale() {
        const QSizeF drawn = DrawnSize(Scale());
        horizontalScrollBar()->setPageStep(viewport()->width());
        // The range is how far the drawing overhangs the viewport. A drawing that fits gives 0 and
        // is centred by paintEvent instead.
        horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(drawn.width())) - viewport()->width()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(drawn.height())) - viewport()->height()));
        viewport()->update();
    }

    // Owned by the view, not the canvas.
    const StateDiagram* diagram_ = nullptr;
    int currentState_ = 0;
    // The canvas starts in fit mode; ZoomBy leaves it and FitAgain returns to it.
    bool fit_ = true;
    qreal zoom_ = 1;
};

StateDiagramView::StateDiagramView(QWidget* parent)
    : QWidget(parent), canvas_(new StateDiagramCanvas(this)), leftOut_(new QLabel(this)) {
    leftOut_->setWordWrap(true);
    leftOut_->setContentsMargins(6, 3, 6, 3);
    leftOut_->setStyleSheet("color: #B00000;");
    leftOut_->hide();
    // The canvas takes all spare height, and the left-out line below it stays hidden until Update
    // gives it text.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_, 1);
    layout->addWidget(leftOut_);
}

void StateDiagramView::SetMachine(const StateMachineBlock& block, int machine) {
    block_ = &block;
    machine_ = machine;
    Update();
}

void StateDiagramView::SetLanguage(Language language) {
    language_ = language;
    Update();
}

void StateDiagramView::Update() {
    if (block_ == nullptr) return;
    // The comparison is made before sizing and layout, which only fill in sizes and positions, so
    // it tells whether anything drawn has changed.
    StateDiagram described = DescribeStateDiagram(block_->states[machine_], language_);
    if (described == described_) return;  // an edit the drawing does not show, such as a timer value
    described_ = described;
    // described_ keeps a copy for the next comparison, while diagram_ takes the description to be
    // sized and laid out.
    diagram_ = std::move(described);
    SizeStateDiagram(diagram_, canvas_->font());
    if (!LayOutStateDiagram(diagram_)) {  // nothing placed: draw nothing rather than a heap of boxes
        diagram_.nodes.clear();
        diagram_.edges.clear();
    }
    // Empty text hides the line.
    const std::string line = LeftOutText(diagram_.leftOut, language_);
    leftOut_->setText(QString::fromStdString(line));
    leftOut_->setVisible(!line.empty());
    // The pointer refers to this view's own member, so it lives as long as the view; Show rescales
    // and repaints.
    canvas_->Show(&diagram_);
}

void StateDiagramView::SetCurrentState(int state) {
    canvas_->SetCurrentState(state);
}

int StateDiagramView::CurrentState() const {
    return canvas_->CurrentState();
}

QString StateDiagramView::LeftOutLine() const {
    return leftOut_->text();
}

double StateDiagramView::Scale() const {
    return canvas_->Scale();
}

}  // namespace kt7
