#pragma once
// The yearly clock alarms: the ON and OFF dates of the alarm chosen by its tab, and eleven years of
// it drawn below them.

#include "gui/tables/ClockAlarmForm.h"

namespace kt7 {

class YearlyAlarmOverview;

class TRTCYearlyAlarmsForm : public TClockAlarmForm {
    Q_OBJECT
  public:
    TRTCYearlyAlarmsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    YearlyAlarmOverview* Overview = nullptr;
};

}  // namespace kt7
