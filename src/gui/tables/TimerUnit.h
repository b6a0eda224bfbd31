#pragma once
// The timers: mode, retentive setting, presets with their limits, unit and comments; under the
// grid the mode of the current timer with its description and picture.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class TimerModePicture;

class TTimerForm : public TTableForm {
    Q_OBJECT
  public:
    TTimerForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QLabel* ModeNameLabel = nullptr;
    QLabel* ModeDescriptionLabel = nullptr;
    TimerModePicture* ModePicture = nullptr;
    QLabel* TaLimitsLabel = nullptr;
    QLabel* TbLimitsLabel = nullptr;

  private:
    // The mode of the current row: its name, description and picture.
    void DescribeMode();
};

}  // namespace kt7
