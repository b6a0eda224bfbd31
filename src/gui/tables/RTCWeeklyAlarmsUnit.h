#pragma once
// The weekly clock alarms: the four switching channels of the alarm chosen by its tab, and the
// alarm's week drawn below them.

#include "gui/tables/ClockAlarmForm.h"

namespace kt7 {

class WeeklyAlarmOverview;

class TRTCWeeklyAlarmsForm : public TClockAlarmForm {
    Q_OBJECT
  public:
    TRTCWeeklyAlarmsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    WeeklyAlarmOverview* Overview = nullptr;
};

}  // namespace kt7
