#pragma once
// The fast input counters: preset, comments and the notes on their inputs and timing.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class TFastInputScalerForm : public TTableForm {
    Q_OBJECT
  public:
    TFastInputScalerForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QLabel* InfoLabels[4] = {};
};

}  // namespace kt7
