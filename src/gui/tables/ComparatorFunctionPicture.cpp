/*
 * Draws a sketch of how a comparator function behaves: a sample course of A over time 0 to 1
 * against level B, and under it the contact, ON where the function holds. The course and B come
 * from fixed tables of values between 0 and 1. For the two hysteresis functions a second level
 * marks the band, and the minus function mirrors each value v as 1 - v. OnIntervals samples the
 * course at 601 points and applies the function, remembering the previous state for hysteresis,
 * and paintEvent draws A from the same samples and fills the intervals. Unknown function numbers
 * leave the picture blank.
 */
#include "gui/tables/ComparatorFunctionPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <span>

#include "tables/AnalogComparatorRules.h"

namespace kt7 {

namespace {

// Laid out in design units and scaled as a whole.
constexpr qreal kDesignWidth = 400;
// In design units, a value of 0 to 1 maps from y 82 up to y 10, and the contact sits between 96
// (ON) and 114 (OFF). The note starts below y 122.
constexpr qreal kDesignHeight = 156;
constexpr qreal kLabelWidth = 58;
constexpr qreal kRightMargin = 10;
constexpr qreal kPlotTop = 10;
constexpr qreal kPlotBottom = 82;
constexpr qreal kOutputHigh = 96;
constexpr qreal kOutputLow = 114;
constexpr qreal kNoteTop = 122;
// Time advances in steps of 1/600. The curve and the ON intervals use the same steps, so their
// edges line up.
constexpr int kSamples = 600;

const QColor kValueLine(0x1F, 0x3A, 0x5F);
const QColor kLevelLine(0x50, 0x50, 0x50);
const QColor kBandLine(0xB0, 0x20, 0xB0);
const QColor kBandFill(0xF5, 0xE1, 0xF5);
const QColor kOutputLine(0xA8, 0x1C, 0x1C);
const QColor kOutputFill(0xF6, 0xDD, 0xDA);
const QColor kGuideLine(0xA0, 0xA0, 0xA0);

struct Point {
    double time, value;
};

// A rises to B, rests on it, rises above it and falls below it: every operator switches somewhere.
constexpr Point kLevelSketch[] = {{0, 0.15},    {0.18, 0.5}, {0.34, 0.5}, {0.5, 0.85},
                                  {0.64, 0.85}, {0.82, 0.2}, {1, 0.2}};
// A enters the band and leaves it without switching, passes the far edge (ON), dips back into the
// band (still ON) and passes B (OFF). The minus function is the mirror image.
constexpr Point kHysteresisSketch[] = {{0, 0.05},   {0.13, 0.55}, {0.22, 0.48}, {0.4, 0.88}, {0.5, 0.88},
                                       {0.6, 0.52}, {0.7, 0.58},  {0.86, 0.2},  {1, 0.2}};
// With the minus function mirrored, B sits at 0.6 and its edge at 0.34.
constexpr double kHysteresisB = 0.4;
constexpr double kHysteresisEdge = 0.66;

bool Known(int32_t function) {
    return function >= 0 && function < kAnalogFunctionCount;
}

// Linear between the two sketch points around `time`; at time 0 this gives the first value, 0.15.
// Between (0.18, 0.5) and (0.34, 0.5) the result is exactly 0.5, so A = B holds there.
double Interpolate(std::span<const Point> points, double time) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (time > points[i].time) continue;
        const Point& a = points[i - 1];
        const Point& b = points[i];
        return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    }
    return points.back().value;
}

// Every function not named here, the hysteresis ones included, falls through to A <= B.
// OnIntervals handles the hysteresis functions before calling this.
bool Holds(int32_t function, double a, double b) {
    switch (function) {
        case kAnalogGreater:
            return a > b;
        case kAnalogGreaterEqual:
            return a >= b;
        case kAnalogEqual:
            return a == b;
        case kAnalogNotEqual:
            return a != b;
        case kAnalogLess:
            return a < b;
        default:
            return a <= b;
    }
}

// The table is indexed by function number, so callers must pass a known function; paintEvent
// returns earlier for any other.
QString Note(int32_t function, Language language) {
    static constexpr BilingualText kNotes[kAnalogFunctionCount] = {
        {"ON while A > B", "A > B iken ON"},
        {"ON while A \u2265 B", "A \u2265 B iken ON"},
        {"ON while A = B", "A = B iken ON"},
        {"ON while A \u2260 B", "A \u2260 B iken ON"},
        {"ON while A < B", "A < B iken ON"},
        {"ON while A \u2264 B", "A \u2264 B iken ON"},
        {"ON when A reaches B + Hys, OFF when A falls to B",
         "A, B + Hys de\u011ferine ula\u015f\u0131nca ON, B de\u011ferine d\u00fc\u015f\u00fcnce OFF"},
        {"ON when A falls to B - Hys, OFF when A reaches B",
         "A, B - Hys de\u011ferine d\u00fc\u015f\u00fcnce ON, B de\u011ferine ula\u015f\u0131nca OFF"},
    };
    return QString::fromUtf8(kNotes[function].In(language));
}

}  // namespace

ComparatorFunctionPicture::ComparatorFunctionPicture(QWidget* parent) : QWidget(parent) {}

void ComparatorFunctionPicture::SetLanguage(Language language) {
    language_ = language;
    update();
}

void ComparatorFunctionPicture::SetComparator(int number, int32_t function) {
    number_ = number;
    function_ = function;
    update();
}

double ComparatorFunctionPicture::ValueA(int32_t function, double time) {
    // All plain functions share one sketch; the minus function turns the hysteresis sketch upside
    // down.
    if (!IsHysteresisFunction(function)) return Interpolate(kLevelSketch, time);
    const double value = Interpolate(kHysteresisSketch, time);
    return function == kAnalogHysteresisPlus ? value : 1 - value;
}

double ComparatorFunctionPicture::LevelB(int32_t function) {
    if (!IsHysteresisFunction(function)) return 0.5;
    // B is 0.5 for plain functions, 0.4 for the plus function and 0.6 for the minus function.
    return function == kAnalogHysteresisPlus ? kHysteresisB : 1 - kHysteresisB;
}

double ComparatorFunctionPicture::HysteresisLevel(int32_t function) {
    return function == kAnalogHysteresisPlus ? kHysteresisEdge : 1 - kHysteresisEdge;
}

// For the plus function, the contact turns ON once A reaches 0.66 and stays ON while A remains
// above 0.4. Each interval starts at its first ON sample, and its end moves forward with every
// further ON sample.
std::vector<std::pair<double, double>> ComparatorFunctionPicture::OnIntervals(int32_t function) {
    std::vector<std::pair<double, double>> intervals;
    if (!Known(function)) return intervals;
    const double b = LevelB(function);
    bool on = false;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const double time = double(sample) / kSamples;
        const double a = ValueA(function, time);
        bool next;
        if (function == kAnalogHysteresisPlus)
            next = on ? a > b : a >= HysteresisLevel(function);
        else if (function == kAnalogHysteresisMinus)
            next = on ? a < b : a <= HysteresisLevel(function);
        else
            next = Holds(function, a, b);
        // A rising edge opens a new interval, so back() always exists whenever next is true.
        if (next && !on) intervals.push_back({time, time});
        if (next) intervals.back().second = time;
        on = next;
    }
    return intervals;
}

QSize ComparatorFunctionPicture::sizeHint() const {
    return {int(kDesignWidth), int(kDesignHeight)};
}

void ComparatorFunctionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // An unknown function leaves only the white background.
    if (!Known(function_)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses the same uniform scaling and centring as the design; at the comparator window's fixed
    // 400 by 156 this gives a scale of 1 and no offset.
    const qreal scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    painter.translate((width() - kDesignWidth * scale) / 2, (height() - kDesignHeight * scale) / 2);
    painter.scale(scale, scale);

    const qreal left = kLabelWidth, right = kDesignWidth - kRightMargin;
    // Time 0 to 1 spans x 58 to 390, and a value of 0 to 1 spans y 82 up to 10.
    const auto x = [&](double time) { return left + time * (right - left); };
    const auto y = [&](double value) { return kPlotBottom - value * (kPlotBottom - kPlotTop); };
    QFont labelFont = font();
    labelFont.setPixelSize(11);
    labelFont.setBold(true);
    QFont noteFont = font();
    noteFont.setPixelSize(10);
    painter.setFont(labelFont);
    // Labels are right-aligned in the margin left of the plot, centred vertically on `at`.
    const auto label = [&](qreal at, const QString& text, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRectF(0, at - 8, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    };

    // The band between B and its hysteresis edge, then the level lines.
    const bool hysteresis = IsHysteresisFunction(function_);
    const qreal levelB = y(LevelB(function_));
    // The band between B and the edge is filled whichever of the two lies higher, and then the
    // edge is drawn dashed.
    if (hysteresis) {
        const qreal edge = y(HysteresisLevel(function_));
        painter.fillRect(
            QRectF(QPointF(left, std::min(levelB, edge)), QPointF(right, std::max(levelB, edge))), kBandFill);
        painter.setPen(QPen(kBandLine, 1, Qt::DashLine));
        painter.drawLine(QPointF(left, edge), QPointF(right, edge));
        label(edge, function_ == kAnalogHysteresisPlus ? "B + Hys" : "B - Hys", kBandLine);
    }
    painter.setPen(QPen(kLevelLine, 1, Qt::DashLine));
    painter.drawLine(QPointF(left, levelB), QPointF(right, levelB));
    label(levelB, "B", kLevelLine);

    // A is labelled at its starting height, left of the first sample.
    QPainterPath valueA;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const double time = double(sample) / kSamples;
        const QPointF point(x(time), y(ValueA(function_, time)));
        if (sample == 0) {
            valueA.moveTo(point);
            label(point.y(), "A", kValueLine);
        } else {
            valueA.lineTo(point);
        }
    }
    painter.setPen(QPen(kValueLine, 1.8));
    painter.drawPath(valueA);

    // The contact: ON intervals filled, with guides up to where A switched it.
    const auto intervals = OnIntervals(function_);
    QPainterPath output;
    // The contact outline starts low at time 0, steps up and down around each interval, and ends
    // low at time 1.
    output.moveTo(x(0), kOutputLow);
    for (const auto& [from, to] : intervals) {
        painter.fillRect(QRectF(QPointF(x(from), kOutputHigh), QPointF(x(to), kOutputLow)), kOutputFill);
        output.lineTo(x(from), kOutputLow);
        output.lineTo(x(from), kOutputHigh);
        output.lineTo(x(to), kOutputHigh);
        output.lineTo(x(to), kOutputLow);
        painter.setPen(QPen(kGuideLine, 0.7, Qt::DotLine));
        // Dotted guides run from the plot top down to the ON level at each switch, but not at the
        // sketch's two ends.
        for (const double time : {from, to})
            if (time > 0 && time < 1)
                painter.drawLine(QPointF(x(time), kPlotTop), QPointF(x(time), kOutputHigh));
    }
    output.lineTo(x(1), kOutputLow);
    painter.setPen(QPen(kOutputLine, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(output);
    // The contact is labelled with the comparator number passed to SetComparator.
    label((kOutputHigh + kOutputLow) / 2, "AnCmp" + QString::number(number_), kOutputLine);

    painter.setFont(noteFont);
    painter.setPen(kLevelLine);
    // The note below the contact wraps within the width of the plot.
    painter.drawText(QRectF(left, kNoteTop, right - left, kDesignHeight - kNoteTop - 4),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Note(function_, language_));
}

}  // namespace kt7
