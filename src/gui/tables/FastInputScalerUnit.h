#pragma once
// The fast input counters: preset, comments, a picture of their pulses and the notes on their
// inputs and timing.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class FastCounterPicture;

class TFastInputScalerForm : public TTableForm {
    Q_OBJECT
  public:
    TFastInputScalerForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    // How a fast counter pulses, in the current language, above the notes.
    FastCounterPicture* PulsePicture = nullptr;
    QLabel* InfoLabels[4] = {};
};

}  // namespace kt7
