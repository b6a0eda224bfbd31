/*
 * Paints eleven year rows of one yearly alarm: month names along the top, the year at the left of
 * each row, and red bars on the days YearlyAlarmState reports ON, with every month given 31 day
 * slots. The vertical scroll bar to the right of the painted area holds the first year shown.
 * FirstYear reads that value back, and each change of it repaints the widget. DayMark is the one
 * mapping from row, month and day to pixels, and paintEvent uses it both to place the year labels
 * and to unite a run of ON days into a single bar.
 */
#include "gui/tables/YearlyAlarmOverview.h"

#include <QPainter>
#include <QScrollBar>

#include "model/AlarmRecords.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {

namespace {

constexpr int kMonths = 12;
constexpr int kDays = 31;  // every month is drawn with 31 days
constexpr int kYearColumn = 40;
constexpr int kMonthWidth = 62;
constexpr int kHeaderHeight = 16;
constexpr int kRowPitch = 18;
constexpr int kMarkHeight = 12;
constexpr int kMarkWidth = 2;
constexpr int kTextPixels = 11;
constexpr int kMonthTextPixels = 10;
// Day 31's mark reaches past the last month's column.
constexpr int kPaintWidth = kYearColumn + kMonths * kMonthWidth + kMarkWidth + 1;
// 16 + 11 × 18 = 214 pixels, which is also the scroll bar's height.
constexpr int kHeight = kHeaderHeight + YearlyAlarmOverview::kYearRows * kRowPitch;

const BilingualText kMonthNames[kMonths] = {
    {"January", "Ocak"},    {"February", "Şubat"}, {"March", "Mart"},     {"April", "Nisan"},
    {"May", "Mayıs"},       {"June", "Haziran"},   {"July", "Temmuz"},    {"August", "Ağustos"},
    {"September", "Eylül"}, {"October", "Ekim"},   {"November", "Kasım"}, {"December", "Aralık"},
};

// Month 13 gives 40 + 12 × 62 = 784, the right edge of the last column, where the final separator
// is drawn.
int MonthStart(int month) {
    return kYearColumn + (month - 1) * kMonthWidth;
}

}  // namespace

YearlyAlarmOverview::YearlyAlarmOverview(const ProjectBlocks& blocks, QWidget* parent)
    : QWidget(parent), blocks_(blocks) {
    QFont small = font();
    small.setPixelSize(kTextPixels);
    setFont(small);
    YearScrollBar = new QScrollBar(Qt::Vertical, this);
    // The first row runs from 2009 to 2089, so the last row shown can reach 2099. A page step of 1
    // moves one year per click in the track.
    YearScrollBar->setRange(kFirstYear, kLastFirstYear);
    YearScrollBar->setPageStep(1);
    YearScrollBar->setGeometry(kPaintWidth, 0, YearScrollBar->sizeHint().width(), kHeight);
    setFixedSize(kPaintWidth + YearScrollBar->width(), kHeight);
    // qOverload<> selects the argument-free update, so any change of year schedules a repaint.
    connect(YearScrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void YearlyAlarmOverview::Show(int alarm, Language language) {
    alarm_ = alarm;
    language_ = language;
    update();
}

int YearlyAlarmOverview::FirstYear() const {
    return YearScrollBar->value();
}

QRect YearlyAlarmOverview::DayMark(int row, int month, int day) {
    // Day 1 sits 2 pixels into its month. For example, row 2, month 3, day 10 gives x = 40 + 124 +
    // 20 = 184 and y = 16 + 36 + 3 = 55.
    return {MonthStart(month) + day * kMarkWidth,
            kHeaderHeight + row * kRowPitch + (kRowPitch - kMarkHeight) / 2, kMarkWidth, kMarkHeight};
}

void YearlyAlarmOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area(0, 0, kPaintWidth, kHeight);
    painter.setClipRect(area);
    painter.fillRect(area, palette().window());
    // Separators first: a month's last marks lie on the next one's separator.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int month = 1; month <= kMonths + 1; ++month)
        painter.drawLine(MonthStart(month), 0, MonthStart(month), kHeight - 1);
    painter.setPen(Qt::black);
    // The longest month names need a smaller size to stay between their separators.
    QFont monthFont = font();
    monthFont.setPixelSize(kMonthTextPixels);
    painter.setFont(monthFont);
    for (int month = 1; month <= kMonths; ++month)
        painter.drawText(QRect(MonthStart(month), 0, kMonthWidth, kHeaderHeight), Qt::AlignCenter,
                         QString::fromUtf8(kMonthNames[month - 1].In(language_)));
    painter.setFont(font());
    for (int row = 0; row < kYearRows; ++row) {
        const int year = FirstYear() + row;
        const QRect firstMark = DayMark(row, 1, 1);
        painter.drawText(QRect(0, firstMark.top(), kYearColumn, kMarkHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(year));
        // Runs of ON days of a month, each as one bar.
        for (int month = 1; month <= kMonths; ++month) {
            // Days start at 1, so 0 means no run is open. Day 32 is a sentinel that closes a run
            // reaching day 31.
            int runStart = 0;
            for (int day = 1; day <= kDays + 1; ++day) {
                const bool on = day <= kDays &&
                                YearlyAlarmState(blocks_, alarm_, year - kYearlyAlarmBaseYear, month, day);
                if (on && runStart == 0) runStart = day;
                if (!on && runStart != 0) {
                    painter.fillRect(DayMark(row, month, runStart).united(DayMark(row, month, day - 1)),
                                     Qt::red);
                    runStart = 0;
                }
            }
        }
    }
}

}  // namespace kt7
