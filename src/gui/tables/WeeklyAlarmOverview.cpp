/*
 * Paints one weekly alarm's week on a fixed-size grid: hour numbers across the top, a row per
 * weekday with its name at the left, red bars where the alarm is ON, and dotted hour lines over
 * them. Show stores the alarm and the language and asks for a repaint. paintEvent asks
 * WeeklyAlarmState about every minute of every day and merges consecutive ON minutes into one bar.
 * MinuteMark is the one mapping from day and minute to pixels, shared by the names and the bars.
 */
#include "gui/tables/WeeklyAlarmOverview.h"

#include <QPainter>

#include "model/AlarmRecords.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {

namespace {

constexpr int kAxisStart = 65;  // aligned with the grid's left edge
constexpr int kHourWidth = 24;
constexpr int kHours = 24;
constexpr int kFirstRow = 18;  // below the hour numbers
constexpr int kRowPitch = 20;
constexpr int kMarkHeight = 12;
constexpr int kTextPixels = 11;
// 65 + 24 × 24 + 12 = 653 pixels, which ends half an hour's width past the midnight line at x =
// 641.
constexpr int kWidth = kAxisStart + kHours * kHourWidth + kHourWidth / 2;
constexpr int kHeight = kFirstRow + kWeekdayCount * kRowPitch;

const BilingualText kWeekdayNames[kWeekdayCount] = {
    {"Monday", "Pazartesi"}, {"Tuesday", "Salı"},       {"Wednesday", "Çarşamba"}, {"Thursday", "Perşembe"},
    {"Friday", "Cuma"},      {"Saturday", "Cumartesi"}, {"Sunday", "Pazar"},
};

}  // namespace

WeeklyAlarmOverview::WeeklyAlarmOverview(const ProjectBlocks& blocks, QWidget* parent)
    : QWidget(parent), blocks_(blocks) {
    setFixedSize(kWidth, kHeight);
    QFont small = font();
    small.setPixelSize(kTextPixels);
    setFont(small);
}

void WeeklyAlarmOverview::Show(int alarm, Language language) {
    alarm_ = alarm;
    language_ = language;
    update();
}

QRect WeeklyAlarmOverview::MinuteMark(int day, int minute) {
    // Integer scaling puts 60 minutes into 24 pixels, so about two and a half minutes share a
    // column: minute 90 of Tuesday (day 2) gives x = 65 + 36 = 101 and y = 18 + 20 = 38.
    return {kAxisStart + minute * kHourWidth / 60, kFirstRow + (day - 1) * kRowPitch, 1, kMarkHeight};
}

void WeeklyAlarmOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.fillRect(rect(), palette().window());
    painter.setPen(Qt::black);
    for (int hour = 0; hour < kHours; ++hour) {
        const QRect number(kAxisStart + hour * kHourWidth - kHourWidth / 2, 0, kHourWidth, kFirstRow - 4);
        painter.drawText(number, Qt::AlignCenter, QString::number(hour));
    }
    for (int day = 1; day <= kWeekdayCount; ++day) {
        const QRect row = MinuteMark(day, 0);
        painter.drawText(QRect(0, row.top(), kAxisStart - 2, kMarkHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(kWeekdayNames[day - 1].In(language_)));
        // Runs of ON minutes, each as one bar of the columns its minutes' marks cover.
        int runStart = -1;
        // The loop runs to one past the last minute so that the final false closes a run lasting
        // until midnight.
        for (int minute = 0; minute <= kMinutesPerDay; ++minute) {
            const bool on = minute < kMinutesPerDay && WeeklyAlarmState(blocks_, alarm_, day, minute);
            if (on && runStart < 0) runStart = minute;
            if (!on && runStart >= 0) {
                painter.fillRect(MinuteMark(day, runStart).united(MinuteMark(day, minute - 1)), Qt::red);
                runStart = -1;
            }
        }
    }
    // Drawn after the bars so the hour lines stay visible across red runs.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int hour = 0; hour <= kHours; ++hour) {
        const int x = kAxisStart + hour * kHourWidth;
        painter.drawLine(x, kFirstRow - 4, x, kHeight - 1);
    }
}

}  // namespace kt7
