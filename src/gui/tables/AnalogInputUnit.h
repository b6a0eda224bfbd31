#pragma once
// The four 0-10 V analog inputs: the readings at 0 V and at 10 V, samples, display format and
// comment; under the grid the valid range and the scaling of the current input.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class AnalogScalingPicture;

class T_0_10V_AnalogInputsForm : public TTableForm {
    Q_OBJECT
  public:
    T_0_10V_AnalogInputsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QLabel* LCDFormatInfoLabel = nullptr;
    AnalogScalingPicture* ScalingPicture = nullptr;

  private:
    // The scaling of the current row.
    void ShowScaling();
};

}  // namespace kt7
