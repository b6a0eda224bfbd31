/*
 * Paints a simulator timing diagram: one labelled trace per signal, the last being the output,
 * drawn as high and low step lines over a grid of steps, with a dimension arrow for each interval
 * span. Measure computes the geometry in fixed design units as a Layout, and DesignToWidget maps
 * it to the widget with one centred uniform scale. SetDiagram stores the diagram and precomputes
 * the dimension row of each span. paintEvent draws the grid, the extension lines, the traces, the
 * dimensions and the optional note in that order, so each layer sits on the one before it.
 */
#include "gui/tables/TimingDiagramPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kt7 {

namespace {

using sim::TimingInterval;
using sim::TimingSignal;

// The diagram is laid out in design units and scaled as a whole, so lines and text stay in
// proportion at every size.
constexpr qreal kDesignWidth = 560;
// The signal names sit in this left column; step 0 starts at its right edge.
constexpr qreal kLabelWidth = 84;
constexpr qreal kRightMargin = 14;
constexpr qreal kTopMargin = 8;
// Each trace takes one row; its high level is drawn 12 units and its low level 34 units below the
// row's top.
constexpr qreal kRowHeight = 44;
constexpr qreal kHighOffset = 12;  // from the top of a row
constexpr qreal kLowOffset = 34;
// Each row of stacked dimension arrows adds this much height above the output trace.
constexpr qreal kSpanRowHeight = 22;
constexpr qreal kNoteHeight = 22;
constexpr qreal kBottomMargin = 8;

// Input traces and the output trace take separate line and fill colours, so the output stands
// apart.
const QColor kGridColor(0xD8, 0xD8, 0xD8);
const QColor kInputLine(0x1F, 0x3A, 0x5F);
const QColor kInputFill(0xDD, 0xE7, 0xF3);
const QColor kOutputLine(0xA8, 0x1C, 0x1C);
const QColor kOutputFill(0xF6, 0xDD, 0xDA);
const QColor kDimensionColor(0x30, 0x30, 0x30);
const QColor kExtensionColor(0x80, 0x80, 0x80);

// Only the power signal's name follows the language; the others read the same in both languages,
// and an unlisted value gives an empty string.
QString SignalName(TimingSignal signal, Language language) {
    switch (signal) {
        case TimingSignal::Start:
            return "START";
        case TimingSignal::Reset:
            return "RESET";
        case TimingSignal::PowerOn:
            return QString::fromUtf8(BilingualText{"POWER", "ENERJİ"}.In(language));
        case TimingSignal::TimerTick1:
            return "TmrTick1";
        case TimingSignal::Output:
            return "Tx";
        case TimingSignal::RawInput:
            return "DIn";
        case TimingSignal::FilteredInput:
            return "DInFlt";
        case TimingSignal::CountIn:
            return "CNT";
        case TimingSignal::DirectionIn:
            return "DIR";
        case TimingSignal::CounterOutput:
            return "Cx";
        case TimingSignal::FastInput:
            return "In1";
        case TimingSignal::FastCounterOutput:
            return "FstCnt1";
    }
    return {};
}

QString IntervalName(TimingInterval interval) {
    switch (interval) {
        case TimingInterval::tA:
            return "tA";
        case TimingInterval::tB:
            return "tB";
        case TimingInterval::FtON:
            return "FtON";
        case TimingInterval::FtOFF:
            return "FtOFF";
    }
    return {};
}

// Stacks spans that overlap in time into separate rows.
std::vector<int> SpanRows(const std::vector<sim::TimingSpan>& spans) {
    std::vector<int> rows;
    std::vector<int> rowEnds;
    for (const sim::TimingSpan& span : spans) {
        // First fit: a span goes to the first row whose last span ends at or before its start.
        // Spans [0,5], [3,8] and [5,9] get rows 0, 1 and 0, because touching spans share a row.
        size_t row = 0;
        while (row < rowEnds.size() && rowEnds[row] > span.from) ++row;
        // A new row gets a placeholder end, overwritten at once with this span's end.
        if (row == rowEnds.size()) rowEnds.push_back(0);
        rowEnds[row] = span.to;
        rows.push_back(static_cast<int>(row));
    }
    return rows;
}

void DrawArrowHead(QPainter& painter, QPointF tip, qreal direction) {
    const qreal length = 6;
    const qreal half = 2.6;
    painter.drawPolygon(
        QPolygonF{tip, tip + QPointF(-direction * length, -half), tip + QPointF(-direction * length, half)});
}

}  // namespace

struct TimingDiagramPicture::Layout {
    qreal height;
    qreal stepWidth;
    qreal spanTop;  // the dimension rows sit just above the output trace
    int spanRowCount;
    // Only the output trace is pushed down by the dimension rows. With 3 traces and 2 span rows,
    // trace 2 starts at 8 + 2*44 + 2*22 = 140.
    qreal RowTop(int trace, int traceCount) const {
        const qreal top = kTopMargin + trace * kRowHeight;
        return trace == traceCount - 1 ? top + spanRowCount * kSpanRowHeight : top;
    }
    qreal X(qreal step) const { return kLabelWidth + step * stepWidth; }
};

TimingDiagramPicture::TimingDiagramPicture(sim::TimingDiagram diagram, QWidget* parent) : QWidget(parent) {
    SetDiagram(std::move(diagram));
}

// spanRows_ must be rebuilt with the diagram, because SpanY indexes it by span. updateGeometry is
// needed because the size hint's height depends on the trace and span counts.
void TimingDiagramPicture::SetDiagram(sim::TimingDiagram diagram) {
    diagram_ = std::move(diagram);
    spanRows_ = SpanRows(diagram_.spans);
    updateGeometry();
    update();
}

void TimingDiagramPicture::SetLanguage(Language language) {
    language_ = language;
    update();
}

TimingDiagramPicture::Layout TimingDiagramPicture::Measure() const {
    Layout layout{};
    // The row count is the highest row index plus one, and 0 when there are no spans.
    layout.spanRowCount = spanRows_.empty() ? 0 : *std::max_element(spanRows_.begin(), spanRows_.end()) + 1;
    const int traces = static_cast<int>(diagram_.traces.size());
    layout.spanTop = kTopMargin + std::max(traces - 1, 0) * kRowHeight;
    // For 3 traces, 1 span row and no note: spanTop = 8 + 88 = 96, and height = 96 + 22 + 44 + 8 =
    // 170.
    layout.height = layout.spanTop + layout.spanRowCount * kSpanRowHeight + kRowHeight + kBottomMargin +
                    (Note().isEmpty() ? 0 : kNoteHeight);
    // The 462 units right of the labels are shared by the steps: 21 steps get 22 units each. Zero
    // steps count as one, so there is no division by zero.
    layout.stepWidth = (kDesignWidth - kLabelWidth - kRightMargin) / std::max(diagram_.steps, 1);
    return layout;
}

QTransform TimingDiagramPicture::DesignToWidget(const Layout& layout) const {
    // The smaller ratio keeps the design's proportions, and the translation centres the leftover
    // space. At 360x150 with a height of 170 the scale is about 0.643, with about 20 pixels above
    // and below.
    const qreal scale = std::min(width() / kDesignWidth, height() / layout.height);
    QTransform transform;
    transform.translate((width() - kDesignWidth * scale) / 2, (height() - layout.height * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

QSize TimingDiagramPicture::sizeHint() const {
    // The hint is the design size at scale 1; the minimum is half of it.
    return QSize(qRound(kDesignWidth), qRound(Measure().height));
}

QSize TimingDiagramPicture::minimumSizeHint() const {
    return sizeHint() / 2;
}

QPointF TimingDiagramPicture::LevelPoint(int trace, int step, bool high) const {
    const Layout layout = Measure();
    const qreal top = layout.RowTop(trace, static_cast<int>(diagram_.traces.size()));
    // The point is the middle of the step (step + 0.5), mapped into widget coordinates.
    return DesignToWidget(layout).map(QPointF(layout.X(step + 0.5), top + (high ? kHighOffset : kLowOffset)));
}

qreal TimingDiagramPicture::SpanY(const Layout& layout, size_t span) const {
    // The arrow line sits 6 units above the bottom of its span row, leaving room for the name
    // above it.
    return layout.spanTop + spanRows_[span] * kSpanRowHeight + kSpanRowHeight - 6;
}

// Dashed lines from the edge that starts an interval and to the output edge that ends it; drawn
// under the traces so the edges stay solid.
void TimingDiagramPicture::DrawExtensionLines(QPainter& painter, const Layout& layout) const {
    const int traceCount = static_cast<int>(diagram_.traces.size());
    const qreal outputHigh = layout.RowTop(traceCount - 1, traceCount) + kHighOffset;
    painter.setPen(QPen(kExtensionColor, 0.8, Qt::DashLine));
    for (size_t i = 0; i < diagram_.spans.size(); ++i) {
        const sim::TimingSpan& span = diagram_.spans[i];
        // The cause is the first trace whose level changes at the span's start. With no such
        // trace, or a span starting at step 0, it is the output.
        int cause = traceCount - 1;
        for (int t = 0; t < traceCount; ++t) {
            const std::vector<uint8_t>& levels = diagram_.traces[t].levels;
            if (span.from > 0 && levels[span.from] != levels[span.from - 1]) {
                cause = t;
                break;
            }
        }
        const qreal y = SpanY(layout, i);
        const qreal causeHigh = layout.RowTop(cause, traceCount) + kHighOffset;
        const qreal left = layout.X(span.from);
        const qreal right = layout.X(span.to);
        // min and max let the dashed line run either way between the cause trace and the arrow,
        // overlapping the arrow by 3 units.
        painter.drawLine(QPointF(left, std::min(causeHigh, y)), QPointF(left, std::max(causeHigh, y) + 3));
        painter.drawLine(QPointF(right, y - 3), QPointF(right, outputHigh));
    }
}

// An arrow across each interval with its name above it, on white so crossing lines stay clear.
void TimingDiagramPicture::DrawDimensions(QPainter& painter, const Layout& layout, const QFont& font) const {
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (size_t i = 0; i < diagram_.spans.size(); ++i) {
        const sim::TimingSpan& span = diagram_.spans[i];
        const qreal y = SpanY(layout, i);
        const qreal left = layout.X(span.from);
        const qreal right = layout.X(span.to);
        painter.setPen(QPen(kDimensionColor, 0.9));
        painter.setBrush(kDimensionColor);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        DrawArrowHead(painter, QPointF(left, y), -1);
        DrawArrowHead(painter, QPointF(right, y), 1);
        const QString name = IntervalName(span.interval);
        // The name box is padded by 4 units, centred on the arrow and placed 3 units above it.
        const qreal textWidth = metrics.horizontalAdvance(name) + 4;
        const QRectF label((left + right - textWidth) / 2, y - 3 - metrics.height(), textWidth,
                           metrics.height());
        painter.fillRect(label, Qt::white);
        painter.drawText(label, Qt::AlignCenter, name);
    }
    // The brush is cleared so that later shapes are not filled.
    painter.setBrush(Qt::NoBrush);
}

void TimingDiagramPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A diagram with no steps leaves just the white background.
    if (diagram_.steps == 0) return;
    const Layout layout = Measure();
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, every coordinate is in design units.
    painter.setTransform(DesignToWidget(layout));
    const int traceCount = static_cast<int>(diagram_.traces.size());
    // The vertical grid lines run from 6 units above the first trace's high level to 4 below the
    // last trace's low level.
    const qreal gridTop = layout.RowTop(0, traceCount) + kHighOffset - 6;
    const qreal gridBottom = layout.RowTop(traceCount - 1, traceCount) + kLowOffset + 4;

    // The step grid, every step a tick of 100 ms.
    painter.setPen(QPen(kGridColor, 0.6));
    // steps + 1 lines bound every step on both sides.
    for (int step = 0; step <= diagram_.steps; ++step)
        painter.drawLine(QPointF(layout.X(step), gridTop), QPointF(layout.X(step), gridBottom));

    // Pixel sizes are given in design units, so the text scales with the rest of the picture.
    QFont labelFont = font();
    labelFont.setPixelSize(12);
    labelFont.setBold(true);
    QFont smallFont = font();
    smallFont.setPixelSize(10);

    DrawExtensionLines(painter, layout);
    for (int t = 0; t < traceCount; ++t) {
        const sim::TimingTrace& trace = diagram_.traces[t];
        const bool output = t == traceCount - 1;
        const qreal top = layout.RowTop(t, traceCount);
        const qreal high = top + kHighOffset;
        const qreal low = top + kLowOffset;

        painter.setFont(labelFont);
        painter.setPen(output ? kOutputLine : kInputLine);
        painter.drawText(QRectF(0, high, kLabelWidth - 10, low - high), Qt::AlignRight | Qt::AlignVCenter,
                         SignalLabel(trace.signal));

        QPainterPath line;
        QPainterPath fill;
        // The path starts at the level of step 0 and gets a vertical segment only where the level
        // changes, which gives a square wave. It reads levels for every step up to diagram_.steps.
        line.moveTo(layout.X(0), trace.levels[0] ? high : low);
        for (int step = 0; step < diagram_.steps; ++step) {
            const qreal y = trace.levels[step] ? high : low;
            if (step > 0 && trace.levels[step] != trace.levels[step - 1]) line.lineTo(layout.X(step), y);
            line.lineTo(layout.X(step + 1), y);
            // Each high step adds a rectangle; simplified merges neighbouring rectangles into one
            // shape so the fill shows no seams.
            if (trace.levels[step])
                fill.addRect(QRectF(QPointF(layout.X(step), high), QPointF(layout.X(step + 1), low)));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(output ? kOutputFill : kInputFill);
        painter.drawPath(fill.simplified());
        painter.setBrush(Qt::NoBrush);
        // Flat caps and mitre joins keep the corners of the wave square.
        painter.setPen(
            QPen(output ? kOutputLine : kInputLine, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(line);

        painter.setFont(smallFont);
        painter.setPen(kInputLine);
        for (int step = 0; step < static_cast<int>(trace.numbers.size()); ++step) {
            // A zero means no number; any other value is printed above its step, inside the top of
            // the trace row.
            if (trace.numbers[step] == 0) continue;
            painter.drawText(QRectF(layout.X(step), top - 2, layout.stepWidth, kHighOffset), Qt::AlignCenter,
                             QString::number(trace.numbers[step]));
        }
    }

    DrawDimensions(painter, layout, smallFont);

    // The note fills the kNoteHeight strip that Measure added only when Note() is not empty.
    const QString note = Note();
    if (!note.isEmpty()) {
        painter.setFont(smallFont);
        painter.setPen(kDimensionColor);
        painter.drawText(QRectF(kLabelWidth, layout.height - kBottomMargin - kNoteHeight + 4,
                                kDesignWidth - kLabelWidth - kRightMargin, kNoteHeight - 4),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
    }
}

QString TimingDiagramPicture::SignalLabel(TimingSignal signal) const {
    // Reads the language last given to SetLanguage.
    return SignalName(signal, language_);
}

}  // namespace kt7
