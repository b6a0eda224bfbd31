#pragma once
// Eleven years of one yearly alarm at a glance: a row per year, a column per month and a red mark
// on every day the alarm is ON, as the core's alarm rule decides it. The scroll bar at the right
// chooses the first year shown.

#include <QWidget>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"

class QScrollBar;

namespace kt7 {

class YearlyAlarmOverview : public QWidget {
  public:
    static constexpr int kFirstYear = 2009;
    static constexpr int kLastFirstYear = 2089;
    static constexpr int kYearRows = 11;

    YearlyAlarmOverview(const ProjectBlocks& blocks, QWidget* parent);
    // Alarm 1 … 8 in the language's month names; repaints.
    void Show(int alarm, Language language);
    // The year of the first row.
    int FirstYear() const;

    // The mark of `day` (1 … 31) of `month` (1 … 12) in year row `row` (0 = the first year shown).
    static QRect DayMark(int row, int month, int day);

    QScrollBar* YearScrollBar = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const ProjectBlocks& blocks_;
    int alarm_ = 1;
    Language language_ = Language::English;
};

}  // namespace kt7
