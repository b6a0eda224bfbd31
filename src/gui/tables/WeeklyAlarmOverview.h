#pragma once
// The week of one weekly alarm at a glance: a 24-hour axis, one row per weekday, and a red mark at
// every minute the alarm is ON, as the core's alarm rule decides it.

#include <QWidget>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

class WeeklyAlarmOverview : public QWidget {
  public:
    WeeklyAlarmOverview(const ProjectBlocks& blocks, QWidget* parent);
    // Alarm 1 … 8 in the language's weekday names; repaints.
    void Show(int alarm, Language language);

    // The 1-pixel column of the mark of `minute` (0 … 1439) on weekday `day` (1 = Monday).
    static QRect MinuteMark(int day, int minute);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const ProjectBlocks& blocks_;
    int alarm_ = 1;
    Language language_ = Language::English;
};

}  // namespace kt7
