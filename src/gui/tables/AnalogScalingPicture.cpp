/*
 * Paints the scaling line of one analog input in fixed design units, which DesignToWidget scales
 * uniformly and centres in the widget. SetInput stores the readings, the format and the language,
 * and derives the vertical range low_ to high_ from zero and the clamped readings. Y maps readings
 * into that range and X maps volts across the plot. paintEvent draws the captions, the volt grid
 * and the reading labels, then the zero line, the guide, the scaling line and the end dots clipped
 * to the plot, and the axes last. LinePoint and PlotArea give the same geometry in widget
 * coordinates.
 */
#include "gui/tables/AnalogScalingPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "sim/LcdNumberFormat.h"
#include "tables/AnalogInputRules.h"

namespace kt7 {

namespace {

// Laid out in design units and scaled as a whole, like the timing diagrams.
constexpr qreal kDesignWidth = 360;
constexpr qreal kDesignHeight = 170;
// The plot in design units runs 270 wide from x 74 to 344 and 108 high from y 24 to 132. The room
// to its left holds the reading labels.
const QRectF kPlot(QPointF(74, 24), QPointF(344, 132));
constexpr qreal kInset = 8;  // between the plot's edge and the highest or lowest reading
constexpr qreal kVolts = 10;

const QColor kAxisColour(0x30, 0x30, 0x30);
const QColor kGridColour(0xD8, 0xD8, 0xD8);
const QColor kGuideColour(0x80, 0x80, 0x80);
const QColor kLineColour(0xA8, 0x1C, 0x1C);
const QColor kLabelColour(0x1F, 0x3A, 0x5F);

const BilingualText kReadingCaption{"Reading Value", "Çevrim Değeri"};
const BilingualText kVoltageCaption{"Input Voltage", "Giriş Gerilimi"};

// Formats a reading through LcdAnalogValue with the input's format, trimmed so right-aligned
// labels end on their last character.
QString LcdText(int32_t value, int32_t lcdFormat) {
    return QString::fromLatin1(LcdAnalogValue(value, lcdFormat).Str().c_str()).trimmed();
}

// 0 V sits at the plot's left edge and 10 V at its right; 5 V lands at 74 + 0.5 × 270 = 209.
double X(double volts) {
    return kPlot.left() + volts / kVolts * kPlot.width();
}

// The part of `line` between the heights `top` and `bottom`, so readings far out of range never
// hand the painter huge coordinates; nothing when the line passes outside.
std::optional<QLineF> WithinHeights(QLineF line, qreal top, qreal bottom) {
    // Example: a line from y 0 to y 300, kept between heights 16 and 140, is cut at fractions
    // 16/300 and 140/300 of its length.
    const qreal y1 = line.y1(), y2 = line.y2();
    // A line lying wholly above or wholly below the band gives nothing.
    if (std::max(y1, y2) < top || std::min(y1, y2) > bottom) return std::nullopt;
    const auto clipped = [&](qreal y) {
        if (y1 == y2) return line.p1();
        const qreal bounded = std::clamp(y, top, bottom);
        return line.pointAt((bounded - y1) / (y2 - y1));
    };
    return QLineF(clipped(y1), clipped(y2));
}

}  // namespace

AnalogScalingPicture::AnalogScalingPicture(QWidget* parent) : QWidget(parent) {}

void AnalogScalingPicture::SetInput(std::string name, int32_t reading0V, int32_t reading10V,
                                    int32_t lcdFormat, Language language) {
    name_ = std::move(name);
    reading0V_ = reading0V;
    reading10V_ = reading10V;
    lcdFormat_ = lcdFormat;
    language_ = language;
    // The axis spans zero and both readings as far as they lie in the valid range.
    const auto valid = [](int32_t reading) {
        return static_cast<double>(std::clamp(reading, kAnalogValueMinimum, kAnalogValueMaximum));
    };
    // Readings -200 and 800 give low_ -200 and high_ 800. Readings 0 and 0 give 0 and 0, which the
    // next line widens to 0 to 1 so Y never divides by zero.
    low_ = std::min({0.0, valid(reading0V), valid(reading10V)});
    high_ = std::max({0.0, valid(reading0V), valid(reading10V)});
    if (high_ == low_) high_ = low_ + 1;
    update();
}

double AnalogScalingPicture::Y(double reading) const {
    // The span leaves kInset free at top and bottom, so low_ lands at 132 - 8 = 124 and high_ at
    // 24 + 8 = 32.
    const double span = kPlot.height() - 2 * kInset;
    return kPlot.bottom() - kInset - (reading - low_) / (high_ - low_) * span;
}

QTransform AnalogScalingPicture::DesignToWidget() const {
    // One scale for both axes keeps the proportions, and the smaller ratio makes the design fit.
    // The translation centres the leftover room: at 720 by 170 the scale is 1 and the design
    // shifts 180 to the right.
    const qreal scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    QTransform transform;
    transform.translate((width() - kDesignWidth * scale) / 2, (height() - kDesignHeight * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

QPointF AnalogScalingPicture::LinePoint(double volts) const {
    // Uses the raw readings, not the clamped ones, so points beyond the valid range fall outside
    // the plot. Doing the subtraction in double keeps the difference of two int32 readings from
    // overflowing.
    const double reading = reading0V_ + (static_cast<double>(reading10V_) - reading0V_) * volts / kVolts;
    return DesignToWidget().map(QPointF(X(volts), Y(reading)));
}

QRectF AnalogScalingPicture::PlotArea() const {
    return DesignToWidget().mapRect(kPlot);
}

QSize AnalogScalingPicture::sizeHint() const {
    return QSize(qRound(kDesignWidth), qRound(kDesignHeight));
}

void AnalogScalingPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, every drawing call is in design units.
    painter.setTransform(DesignToWidget());
    QFont small = font();
    small.setPixelSize(10);
    QFont bold = small;
    bold.setPixelSize(12);
    bold.setBold(true);
    const qreal textHeight = QFontMetricsF(small).height();

    painter.setFont(bold);
    painter.setPen(kLabelColour);
    painter.drawText(QRectF(kPlot.right() - 150, 2, 150, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(name_));
    painter.setFont(small);
    painter.setPen(kAxisColour);
    painter.drawText(QRectF(4, 2, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(kReadingCaption.In(language_)));

    // A grid line every volt, the voltage axis below.
    painter.setPen(QPen(kGridColour, 0.6));
    // The volt counter runs from 0 to 10, giving eleven grid lines.
    for (int volt = 0; volt <= kVolts; ++volt)
        painter.drawLine(QPointF(X(volt), kPlot.top()), QPointF(X(volt), kPlot.bottom()));
    painter.setPen(kAxisColour);
    for (int volt : {0, 5, 10})
        painter.drawText(QRectF(X(volt) - 20, kPlot.bottom() + 3, 40, textHeight), Qt::AlignCenter,
                         QString("%1 V").arg(volt));
    painter.drawText(QRectF(kPlot.left(), kPlot.bottom() + 4 + textHeight, kPlot.width(), textHeight),
                     Qt::AlignCenter, QString::fromUtf8(kVoltageCaption.In(language_)));

    const bool zeroInside = low_ < 0 && high_ > 0;
    // The readings left of the axis, each at its height; labels that would touch move apart.
    qreal at0V = std::clamp(Y(reading0V_), kPlot.top(), kPlot.bottom());
    qreal at10V = std::clamp(Y(reading10V_), kPlot.top(), kPlot.bottom());
    // Labels closer than one text height are spread one text height apart around their midpoint,
    // and the 0 V label keeps its side. Equal readings are written only once.
    if (reading0V_ != reading10V_ && std::abs(at0V - at10V) < textHeight) {
        const qreal middle = (at0V + at10V) / 2, apart = (at0V < at10V ? -1 : 1) * textHeight / 2;
        at0V = middle + apart;
        at10V = middle - apart;
    }
    const auto label = [&](qreal y, int32_t value) {
        painter.drawText(QRectF(0, y - textHeight / 2, kPlot.left() - 5, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, LcdText(value, lcdFormat_));
    };
    painter.setPen(kLabelColour);
    label(at0V, reading0V_);
    if (reading10V_ != reading0V_) label(at10V, reading10V_);
    // The zero line is named where no reading is written.
    if (zeroInside && std::min(std::abs(Y(0) - at0V), std::abs(Y(0) - at10V)) >= textHeight) {
        painter.setPen(kGuideColour);
        label(Y(0), 0);
    }

    painter.save();
    // Clipping to the plot covers the zero line, guide, scaling line and dots; restore lifts it
    // before the axes are drawn.
    painter.setClipRect(kPlot);
    if (zeroInside) {
        painter.setPen(QPen(kGuideColour, 0.8));
        painter.drawLine(QPointF(kPlot.left(), Y(0)), QPointF(kPlot.right(), Y(0)));
    }
    const QPointF start(X(0), Y(reading0V_)), end(X(kVolts), Y(reading10V_));
    // The dashed guide runs from the left axis to the 10 V point only when that point is inside
    // the plot.
    if (kPlot.contains(end)) {
        painter.setPen(QPen(kGuideColour, 0.8, Qt::DashLine));
        painter.drawLine(QPointF(kPlot.left(), end.y()), end);
    }
    // The height band passed here is kInset wider than the plot on each side. The clip set above
    // trims whatever lies outside the plot itself.
    if (const auto line = WithinHeights({start, end}, kPlot.top() - kInset, kPlot.bottom() + kInset)) {
        painter.setPen(QPen(kLineColour, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(*line);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLineColour);
    // Dots mark the 0 V and 10 V readings only when they lie inside the plot.
    for (const QPointF& point : {start, end})
        if (kPlot.contains(point)) painter.drawEllipse(point, 3, 3);
    painter.restore();

    // The axes are drawn last, unclipped, on top of the plot contents.
    painter.setPen(QPen(kAxisColour, 1.2));
    painter.drawLine(kPlot.bottomLeft(), kPlot.topLeft());
    painter.drawLine(kPlot.bottomLeft(), kPlot.bottomRight());
}

}  // namespace kt7
